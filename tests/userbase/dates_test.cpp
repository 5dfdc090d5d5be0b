// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/dates.h"

#include <ctime>
#include <gtest/gtest.h>

#include "platform/errors.h"

namespace {

// Day numbers of a few dates (day 1 is 1 January of the year 1).
constexpr double Day_0001_01_01 = 1;
constexpr double Day_1900_01_01 = 693596;
constexpr double Day_2000_03_01 = 730180;
constexpr double Day_9999_12_31 = 3652059;

// Both checks are needed. Decoding ignores a fraction, so a date of 730180.25 would still give 1
// March 2000. The comparison with the encoded day number then fails because of the 0.25.
void ExpectDate(TDateTime Date, int Year, int Month, int Day)
{
    EXPECT_EQ(DecodeDate(Date), (TDateParts {Year, Month, Day}));
    EXPECT_EQ(Date, EncodeDate(Year, Month, Day)) << "a stored date has no time of day";
}

// Passes only when the call throws EConvertError with exactly this text. An exception of another
// type is not caught here and ends the calling test as a failure. A call that returns is recorded
// by ADD_FAILURE, and the caller's loop goes on to its next case.
void ExpectInvalidEncode(auto &&Call)
{
    try {
        Call();
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError &Error) {
        EXPECT_STREQ(Error.what(), "Invalid argument to date encode");
    }
}

TEST(DayNumbers, EncodeAndDecodeAgreeWithTheGregorianCalendar)
{
    EXPECT_EQ(EncodeDate(1, 1, 1), Day_0001_01_01);
    EXPECT_EQ(EncodeDate(1900, 1, 1), Day_1900_01_01);
    EXPECT_EQ(EncodeDate(2000, 3, 1), Day_2000_03_01);
    EXPECT_EQ(EncodeDate(9999, 12, 31), Day_9999_12_31);
    // Differences of day numbers count days, so the distance from 28 February to 1 March is 2 when
    // a 29th lies between them and 1 when it does not. 1900 is divisible by 100 but not by 400.
    EXPECT_EQ(EncodeDate(2000, 3, 1) - EncodeDate(2000, 2, 28), 2) << "2000 is a leap year";
    EXPECT_EQ(EncodeDate(1900, 3, 1) - EncodeDate(1900, 2, 28), 1) << "1900 is not";
    // Every day of four centuries decodes to the date it was encoded from.
    TDateTime Day = EncodeDate(1899, 12, 31);
    // The triple loop offers 31 days for each month and lets EncodeDate sort out the impossible
    // ones. Day holds the last accepted date, so the next accepted one must be exactly one higher.
    // If 30 January were wrongly refused, 31 January would come out as Day + 2 and fail. If 30
    // February were accepted as a day in March, the decoded parts would differ.
    for (int Year = 1900; Year < 2300; ++Year)
        for (int Month = 1; Month <= 12; ++Month)
            for (int D = 1; D <= 31; ++D) {
                // It is set before it is read, because the handler skips the rest of the pass when
                // encoding throws.
                TDateTime Encoded;
                try {
                    Encoded = EncodeDate(Year, Month, D);
                } catch (const EConvertError &) {
                    continue;
                }
                // ASSERT stops at the first bad day. With EXPECT, one slip could produce a message
                // for many of the 146097 days in the range.
                ASSERT_EQ(Encoded, Day + 1) << Year << "-" << Month << "-" << D;
                ASSERT_EQ(DecodeDate(Encoded), (TDateParts {Year, Month, D}));
                Day = Encoded;
            }
}

TEST(DayNumbers, DecodeAddsHalfAMillisecondAndHasNoDayBelowOne)
{
    // A day has 86400000 milliseconds, so the divisions turn 0.1 ms and 1 ms into fractions of a
    // day. 0.1 ms before midnight rounds up to 1 March, while a full millisecond before it stays
    // on 29 February. The same rounding lifts 0.9999999999 to day 1. What is still below 1 after
    // rounding has no calendar day and decodes to 0, 0, 0 instead of throwing.
    const struct
    {
        TDateTime Date;
        TDateParts Expected;
    } Cases[] = {
        {Day_2000_03_01, {2000, 3, 1}},
        {Day_2000_03_01 + 0.999, {2000, 3, 1}},
        {Day_2000_03_01 - 0.1 / 86400000.0, {2000, 3, 1}}, // within half a millisecond
        {Day_2000_03_01 - 1.0 / 86400000.0, {2000, 2, 29}},
        {1.0, {1, 1, 1}},
        {0.9999999999, {1, 1, 1}},
        {0.5, {0, 0, 0}},
        {0.0, {0, 0, 0}},
        {-1.0, {0, 0, 0}},
        {-700000.0, {0, 0, 0}},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(DecodeDate(Case.Date), Case.Expected) << Case.Date;
    EXPECT_EQ(YearOfDate(0), 0);
    EXPECT_EQ(YearOfDate(Day_9999_12_31), 9999);
}

TEST(DayNumbers, EncodeRefusesWhatIsNoDate)
{
    // The list goes just past each limit: years 1 to 9999, months 1 to 12, and days 1 to the
    // length of the month. The last three are 29 February in a common year and in two century
    // years that are not divisible by 400.
    const TDateParts Invalid[]
        = {{0, 1, 1},     {10000, 1, 1}, {-1, 1, 1},    {2000, 0, 1},  {2000, 13, 1}, {2000, 1, 0},
           {2000, 1, 32}, {2000, 4, 31}, {2001, 2, 29}, {1900, 2, 29}, {2100, 2, 29}};
    for (const auto &Date : Invalid)
        ExpectInvalidEncode([&] { EncodeDate(Date.Year, Date.Month, Date.Day); });
    EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
    EXPECT_NO_THROW(EncodeDate(2004, 2, 29));
}

TEST(DayNumbers, NowIsTodaysLocalDate)
{
    // The clock is read before Now(), so Current cannot fall before Today as long as the clock
    // runs forward. In the other order, a midnight between the two reads would break the lower
    // bound.
    const std::time_t Clock = std::time(nullptr);
    std::tm Local {};
    localtime_r(&Clock, &Local);
    // The tm fields count years from 1900 and months from 0, hence the two additions.
    const TDateTime Today = EncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday);
    const TDateTime Current = Now();
    // A run across midnight sees tomorrow.
    EXPECT_GE(Current, Today);
    // Now() carries a time of day, so a normal run gives a value from Today up to, but not
    // including, Today + 1. The second day of room is for a run that crosses midnight.
    EXPECT_LT(Current, Today + 2);
}

TEST(Calendar, IsLeapYear)
{
    // Year 100 matters beyond the calendar rule: 2000 is stored as year 100, and the two disagree
    // about 29 February. Year 0 counts as leap here although EncodeDate refuses it.
    const struct
    {
        std::uint16_t Year;
        bool Leap;
    } Cases[] = {{1900, false}, {2000, true}, {1996, true}, {100, false},  {400, true},
                 {1997, false}, {4, true},    {0, true},    {65535, false}};
    for (const auto &Case : Cases)
        EXPECT_EQ(IsLeapYear(Case.Year), Case.Leap) << Case.Year;
}

TEST(Calendar, FixFeb29MovesOnlyAnImpossible29February)
{
    // Only 29 February of a common year is moved. 30 February comes back unchanged, so this is no
    // general repair of bad dates, and a caller still depends on EncodeDate to refuse them.
    const struct
    {
        std::uint16_t Year, Month, Day, WantMonth, WantDay;
    } Cases[] = {{2001, 2, 29, 3, 1},  {100, 2, 29, 3, 1},   {2000, 2, 29, 2, 29},
                 {2001, 2, 28, 2, 28}, {2001, 3, 29, 3, 29}, {2001, 2, 30, 2, 30}};
    for (const auto &Case : Cases) {
        // Month and Day are changed in place, so the call gets copies, and the table keeps the
        // original date for the failure message.
        std::uint16_t Month = Case.Month;
        std::uint16_t Day = Case.Day;
        FixFeb29(Case.Year, Month, Day);
        EXPECT_EQ(Month, Case.WantMonth) << Case.Year << "-" << Case.Month << "-" << Case.Day;
        EXPECT_EQ(Day, Case.WantDay) << Case.Year << "-" << Case.Month << "-" << Case.Day;
    }
}

TEST(Calendar, AddYears)
{
    // The year is shifted first and 29 February is then judged in the target year. From 2000, one
    // year on gives 1 March 2001, and 1900 years back gives 1 March 100, while 1996 plus 4 keeps
    // the 29th. A shift of 65536 vanishes in 16 bits and leaves the year at 2000.
    const struct
    {
        TDateTime Date;
        std::int32_t Years;
        TDateParts Expected;
    } Cases[] = {
        {EncodeDate(2000, 2, 29), 1, {2001, 3, 1}},
        {EncodeDate(1996, 2, 29), 4, {2000, 2, 29}},
        {EncodeDate(2000, 2, 29), -1900, {100, 3, 1}},
        {EncodeDate(1977, 5, 9) + 0.75, 0, {1977, 5, 9}}, // the time of day is dropped
        {EncodeDate(9998, 6, 1), 1, {9999, 6, 1}},
        {EncodeDate(2, 1, 1), -1, {1, 1, 1}},
        {EncodeDate(50, 6, 15), 1900, {1950, 6, 15}},
        {EncodeDate(2000, 1, 1), 65536, {2000, 1, 1}}, // the year is a 16-bit word
    };
    for (const auto &Case : Cases)
        ExpectDate(AddYears(Case.Date, Case.Years), Case.Expected.Year, Case.Expected.Month,
                   Case.Expected.Day);

    // The first and fourth cases reach year 10000 and the second reaches year 0. 50 - 1900 is
    // -1850, which as a 16-bit word is 63686, again above 9999. The last two have no day to start
    // from: month and day decode to 0, so even a valid target year is refused.
    const struct
    {
        TDateTime Date;
        std::int32_t Years;
    } Failing[] = {{EncodeDate(9999, 1, 1), 1},
                   {EncodeDate(1, 1, 1), -1},
                   {EncodeDate(50, 1, 1), -1900},
                   {EncodeDate(2000, 1, 1), 8000},
                   {0, 1900}, // no calendar day
                   {-5, 2000}};
    for (const auto &Case : Failing)
        ExpectInvalidEncode([&] { AddYears(Case.Date, Case.Years); });
}

TEST(StoredDates, StoredToDate)
{
    // A stored value is a day number plus 364, and a year below 1900 in it gets 1900 added. 28252
    // - 364 = 27888 is 9 May of year 77, which reads as 1977. 693960 - 364 = 693596 is 1 January
    // 1900, the first day that is read with its year unchanged.
    const struct
    {
        std::int32_t Stored;
        TDateParts Expected;
    } Cases[] = {
        {365, {1901, 1, 1}},
        {28252, {1977, 5, 9}}, // the days from 1 January 1900 to 9 May 1977
        {18427, {1950, 6, 15}}, // stored year 50 reads 1950
        {712387, {1950, 6, 15}}, // and so does stored year 1950
        {21914, {1960, 1, 1}},
        {693959, {3799, 12, 31}}, // stored year 1899 reads 3799
        {693960, {1900, 1, 1}},
        {675849, {3750, 6, 1}}, // stored year 1850
        {3652059 + 364, {9999, 12, 31}},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Stored);
        ExpectDate(StoredToDate(Case.Stored), Case.Expected.Year, Case.Expected.Month,
                   Case.Expected.Day);
    }
    // 364 is the highest value without a date, since taking off 364 leaves day 0. The lowest valid
    // value is 365, day 1 of year 1, which reads as 1901.
    for (const std::int32_t NoDay : {0, 364, 1, -1, -1000000})
        ExpectInvalidEncode([&] { StoredToDate(NoDay); });
}

