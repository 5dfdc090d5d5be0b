// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/dates.h"

#include <cmath>
#include <ctime>

#include "platform/errors.h"

namespace {

// Converts between day numbers, calendar dates and the 32-bit dates of user records. DecodeDate
// and EncodeDate shift by UnixEpochDay around the two civil-date routines; AddYears decodes,
// changes the year and encodes again, so EncodeDate's range check applies to its result.
// StoredToDate and DateToStored use it to move dates by 1900 years. The half millisecond makes a
// time 0.4 ms before midnight count as the next day.
constexpr double HalfMillisecond = 0.5 / 86400000.0;
// Day numbers count from 1 January of the year 1; the civil-date algorithms below count from
// 1 January 1970, which is day 719163.
constexpr std::int64_t UnixEpochDay = 719163;
// Beyond this a double no longer holds every whole day; no stored date comes near it.
constexpr double LargestDay = 9007199254740992.0;

// Years are counted from 1 March, so that the leap day comes last and one formula covers the month
// lengths, in eras of 400 years or 146097 days. 1 March 2000 is day 0 of era 5: 5 * 146097 -
// 719468 = 11017.
std::int64_t DaysFromCivil(std::int64_t Year, int Month, int Day)
{
    Year -= Month <= 2;
    const std::int64_t Era = (Year >= 0 ? Year : Year - 399) / 400;
    const std::int64_t YearOfEra = Year - Era * 400;
    const std::int64_t DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
    const std::int64_t DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
    return Era * 146097 + DayOfEra - 719468;
}

TDateParts CivilFromDays(std::int64_t Days)
{
    Days += 719468;
    const std::int64_t Era = (Days >= 0 ? Days : Days - 146096) / 146097;
    const std::int64_t DayOfEra = Days - Era * 146097;
    // Takes the leap days out before dividing: day 1460, the leap day that ends year 3, gives 1459
    // / 365 = 3, where 1460 / 365 would give 4.
    const std::int64_t YearOfEra
        = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
    const std::int64_t DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
    const std::int64_t MonthPart = (5 * DayOfYear + 2) / 153;
    const int Day = static_cast<int>(DayOfYear - (153 * MonthPart + 2) / 5 + 1);
    const int Month = static_cast<int>(MonthPart < 10 ? MonthPart + 3 : MonthPart - 9);
    const std::int64_t Year = YearOfEra + Era * 400 + (Month <= 2);
    return {static_cast<int>(Year), Month, Day};
}

int DaysInMonth(int Year, int Month)
{
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month == 2 && IsLeapYear(static_cast<std::uint16_t>(Year)))
        return 29;
    return Lengths[Month - 1];
}

} // namespace

TDateParts DecodeDate(TDateTime Date)
{
    const double Whole = std::trunc(Date + HalfMillisecond);
    if (!(Whole >= 1.0)) // NaN included
        return {};
    // The bound keeps an infinite or huge value within what the cast can take.
    const auto Day = static_cast<std::int64_t>(std::fmin(Whole, LargestDay));
    return CivilFromDays(Day - UnixEpochDay);
}

TDateTime EncodeDate(int Year, int Month, int Day)
{
    // The month is tested before DaysInMonth uses it as an array index.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1
        || Day > DaysInMonth(Year, Month))
        throw EConvertError(InvalidDateEncode);
    return static_cast<double>(DaysFromCivil(Year, Month, Day) + UnixEpochDay);
}

TDateTime Now()
{
    timespec Clock {};
    clock_gettime(CLOCK_REALTIME, &Clock);
    tm Local {};
    localtime_r(&Clock.tv_sec, &Local);
    const long Milliseconds = Clock.tv_nsec / 1000000; // the old clock's resolution
    const double Seconds = Local.tm_hour * 3600.0 + Local.tm_min * 60.0 + Local.tm_sec
        + static_cast<double>(Milliseconds) / 1000.0;
    return EncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday) + Seconds / 86400.0;
}

std::uint16_t YearOfDate(TDateTime Date)
{
    return static_cast<std::uint16_t>(DecodeDate(Date).Year);
}

bool IsLeapYear(std::uint16_t Year)
{
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

void FixFeb29(std::uint16_t Year, std::uint16_t &Month, std::uint16_t &Day)
{
    if (Month == 2 && Day == 29 && !IsLeapYear(Year)) {
        Month = 3;
        Day = 1;
    }
}

TDateTime AddYears(TDateTime Date, std::int32_t Years)
{
    const TDateParts Parts = DecodeDate(Date);
    // The year is a 16-bit word: a sum outside it wraps, and then fails the range check.
    const auto Year = static_cast<std::uint16_t>(static_cast<std::uint32_t>(Parts.Year)
                                                 + static_cast<std::uint32_t>(Years));
    auto Month = static_cast<std::uint16_t>(Parts.Month);
    auto Day = static_cast<std::uint16_t>(Parts.Day);
    // Without this, EncodeDate would throw for 29 February 2000 less 1900 years, as the year 100
    // is not a leap year; the result is 1 March 100.
    FixFeb29(Year, Month, Day);
    return EncodeDate(Year, Month, Day);
}

TDateTime StoredToDate(std::int32_t Stored)
{
    const auto Shifted
        = static_cast<std::int32_t>(static_cast<std::uint32_t>(Stored) - std::uint32_t {364});
    TDateTime Date = Shifted;
    // Stored 365 gives day 1, in the year 1, and so 1901; 364 gives day 0, whose zero month makes
    // EncodeDate throw.
    if (YearOfDate(Date) < 1900)
        Date = AddYears(Date, 1900);
    return Date;
}

std::int32_t DateToStored(TDateTime Date)
{
    // The year 1901 becomes 1, but 1900 becomes 0, which EncodeDate refuses. AddYears also drops
    // the time of day, so the rounding below matters only for dates that skip this step.
    if (YearOfDate(Date) >= 1900)
        Date = AddYears(Date, -1900);
    // nearbyint rounds an exact half to the even neighbour under the default rounding mode.
    const double Rounded = std::nearbyint(std::fmax(std::fmin(Date, LargestDay), -LargestDay));
    const auto Whole = static_cast<std::int64_t>(Rounded);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Whole) + std::uint32_t {364});
}
