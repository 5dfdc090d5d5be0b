// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>
#include <string_view>

#include "document/merge.h"

// ANSI text in UTF-8, in double quotes.
std::string Quoted(std::string_view AnsiText);

// "1 user", "2 users".
std::string Plural(long long N, const char *Word);

// How a conflict's line names the two sides and the base.
struct TConflictWords
{
    const char *Base; // the three values of a field
    const char *Mine;
    const char *Theirs;
    const char *ByMine; // "removed ByMine, changed ByTheirs"
    const char *ByTheirs;
    const char *SameName; // the line of two users that would have one name
};

// One line per conflict: the user, and the field with its three values or what befell the
// user on each side. Values in UTF-8, quoted.
std::string ConflictText(const TMergeConflict &Conflict, const TConflictWords &Words);
