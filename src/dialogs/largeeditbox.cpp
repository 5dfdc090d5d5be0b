// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/largeeditbox.h"

#include "gui/centring.h"

#include "ui_largeeditbox.h"

#include <QShowEvent>

#include "dialogs/editbinding.h"
#include "fields/valuetext.h"
#include "gui/guard.h"
#include "gui/prompts.h"
#include "userbase/dates.h"

TLargeEditBox::TLargeEditBox(QWidget *Parent)
    : QDialog(Parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , Ui_(std::make_unique<Ui::TLargeEditBox>())
{
    Ui_->setupUi(this);
    SetUpEditBox(*this, [this] { DownKbSpinChange(); });
    connect(Ui_->BirthEdit, &TDateEdit::changed, this, Guarded([this] { BirthEditChange(); }));
    connect(Ui_->Button1, &QPushButton::clicked, this, Command([this] { Button1Click(); }));
    connect(Ui_->Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The designed client area, grown only where the system font needs more.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

TLargeEditBox::~TLargeEditBox() = default;

void TLargeEditBox::FormShow()
{
    if (!Shown_)
        Ui_->Edit1->setFocus();
    Shown_ = true;
    Edited = false;
}

void TLargeEditBox::DownKbSpinChange()
{
    Edited = true;
}

void TLargeEditBox::Button1Click()
{
    if (CollapseSpaces(Ui_->Edit1->text()).isEmpty()) {
        Prompts().Message(this, tr("User name should be filled"));
        Ui_->Edit1->setFocus();
        return;
    }
    done(Edited ? Accepted : Rejected);
}

void TLargeEditBox::BirthEditChange()
{
    DownKbSpinChange();
    Ui_->AgeEdit->setText(QString::number(YearsBetween(Now(), Ui_->BirthEdit->Date())));
}

void TLargeEditBox::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (Event->spontaneous())
        return;
    CentreOnScreen(*this);
    RunGuarded([this] { FormShow(); });
}
