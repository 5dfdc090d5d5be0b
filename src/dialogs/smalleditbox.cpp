// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/smalleditbox.h"

#include "ui_smalleditbox.h"

// Ties the tabbed form to the base class: the callback given to SetUpControls sets Edited, and
// FormShow clears it at each showing.
TSmallEditBox::TSmallEditBox(QWidget *Parent)
    : TEditBox(Parent)
    , Ui_(std::make_unique<Ui::TSmallEditBox>())
{
    Ui_->setupUi(this);
    SetUpControls([this] { DownSpinChange(); });
}

// Defined where the Ui class is complete, as unique_ptr needs.
TSmallEditBox::~TSmallEditBox() = default;

void TSmallEditBox::FormShow()
{
    if (Ui_->Notebook->currentIndex() == 0)
        Ui_->Edit1->setFocus();
    Edited = false;
}

void TSmallEditBox::ShowName()
{
    Ui_->Notebook->setCurrentIndex(0);
}

void TSmallEditBox::DownSpinChange()
{
    Edited = true;
}
