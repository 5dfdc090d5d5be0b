// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/infodialog1.h"

#include "gui/centring.h"

#include "ui_infodialog1.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QShowEvent>
#include <algorithm>

#include "gui/ansiqt.h"
#include "gui/guard.h"
#include "userbase/usertotals.h"

TInfoDialog1::TInfoDialog1(QWidget *Parent)
    : QDialog(Parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , Ui_(std::make_unique<Ui::TInfoDialog1>())
{
    Ui_->setupUi(this);
    // The designed value widths hold four or five digits; the widest total, -2147483648, must
    // fit in the bold font as well.
    const int Needed = Ui_->Label6->fontMetrics().horizontalAdvance(QStringLiteral("-2147483648"));
    for (QLabel *Value : {Ui_->Label6, Ui_->Label7, Ui_->Label8, Ui_->Label9, Ui_->Label10})
        Value->setFixedWidth(std::max(Value->maximumWidth(), Needed));
    connect(Ui_->Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Filled before the size is fixed, so that the longest name of a pair fits.
    Ui_->CodePagesCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FillCodePagesCombo(*Ui_->CodePagesCombo, CurrentCodePages());
    // The designed client area, grown only where the system font needs more.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

TInfoDialog1::~TInfoDialog1() = default;

void TInfoDialog1::SetSource(const TUsers *Users, const TDocumentState *Document)
{
    Users_ = Users;
    Document_ = Document;
}

void TInfoDialog1::FormActivate()
{
    const TUserTotals Totals = Users_ ? SumUserTotals(*Users_) : TUserTotals {};
    Ui_->Label6->setText(QString::number(Totals.Calls));
    Ui_->Label7->setText(QString::number(Totals.Users));
    Ui_->Label8->setText(QString::number(Totals.MessagesPosted));
    Ui_->Label9->setText(QString::number(Totals.Downloads));
    Ui_->Label10->setText(QString::number(Totals.Uploads));
    FillCodePagesCombo(*Ui_->CodePagesCombo, CurrentCodePages());
    const QString FileName = Document_ ? QString::fromUtf8(Document_->CurrentFileName)
                                       : QString::fromUtf8(TDocumentState::NoName);
    setWindowTitle(tr("Information for %1").arg(FileName));
}

TCodePagePair TInfoDialog1::CodePages() const
{
    return ComboCodePages(*Ui_->CodePagesCombo);
}

void TInfoDialog1::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (Event->spontaneous())
        return;
    CentreOnScreen(*this);
    Ui_->Button1->setFocus();
    RunGuarded([this] { FormActivate(); });
}

// Esc presses OK, the cancel button, so the dialog closes with the OK result.
void TInfoDialog1::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        Ui_->Button1->click();
        return;
    }
    QDialog::keyPressEvent(Event);
}
