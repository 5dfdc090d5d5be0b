// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <string>

#include "fields/catalogue.h"
#include "userbase/dates.h"
#include "userbase/userrecord.h"

// The cell text of one field of one user, as held (ANSI): texts as they are, a password as
// asterisks, integers in decimal, dates in the active short date format; a date without a
// calendar day is written with zero parts and raises nothing.
std::string FieldValueText(const TUserRecord &Record, const TFieldEntry &Entry);

// A date in the active short date format; zero parts for a day number without a calendar day.
std::string DateText(TDateTime Date);

// Whole years from the birth date B to the reference date and time R. The birthday itself
// counts as reached; a 29 February birthday counts as 1 March in other years. A birth date
// without a calendar day fails with EConvertError. A birth date after R gives 0 (the old
// 16-bit subtraction wrapped to 65535 there).
std::uint32_t YearsBetween(TDateTime R, TDateTime B);

// 1, 0 or -1.
int RealSign(double X);
