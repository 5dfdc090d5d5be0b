// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The user's short date format in the old token style: d, dd, m, mm, yy, yyyy; every other
// character stands for itself (so "m/d/yy" or "dd.mm.yyyy"). The core reads the active format
// from here; start-up sets it from the locale, tests fix it.

struct TDateParts
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    friend bool operator==(const TDateParts &, const TDateParts &) = default;
};

const std::string &ShortDateFormat();
void SetShortDateFormat(std::string Format);

// The format of the process's LC_TIME locale, converted to the token style; "m/d/yy" for the
// C and POSIX locales or when none is set. For a locale the C library lacks, the short date
// format of ICU's data for its language, else "m/d/yy" too.
std::string SystemShortDateFormat();
// The conversion of an ICU date pattern ("dd.MM.y"): d, dd; M or L m, MM or LL mm; yy yy, any
// other run of y yyyy; quoted text and other ASCII as they are. Empty for anything else (a
// month's name, an era, a letter outside ASCII).
std::string ShortDateFormatFromIcuPattern(std::u16string_view Pattern);
// The conversion behind it, from an strftime date format (nl_langinfo's D_FMT): %d dd, %e d,
// %m mm, %y yy, %Y yyyy, %D mm/dd/yy, %F yyyy-mm-dd; "%-d" and "%-m" drop the zero; every other
// character stands for itself.
std::string ShortDateFormatFromStrftime(std::string_view Format);

// Writes a date under Format: FormatShortDate("m/d/yy", {1997, 5, 9}) is "5/9/97", and zero
// parts are written as zeros ("0/0/00").
std::string FormatShortDate(std::string_view Format, const TDateParts &Date);

// Reads a text written under Format; spaces around the numbers (the blanks of an input mask)
// and leading zeros are accepted. A one- or two-digit year reads as the latest year with those
// last digits that is not after CurrentYear (birth dates are never in the future); three or
// four digits are the year itself. Returns nothing for an empty, partial or impossible date
// (such as 31 February).
std::optional<TDateParts> ParseShortDate(std::string_view Format, std::string_view Text,
                                         int CurrentYear);

// The current local year, for ParseShortDate.
int CurrentLocalYear();
