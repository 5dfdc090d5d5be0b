// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/forms.h"

#include "dialogs/aboutbox.h"
#include "dialogs/infodialog1.h"
#include "dialogs/largeeditbox.h"
#include "dialogs/optionsdialog1.h"
#include "dialogs/smalleditbox.h"

// Builds the five dialogs, publishes them through plain global pointers and takes them down again.
// The pointers own nothing: a TDialogForms object holds the dialogs, so the globals can be used
// only while it lives and are null before and after.
TSmallEditBox *SmallEditBox = nullptr;
TOptionsDialog1 *OptionsDialog1 = nullptr;
TAboutBox *AboutBox = nullptr;
TInfoDialog1 *InfoDialog1 = nullptr;
TLargeEditBox *LargeEditBox = nullptr;

TDialogForms::TDialogForms()
    : SmallEditBox_(std::make_unique<TSmallEditBox>())
    , OptionsDialog1_(std::make_unique<TOptionsDialog1>())
    , AboutBox_(std::make_unique<TAboutBox>())
    , InfoDialog1_(std::make_unique<TInfoDialog1>())
    , LargeEditBox_(std::make_unique<TLargeEditBox>())
{
    // Set only after all five constructors have run, so a dialog still sees null globals while it
    // is being built.
    SmallEditBox = SmallEditBox_.get();
    OptionsDialog1 = OptionsDialog1_.get();
    AboutBox = AboutBox_.get();
    InfoDialog1 = InfoDialog1_.get();
    LargeEditBox = LargeEditBox_.get();
}

TDialogForms::~TDialogForms()
{
    // Each dialog goes while the globals still name the others, as they did at start-up.
    LargeEditBox_.reset();
    InfoDialog1_.reset();
    AboutBox_.reset();
    OptionsDialog1_.reset();
    SmallEditBox_.reset();
    LargeEditBox = nullptr;
    InfoDialog1 = nullptr;
    AboutBox = nullptr;
    OptionsDialog1 = nullptr;
    SmallEditBox = nullptr;
}
