// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/forms.h"

#include "dialogs/aboutbox.h"
#include "dialogs/infodialog1.h"
#include "dialogs/largeeditbox.h"
#include "dialogs/optionsdialog1.h"
#include "dialogs/smalleditbox.h"

TSmallEditBox *SmallEditBox = nullptr;
TOptionsDialog1 *OptionsDialog1 = nullptr;
TAboutBox *AboutBox = nullptr;
TInfoDialog1 *InfoDialog1 = nullptr;
TLargeEditBox *LargeEditBox = nullptr;

void CreateDialogForms()
{
    SmallEditBox = new TSmallEditBox;
    OptionsDialog1 = new TOptionsDialog1;
    AboutBox = new TAboutBox;
    InfoDialog1 = new TInfoDialog1;
    LargeEditBox = new TLargeEditBox;
}

void DestroyDialogForms()
{
    delete LargeEditBox;
    delete InfoDialog1;
    delete AboutBox;
    delete OptionsDialog1;
    delete SmallEditBox;
    LargeEditBox = nullptr;
    InfoDialog1 = nullptr;
    AboutBox = nullptr;
    OptionsDialog1 = nullptr;
    SmallEditBox = nullptr;
}
