// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <memory>

// The dialogs of the program, each created once at start-up after the main window, in this
// order, and living until the program ends.
class TSmallEditBox;
class TOptionsDialog1;
class TAboutBox;
class TInfoDialog1;
class TLargeEditBox;

extern TSmallEditBox *SmallEditBox;
extern TOptionsDialog1 *OptionsDialog1;
extern TAboutBox *AboutBox;
extern TInfoDialog1 *InfoDialog1;
extern TLargeEditBox *LargeEditBox;

// Owns the dialogs: creates SmallEditBox, OptionsDialog1, AboutBox, InfoDialog1 and
// LargeEditBox in that order, and frees them in the reverse order, the globals cleared after.
class TDialogForms final
{
public:
    TDialogForms();
    ~TDialogForms();
    TDialogForms(const TDialogForms &) = delete;
    TDialogForms &operator=(const TDialogForms &) = delete;

private:
    std::unique_ptr<TSmallEditBox> SmallEditBox_;
    std::unique_ptr<TOptionsDialog1> OptionsDialog1_;
    std::unique_ptr<TAboutBox> AboutBox_;
    std::unique_ptr<TInfoDialog1> InfoDialog1_;
    std::unique_ptr<TLargeEditBox> LargeEditBox_;
};