TEST(StoredDates, DateToStored)
{
    // From 1901 on, 1900 is taken off the year before the 364 is added, and the fraction is lost
    // on the way. Other values skip the year shift and are rounded to a whole day instead, with
    // halves going to the even number: 675485.5 and 675486.5 both become 675486. A negative day is
    // not refused either: -10 + 364 = 354.
    const struct
    {
        TDateTime Date;
        std::int32_t Stored;
    } Cases[] = {
        {EncodeDate(1901, 1, 1), 365},
        {EncodeDate(1977, 5, 9), 28252},
        {EncodeDate(1977, 5, 9) + 0.9, 28252}, // the time of day of a mapped date is dropped
        {EncodeDate(1950, 6, 15), 18427},
        {EncodeDate(1996, 2, 29), 35122}, // the mapped year 96 is a leap year
        {EncodeDate(2000, 2, 29), 36583}, // the mapped year 100 is not: 1 March
        {EncodeDate(2000, 3, 1), 36583},
        {EncodeDate(1850, 6, 1), 675849}, // before 1900: not mapped
        {675485.5, 675486 + 364}, // an exact half goes to the even neighbour: 675486
        {675486.5, 675486 + 364},
        {675486.4, 675486 + 364},
        {675486.6, 675487 + 364},
        {-10.0, 354},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(DateToStored(Case.Date), Case.Stored) << Case.Date;

    // Taking 1900 from these dates leaves year 0, which cannot be encoded, so the whole year 1900
    // has no stored form.
    for (const TDateTime In1900 :
         {EncodeDate(1900, 1, 1), EncodeDate(1900, 6, 15) + 0.5, EncodeDate(1900, 12, 31)})
        ExpectInvalidEncode([&] { DateToStored(In1900); });

    // 29 February 2000 and 1 March 2000 share a stored value, which reads as 1 March.
    ExpectDate(StoredToDate(DateToStored(EncodeDate(2000, 2, 29))), 2000, 3, 1);
    // Dates before 1900 do not survive the round trip. 1850 is stored as it is, but reading adds
    // 1900 to it.
    ExpectDate(StoredToDate(DateToStored(EncodeDate(1850, 6, 1))), 3750, 6, 1);
}

TEST(StoredDates, EveryDayFrom1901To2099SurvivesTheRoundTrip)
{
    // The range starts at 1901 because 1900 cannot be stored. Adding 1 to the floating-point day
    // is exact for whole numbers of this size, so no day is skipped.
    for (TDateTime Day = EncodeDate(1901, 1, 1); Day <= EncodeDate(2099, 12, 31); ++Day) {
        const TDateParts Parts = DecodeDate(Day);
        const TDateTime Back = StoredToDate(DateToStored(Day));
        // 2000 is the one year in this range whose leap status differs from that of its stored
        // year, 100. The lost day comes back as the next one.
        if (Parts.Year == 2000 && Parts.Month == 2 && Parts.Day == 29)
            ASSERT_EQ(Back, Day + 1);
        else
            ASSERT_EQ(Back, Day) << Parts.Year << "-" << Parts.Month << "-" << Parts.Day;
    }
}

} // namespace
