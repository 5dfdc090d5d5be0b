// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>

// Selects the OEM/ANSI pair a program of Nurvel works under: the locale's (codepages.h),
// unless the options file named IniFileName overrides it with the keys OemCodePage and
// AnsiCodePage of its [startup] section, for a base written under another language. The keys
// are only read, never written, so they survive every save of the options; an unsupported
// pair is ignored. The program and its command-line companion choose alike.
void SelectStartupCodePages(const std::string &IniFileName);
