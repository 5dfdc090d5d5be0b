// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/finddialog1.h"

#include "ui_finddialog1.h"

#include <QLineEdit>
#include <QPushButton>

TFindDialog1::TFindDialog1(QWidget *Parent)
    : QDialog(Parent)
    , Ui_(std::make_unique<Ui::TFindDialog1>())
{
    Ui_->setupUi(this);
    setObjectName(QStringLiteral("FindDialog1"));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // As in the system's find dialog, there is nothing to find while the text is empty.
    const auto FollowText
        = [this] { Ui_->FindButton->setEnabled(!Ui_->FindText->text().isEmpty()); };
    connect(Ui_->FindText, &QLineEdit::textChanged, this, FollowText);
    FollowText();
    connect(Ui_->FindButton, &QPushButton::clicked, this, &TFindDialog1::Find);
    connect(Ui_->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TFindDialog1::~TFindDialog1() = default;

QString TFindDialog1::FindText() const
{
    return Ui_->FindText->text();
}

void TFindDialog1::Execute()
{
    show();
    raise();
    activateWindow();
    Ui_->FindText->setFocus();
    Ui_->FindText->selectAll();
}
