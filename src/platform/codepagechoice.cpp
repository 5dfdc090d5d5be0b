// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/codepagechoice.h"

#include "platform/codepages.h"
#include "platform/inifile.h"

// Selects the locale's pair before opening the options file, then passes its two halves as the
// defaults for the keys and selects again only for a supported, different pair.
void SelectStartupCodePages(const std::string &IniFileName)
{
    const TCodePagePair System = SystemCodePages();
    SelectCodePages(System);
    TIniFile Ini(IniFileName);
    const TCodePagePair Wanted {Ini.ReadInteger("startup", "OemCodePage", System.Oem),
                                Ini.ReadInteger("startup", "AnsiCodePage", System.Ansi)};
    if (Wanted != System && IsSupportedPair(Wanted))
        SelectCodePages(Wanted);
}
