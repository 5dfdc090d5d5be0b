// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/largeeditbox.h"

#include "ui_largeeditbox.h"

// Ties the full-screen form to the base class: the callback given to SetUpControls sets Edited,
// and FormShow clears it at each showing.
TLargeEditBox::TLargeEditBox(QWidget *Parent)
    : TEditBox(Parent)
    , Ui_(std::make_unique<Ui::TLargeEditBox>())
{
    Ui_->setupUi(this);
    SetUpControls([this] { DownKbSpinChange(); });
}

// Defined where the Ui class is complete, as unique_ptr needs.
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
