// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include "platform/inifile.h"

#include <string>

// The INI text without its file, for the fuzz target and the tests of the parser.
struct TIniFileAccess
{
    // Makes Ini hold Text as if it had been read from its file, with nothing changed yet.
    static void SetText(TIniFile &Ini, std::string Text);
    // Makes Ini parse the sections that writes add at once, as every other line (by default
    // they are kept as text until needed), so that tests can compare the two ways.
    static void ParseEveryWrite(TIniFile &Ini);
    // The text that UpdateFile would write.
    static std::string Text(const TIniFile &Ini);
    // Makes Reader read Text as if it were its file's.
    static void SetText(TIniFileReader &Reader, std::string Text);
};
