// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>

#include "platform/dateformat.h"

// Day numbers: the integer part counts days of the proleptic Gregorian calendar, day 1 being
// 1 January of the year 1; the fraction is the time of day.
using TDateTime = double;

// Decode: the integer part after adding half a millisecond; 0 or less gives the parts 0, 0, 0.
TDateParts DecodeDate(TDateTime Date);
// Encode: year 1..9999, month 1..12, day within the month, else EConvertError
// "Invalid argument to date encode".
TDateTime EncodeDate(int Year, int Month, int Day);
// The current local date and time.
TDateTime Now();

std::uint16_t YearOfDate(TDateTime Date); // 0 when the date has no calendar day
bool IsLeapYear(std::uint16_t Year);
// A 29 February in a year that is not a leap year becomes 1 March.
void FixFeb29(std::uint16_t Year, std::uint16_t &Month, std::uint16_t &Day);
// The same day and month N years later (the year taken to 16 bits); drops the time of day.
TDateTime AddYears(TDateTime Date, std::int32_t Years);

// The stored dates of a user record: StoredToDate(365) is 1 January 1901. Dates of the years
// 1..1899 read 1900 years later; a stored value of 364 or less has no calendar day and fails
// with EConvertError, and so does DateToStored of any date in 1900.
TDateTime StoredToDate(std::int32_t Stored);
std::int32_t DateToStored(TDateTime Date);
