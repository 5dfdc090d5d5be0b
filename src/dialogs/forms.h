// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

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

// SmallEditBox, OptionsDialog1, AboutBox, InfoDialog1, LargeEditBox, in that order.
void CreateDialogForms();
void DestroyDialogForms();
