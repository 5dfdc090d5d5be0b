// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>
#include <string_view>

// Upper-casing and comparison of ANSI texts under the active code page pair (codepages.h).

// The upper-case form of an ANSI character: accented and Cyrillic letters of the ANSI page
// are raised too; a character whose upper case the page lacks stays as it is.
unsigned char AnsiUpperChar(unsigned char C);
// The 256 upper-case forms at once, for loops over many texts; valid until the code page pair
// changes.
const unsigned char *AnsiUpperTable();
std::string AnsiUpperCase(std::string_view Text);

// Case-insensitive, alphabetical comparison (the collation of the system locale, letter case
// ignored): negative, 0 or positive. A character 0 ends a text. Texts that collate equal but
// differ in more than letter case are ordered by their upper-cased bytes, so 0 means "equal
// without regard to letter case" and nothing else.
int AnsiCompareText(std::string_view A, std::string_view B);
inline bool AnsiSameText(std::string_view A, std::string_view B)
{
    return AnsiCompareText(A, B) == 0;
}
