// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepages.h"

// Selects the OEM/ANSI pair a program of Nurvel works under before any base is open: the
// locale's (codepages.h), unless the options file named IniFileName overrides it with the keys
// OemCodePage and AnsiCodePage of its [startup] section. The keys are only read, never
// written, so they survive every save of the options; an unsupported pair is ignored. The
// program and its command-line companion choose alike.
void SelectStartupCodePages(const std::string &IniFileName);
// The [startup] pair of IniFileName, when it names a supported one; a key left out takes the
// locale's page.
std::optional<TCodePagePair> StartupCodePages(const std::string &IniFileName);

// The pairs offered to choose from, one per language group of the old system.
const std::vector<TCodePagePair> &KnownCodePagePairs();
// "866/1251", and back; the parse gives nothing for text that is not a supported pair.
std::string CodePagesText(const TCodePagePair &Pair);
std::optional<TCodePagePair> ParseCodePages(std::string_view Text);
