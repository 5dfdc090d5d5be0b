// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/smalleditbox.h"

#include "gui/centring.h"

#include "ui_smalleditbox.h"

#include <QShowEvent>

#include "dialogs/editbinding.h"
#include "fields/valuetext.h"
#include "gui/guard.h"
#include "gui/prompts.h"
#include "userbase/dates.h"

TSmallEditBox::TSmallEditBox(QWidget *Parent)
    : QDialog(Parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , Ui_(std::make_unique<Ui::TSmallEditBox>())
{
    Ui_->setupUi(this);
    SetUpEditBox(*this, [this] { DownSpinChange(); });
    connect(Ui_->BirthEdit, &TDateEdit::changed, this, Guarded([this] { BirthEditChange(); }));
    connect(Ui_->Button1, &QPushButton::clicked, this, Command([this] { Button1Click(); }));
    connect(Ui_->Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The designed client area, grown only where the system font needs more.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

TSmallEditBox::~TSmallEditBox() = default;

void TSmallEditBox::FormShow()
{
    if (Ui_->Notebook->currentIndex() == 0)
        Ui_->Edit1->setFocus();
    Edited = false;
}

void TSmallEditBox::DownSpinChange()
{
    Edited = true;
}

void TSmallEditBox::Button1Click()
{
    if (CollapseSpaces(Ui_->Edit1->text()).isEmpty()) {
        Prompts().Message(this, tr("User name should be filled"));
        Ui_->Notebook->setCurrentIndex(0);
        Ui_->Edit1->setFocus();
        return;
    }
    done(Edited ? Accepted : Rejected);
}

void TSmallEditBox::BirthEditChange()
{
    DownSpinChange();
    Ui_->AgeEdit->setText(QString::number(YearsBetween(Now(), Ui_->BirthEdit->Date())));
}

void TSmallEditBox::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (Event->spontaneous())
        return;
    CentreOnScreen(*this);
    RunGuarded([this] { FormShow(); });
}
