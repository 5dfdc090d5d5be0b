// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/infodialog1.h"

#include "widgets/centring.h"

#include "ui_infodialog1.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <algorithm>
#include <cstdint>

#include "userbase/users.h"
#include "widgets/guard.h"

namespace {

// Signed 32-bit sums that wrap around like the counters they add up; unsigned arithmetic
// keeps the overflow defined.
struct TTotals
{
    std::uint32_t Calls = 0;
    std::uint32_t Messages = 0;
    std::uint32_t Downloads = 0;
    std::uint32_t Uploads = 0;
};

QString Decimal(std::uint32_t Sum)
{
    return QString::number(static_cast<std::int32_t>(Sum));
}

} // namespace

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
    TTotals Totals;
    const std::int16_t Count = Users_ ? Users_->Count() : 0;
    for (std::int16_t I = 0; I < Count; ++I) {
        const TUserRecord &User = *Users_->Get(I);
        Totals.Calls += static_cast<std::uint32_t>(User.NoCalls);
        Totals.Messages += static_cast<std::uint32_t>(User.MsgsPosted);
        Totals.Downloads += static_cast<std::uint32_t>(User.Downloads);
        Totals.Uploads += static_cast<std::uint32_t>(User.Uploads);
    }
    Ui_->Label6->setText(Decimal(Totals.Calls));
    Ui_->Label7->setText(QString::number(Count));
    Ui_->Label8->setText(Decimal(Totals.Messages));
    Ui_->Label9->setText(Decimal(Totals.Downloads));
    Ui_->Label10->setText(Decimal(Totals.Uploads));
    const QString FileName = Document_ ? QString::fromUtf8(Document_->CurrentFileName)
                                       : QString::fromUtf8(TDocumentState::NoName);
    setWindowTitle(QStringLiteral("Information for ") + FileName);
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
