// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/codepages.h"

class TUsers;
struct TUserRecord;

// The OEM/ANSI pair belongs to the base, not to the desktop: the pair chosen for a base is kept
// in the options file, in a section of its own named "Base " and the base's full path, under
// the keys OemCodePage and AnsiCodePage:
//
//     [Base /srv/bbs/users.brv]
//     OemCodePage=866
//     AnsiCodePage=1251

// Where a base's pair came from, in the order the choice asks: a pair given for this run (the
// command line), the one remembered for the base, the [startup] keys of the options file, a
// guess from the bytes of the base's six converted fields, the locale's.
enum class TCodePageSource { Given, Remembered, Startup, Guess, Locale };

struct TBaseCodePages
{
    TCodePagePair Pair;
    TCodePageSource Source = TCodePageSource::Locale;
};

// The base's full path (symbolic links resolved, so that two names of one file share their
// pair) as its section name; nothing when the path cannot be a section name (a "]", CR or LF
// in it), and such a base is never remembered.
std::optional<std::string> BaseCodePagesSection(const std::string &BasePath);

// The guess from the file's bytes: nothing when the bytes do not decide, the file cannot be
// read, or it is not a whole number of records.
std::optional<TCodePagePair> GuessBaseCodePages(const std::string &BasePath,
                                                const TCodePagePair &Locale);

// The pair for BasePath under the options file IniFileName (see TCodePageSource).
TBaseCodePages ChooseBaseCodePages(const std::string &IniFileName, const std::string &BasePath,
                                   const std::optional<TCodePagePair> &Given = std::nullopt);

// Keeps Pair as the base's. Throws EIniFileError when the options file cannot be written.
void RememberBaseCodePages(const std::string &IniFileName, const std::string &BasePath,
                           const TCodePagePair &Pair);

// The same after a base was written under a new name with Pair; a failed write of the options
// file leaves it unremembered, to be guessed from its bytes at the next opening.
void KeepBaseCodePages(const std::string &IniFileName, const std::string &BasePath,
                       const TCodePagePair &Pair);

// Before a base is read: selects its pair and, when the bytes decided it, remembers the guess,
// so that the base reads the same way however its users change. A failed write of the options
// file leaves the guess unremembered.
void SelectBaseCodePages(const std::string &IniFileName, const std::string &BasePath);

// Selects Pair and converts the six fields of every user of the list from the ANSI of the
// pair in use to that of Pair, through the OEM bytes. The two tables of a pair are inverse
// permutations, so the OEM bytes come back exactly as read, or as a save would write them:
// the list then reads as if the base had been saved and opened again under Pair.
void ReconvertUsers(TUsers &Users, const TCodePagePair &Pair);
// The same for any records held in memory, each once.
void ReconvertRecords(const std::vector<TUserRecord *> &Records, const TCodePagePair &Pair);
