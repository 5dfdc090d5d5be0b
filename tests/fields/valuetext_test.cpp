// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "fields/valuetext.h"
#include "platform/errors.h"

namespace {

// 9 May 1997 as the BBS stores it: days since 1 January 1900.
constexpr std::int32_t May9th1997 = 35557;
// 1 June of the year 50, which reads as 1 June 1950.
constexpr std::int32_t June1stYear50 = 18413;

// C is deduced from the field, so one helper fills texts of different capacities.
template<std::size_t C> void SetText(TText<C> &Field, std::string_view Text)
{
    Field.Assign(Text);
}

// One row of the cell text table. Fill is a plain function pointer, so its lambda cannot capture
// anything and has only the record to work on.
struct TValueCase
{
    const char *Name;
    TFieldId Field;
    void (*Fill)(TUserRecord &);
    const char *DateFormat;
    const char *Expected;
};

// Stored dates count from 0, and 1900 had 365 days, so 365 is 1 January 1901. The rows expect 364,
// 0 and negative numbers to give zero parts in the widths of the format: 0/0/00 or 00.00.0000.
const TValueCase ValueCases[] = {
    {"EmptyName", fiName, [](TUserRecord &) {}, "m/d/yy", ""},
    {"Name", fiName, [](TUserRecord &R) { SetText(R.Name, "Ivan Petrov"); }, "m/d/yy",
     "Ivan Petrov"},
    {"NameOfFullCapacity", fiName,
     [](TUserRecord &R) { SetText(R.Name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"); }, "m/d/yy",
     "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"},
    {"SlackIsNotShown", fiLocation,
     [](TUserRecord &R) {
         // The longer text goes in first, so whatever it leaves behind the four characters of the
         // second must stay out of the cell.
         SetText(R.Location, "Moscow, Russia");
         SetText(R.Location, "Omsk");
     },
     "m/d/yy", "Omsk"},
    {"PasswordOfSeven", fiPassword, [](TUserRecord &R) { SetText(R.Password, "secret7"); },
     "m/d/yy", "*******"},
    {"EmptyPassword", fiPassword, [](TUserRecord &) {}, "m/d/yy", ""},
    {"DamagedPasswordLength", fiPassword,
     [](TUserRecord &R) {
         // The characters and the length are set directly to get a length beyond the capacity. The
         // mask must stop at the capacity, not run to 200 asterisks.
         std::memset(R.Password.Chars, 'x', sizeof R.Password.Chars);
         R.Password.Length = 200;
     },
     "m/d/yy", "***************"},
    {"DamagedPhoneLengthStopsAtCapacity", fiVoicePhone,
     [](TUserRecord &R) {
         // Fifteen digits with no terminator, under a length of 255. BPhone holds a text too, so a
         // cell that picked up its bytes would differ from the expected digits.
         std::memcpy(R.HPhone.Chars, "123456789012345", 15);
         SetText(R.BPhone, "must not show");
         R.HPhone.Length = 255;
     },
     "m/d/yy", "123456789012345"},
    {"AliasIsAText", fiAlias, [](TUserRecord &R) { SetText(R.Alias, "Sysop"); }, "m/d/yy", "Sysop"},
    {"NegativeCalls", fiCalls, [](TUserRecord &R) { R.NoCalls = -5; }, "m/d/yy", "-5"},
    {"LargestCalls", fiCalls, [](TUserRecord &R) { R.NoCalls = INT32_MAX; }, "m/d/yy",
     "2147483647"},
    {"SmallestUploads", fiUploads, [](TUserRecord &R) { R.Uploads = INT32_MIN; }, "m/d/yy",
     "-2147483648"},
    {"ZeroMessages", fiMessagesPosted, [](TUserRecord &) {}, "m/d/yy", "0"},
    {"NoDigitGrouping", fiDownloadsKb, [](TUserRecord &R) { R.DownloadsK = 1234567; }, "m/d/yy",
     "1234567"},
    {"DateShortYear", fiLastDate, [](TUserRecord &R) { R.LastDate = May9th1997; }, "m/d/yy",
     "5/9/97"},
    {"DateFourDigitYear", fiFirstDate, [](TUserRecord &R) { R.FirstDate = May9th1997; },
     "dd.mm.yyyy", "09.05.1997"},
    {"StoredYearFiftyReadsNineteenFifty", fiBirthday,
     [](TUserRecord &R) { R.BirthDate = June1stYear50; }, "dd.mm.yyyy", "01.06.1950"},
    {"StoredFirstDayOf1901", fiBirthday, [](TUserRecord &R) { R.BirthDate = 365; }, "m/d/yy",
     "1/1/01"},
    {"Stored364HasNoDay", fiBirthday, [](TUserRecord &R) { R.BirthDate = 364; }, "m/d/yy",
     "0/0/00"},
    {"StoredZeroHasNoDay", fiLastDate, [](TUserRecord &) {}, "m/d/yy", "0/0/00"},
    {"NegativeStoredHasNoDay", fiFirstDate, [](TUserRecord &R) { R.FirstDate = -1000; },
     "dd.mm.yyyy", "00.00.0000"},
};

class FieldValueTextTest : public ::testing::TestWithParam<TValueCase>
{
};

TEST_P(FieldValueTextTest, WritesTheCellText)
{
    const TValueCase &Case = GetParam();
    // The format belongs to no object and outlasts the test, so each case sets its own and does
    // not depend on the order of runs.
    SetShortDateFormat(Case.DateFormat);
    const TFieldCatalogue Catalogue;
    // The braces zero the record. Rows with an empty Fill rely on this for their empty texts, zero
    // count and zero date.
    TUserRecord Record {};
    Case.Fill(Record);
    EXPECT_EQ(FieldValueText(Record, Catalogue.Entry(Case.Field)), Case.Expected);
}

// The row's Name becomes the end of the test's name, so GoogleTest needs it to be unique, without
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, FieldValueTextTest, ::testing::ValuesIn(ValueCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(FieldValueText, NeverFailsOnADate)
{
    SetShortDateFormat("m/d/yy");
    const TFieldCatalogue Catalogue;
    TUserRecord Record {};
    // The values lie on both sides of 365, the first day that is shown, and at both ends of the
    // type. The text itself is not compared here.
    for (std::int32_t Stored : {INT32_MIN, -1, 0, 364, 365, INT32_MAX}) {
        Record.LastDate = Stored;
        EXPECT_NO_THROW(FieldValueText(Record, Catalogue.Entry(fiLastDate))) << Stored;
    }
}

TEST(DateText, WritesZeroPartsForNoCalendarDay)
{
    SetShortDateFormat("m/d/yy");
    // The fraction is 18:00 on that day. It must be dropped, since rounding would give 5/10/97.
    EXPECT_EQ(DateText(EncodeDate(1997, 5, 9) + 0.75), "5/9/97");
    EXPECT_EQ(DateText(0), "0/0/00");
    EXPECT_EQ(DateText(-3), "0/0/00");
}

struct TYearsCase
{
    const char *Name;
    TDateTime Reference;
    TDateTime Birth;
    std::uint32_t Expected;
};

// Dates count in days, so a second is this fraction of one.
constexpr double Second = 1.0 / 86400;

TEST(YearsBetween, CountsWholeYears)
{
    // A year counts from midnight of the birthday: 24 on 9 May 2001, still 23 a second earlier.
    // Someone born on 29 February turns a year older on 1 March in common years, but on the day
    // itself in leap years. The result is unsigned, so a birth after the reference must give 0,
    // not a wrapped difference.
    const TYearsCase Cases[] = {
        {"BirthdayJustBegun", EncodeDate(2001, 5, 9) + Second, EncodeDate(1977, 5, 9), 24},
        {"BirthdayAtMidnight", EncodeDate(2001, 5, 9), EncodeDate(1977, 5, 9), 24},
        {"DayBeforeBirthday", EncodeDate(2001, 5, 8) + 1 - Second, EncodeDate(1977, 5, 9), 23},
        {"LeapBirthdayNotYetInCommonYear", EncodeDate(2001, 2, 28) + 0.5, EncodeDate(1980, 2, 29),
         20},
        {"LeapBirthdayCountsAsMarch1st", EncodeDate(2001, 3, 1), EncodeDate(1980, 2, 29), 21},
        {"LeapBirthdayInLeapYear", EncodeDate(2004, 2, 29) + 0.5, EncodeDate(1980, 2, 29), 24},
        {"DayBeforeLeapBirthdayInLeapYear", EncodeDate(2004, 2, 28) + 0.5, EncodeDate(1980, 2, 29),
         23},
        {"BornToday", EncodeDate(2020, 7, 1) + 0.5, EncodeDate(2020, 7, 1), 0},
        {"BirthLaterThisYear", EncodeDate(2001, 5, 9), EncodeDate(2001, 6, 1), 0},
        {"BirthNextYear", EncodeDate(2001, 5, 9), EncodeDate(2002, 1, 1), 0},
        {"BirthFarAhead", EncodeDate(2001, 5, 9), EncodeDate(2100, 12, 31), 0},
        {"OldestDates", EncodeDate(9999, 12, 31), EncodeDate(1, 1, 1), 9998},
    };
    for (const TYearsCase &Case : Cases)
        EXPECT_EQ(YearsBetween(Case.Reference, Case.Birth), Case.Expected) << Case.Name;
}

TEST(YearsBetween, BirthDateWithoutCalendarDayFails)
{
    // Unlike DateText, which writes zeros for such values, YearsBetween must throw.
    for (TDateTime Birth : {0.0, -1.0, -365.0}) {
        try {
            YearsBetween(EncodeDate(2001, 5, 9), Birth);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // values still run.
            ADD_FAILURE() << "no error for " << Birth;
        } catch (const EConvertError &Error) {
            EXPECT_STREQ(Error.what(), "Invalid argument to date encode");
        }
    }
}

TEST(RealSign, GivesTheSign)
{
    // Negative zero compares equal to zero and gives 0. The tiny values would lose their sign if X
    // were cut to an integer or compared with a tolerance.
    const struct
    {
        double X;
        int Expected;
    } Cases[] = {{0.0, 0}, {-0.0, 0}, {1e-300, 1}, {-1e-300, -1}, {36500.5, 1}, {-2.0, -1}};
    for (const auto &Case : Cases)
        EXPECT_EQ(RealSign(Case.X), Case.Expected) << Case.X;
}

} // namespace
