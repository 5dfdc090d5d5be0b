// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/dateformat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(DateFormat, DefaultAndSetting)
{
    EXPECT_EQ(ShortDateFormat(), "m/d/yy");
    SetShortDateFormat("dd.mm.yyyy");
    EXPECT_EQ(ShortDateFormat(), "dd.mm.yyyy");
    // The format is shared by the whole process, so the default has to be put back for whatever
    // runs later, including a repeat of this test, which begins by expecting it.
    SetShortDateFormat("m/d/yy");
}

TEST(DateFormat, FromStrftime)
{
    struct TCase
    {
        const char *Strftime;
        const char *Tokens;
    };
    // Padded directives give doubled tokens and unpadded ones single: %d is "dd", while %e and %-d
    // are "d". The modifiers E and O are dropped, so %Od is "dd". A directive with no token, such
    // as %b, is copied as it stands, and so is a lone % at the end.
    const TCase Cases[] = {
        {"%m/%d/%y", "mm/dd/yy"},
        {"%m/%d/%Y", "mm/dd/yyyy"},
        {"%d.%m.%Y", "dd.mm.yyyy"},
        {"%d/%m/%y", "dd/mm/yy"},
        {"%D", "mm/dd/yy"},
        {"%F", "yyyy-mm-dd"},
        {"%e.%m.%Y", "d.mm.yyyy"},
        {"%-d.%-m.%Y", "d.m.yyyy"},
        {"%Y. %m. %d.", "yyyy. mm. dd."},
        {"%Od/%Om/%Ey", "dd/mm/yy"},
        {"%%%d", "%dd"},
        {"%b %d", "%b dd"},
        {"%d%", "dd%"},
        {"", ""},
    };
    for (const TCase &Case : Cases)
        EXPECT_EQ(ShortDateFormatFromStrftime(Case.Strftime), Case.Tokens) << Case.Strftime;
}

TEST(DateFormat, FromIcuPattern)
{
    const struct
    {
        std::u16string_view Pattern;
        const char *Tokens;
    } Cases[] = {
        {u"dd.MM.y", "dd.mm.yyyy"},
        {u"M/d/yy", "m/d/yy"},
        {u"y/MM/dd", "yyyy/mm/dd"},
        {u"d-LL-yyyy", "d-mm-yyyy"},
        {u"d. M. yyy", "d. m. yyyy"},
        {u"dd''MM '-' yy", "dd'mm - yy"},
        // Nothing the tokens cannot spell: names, eras, quoted letters, other scripts.
        {u"MMM d, y", ""},
        {u"G y-MM-dd", ""},
        {u"d.MM.yy 'г'.", ""},
        {u"'on' d/M/y", ""},
        {u"y年M月d日", ""},
        {u"", ""},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(ShortDateFormatFromIcuPattern(Case.Pattern), Case.Tokens) << Case.Tokens;
}

TEST(DateFormat, SystemFormatOfTheCLocale)
{
    const char *Names[] = {"LC_ALL", "LC_TIME", "LANG"};
    std::optional<std::string> Saved[3];
    // The values are copied before anything is changed. A variable that is not set leaves its
    // entry empty, which the last loop turns back into unsetenv.
    for (int I = 0; I < 3; ++I)
        if (const char *Value = std::getenv(Names[I]))
            Saved[I] = Value;
    // LC_ALL outranks the other two variables, but an empty value counts as not set. That is why
    // LC_TIME and LANG are removed as well: otherwise the last round would see the machine's own
    // locale.
    for (const char *Locale : {"C", "POSIX", "C.UTF-8", ""}) {
        setenv("LC_ALL", Locale, 1);
        unsetenv("LC_TIME");
        unsetenv("LANG");
        EXPECT_EQ(SystemShortDateFormat(), "m/d/yy") << Locale;
    }
    // A locale the machine lacks (no country is XX) takes the format of ICU's data for its
    // language, and the default for a language ICU does not know.
    const struct
    {
        const char *Locale, *Format;
    } Missing[] = {{"ru_XX.UTF-8", "dd.mm.yyyy"},
                   {"de_XX.UTF-8", "dd.mm.yy"},
                   {"en_XX", "m/d/yy"},
                   {"xx_NOWHERE.UTF-8", "m/d/yy"}};
    for (const auto &Case : Missing) {
        setenv("LC_ALL", Case.Locale, 1);
        EXPECT_EQ(SystemShortDateFormat(), Case.Format) << Case.Locale;
    }
    for (int I = 0; I < 3; ++I) {
        if (Saved[I])
            setenv(Names[I], Saved[I]->c_str(), 1);
        else
            unsetenv(Names[I]);
    }
}

TEST(DateFormat, Format)
{
    struct TCase
    {
        const char *Format;
        TDateParts Date;
        const char *Text;
    };
    // Single tokens print without padding and doubled ones with two digits. "yy" takes the last
    // two digits of the year, so 2005 gives "05", and "yyyy" fills up to four, so 845 gives
    // "0845". A date of zeros is printed and not refused.
    const TCase Cases[] = {
        {"m/d/yy", {1997, 5, 9}, "5/9/97"},           {"m/d/yy", {2000, 12, 31}, "12/31/00"},
        {"m/d/yy", {2005, 1, 2}, "1/2/05"},           {"m/d/yy", {0, 0, 0}, "0/0/00"},
        {"dd.mm.yyyy", {1977, 5, 9}, "09.05.1977"},   {"dd.mm.yyyy", {0, 0, 0}, "00.00.0000"},
        {"yyyy-mm-dd", {845, 3, 4}, "0845-03-04"},    {"d. m. yy", {1977, 5, 9}, "9. 5. 77"},
        {"mm/dd/yyyy", {9999, 12, 31}, "12/31/9999"},
    };
    for (const TCase &Case : Cases)
        EXPECT_EQ(FormatShortDate(Case.Format, Case.Date), Case.Text) << Case.Format;
}

TEST(DateFormat, Parse)
{
    struct TCase
    {
        const char *Format;
        const char *Text;
        // The current year is passed in, so the results do not depend on the day the test runs.
        int CurrentYear;
        std::optional<TDateParts> Date;
    };
    const std::optional<TDateParts> None;
    // A year of one or two digits means the latest such year that is not after the current one. In
    // 2024, "24" is 2024, but "25" would be 2025 and so becomes 1925. Three or four digits are
    // taken literally. Blanks around a number are accepted, but not between its digits, and a day
    // must exist in its month: 29 February passes for 2000 and fails for 1900.
    const TCase Cases[] = {
        {"m/d/yy", "5/9/77", 2024, TDateParts {1977, 5, 9}},
        {"m/d/yy", "05/09/77", 2024, TDateParts {1977, 5, 9}},
        {"m/d/yy", "5/9/24", 2024, TDateParts {2024, 5, 9}}, // this year is not the future
        {"m/d/yy", "5/9/25", 2024, TDateParts {1925, 5, 9}},
        {"m/d/yy", "5/9/00", 2024, TDateParts {2000, 5, 9}},
        {"m/d/yy", "5/9/7", 2024, TDateParts {2007, 5, 9}},
        {"m/d/yy", "5/9/1850", 2024, TDateParts {1850, 5, 9}},
        {"m/d/yy", "5/9/845", 2024, TDateParts {845, 5, 9}},
        {"m/d/yy", "5/9/30", 2030, TDateParts {2030, 5, 9}},
        {"m/d/yy", "5/9/31", 2030, TDateParts {1931, 5, 9}},
        {"dd.mm.yy", " 9. 5.77", 2024, TDateParts {1977, 5, 9}}, // blanks of an input mask
        {"dd.mm.yy", "09.05.77 ", 2024, TDateParts {1977, 5, 9}},
        {"dd.mm.yyyy", "29.02.2000", 2024, TDateParts {2000, 2, 29}},
        {"yyyy-mm-dd", "1977-05-09", 2024, TDateParts {1977, 5, 9}},
        {"d. m. yyyy", "9.5.1977", 2024, TDateParts {1977, 5, 9}},
        {"m/d/yy", "", 2024, None},
        {"dd.mm.yy", "  .  .  ", 2024, None},
        {"dd.mm.yy", "12.  .  ", 2024, None},
        {"dd.mm.yy", "12.05.  ", 2024, None},
        {"m/d/yy", "2/31/99", 2024, None},
        {"dd.mm.yyyy", "29.02.1900", 2024, None},
        {"dd.mm.yyyy", "29.02.1996", 2024, TDateParts {1996, 2, 29}},
        {"m/d/yy", "13/1/99", 2024, None},
        {"m/d/yy", "0/1/99", 2024, None},
        {"m/d/yy", "1/0/99", 2024, None},
        {"m/d/yy", "1/1/0000", 2024, None},
        {"m/d/yy", "1/1/12345", 2024, None},
        {"m/d/yy", "123/1/99", 2024, None},
        {"m/d/yy", "1-1-99", 2024, None},
        {"m/d/yy", "1/1/99x", 2024, None},
        {"m/d/yy", "1/ 1 1/99", 2024, None},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(std::string(Case.Format) + " \"" + Case.Text + "\"");
        EXPECT_EQ(ParseShortDate(Case.Format, Case.Text, Case.CurrentYear), Case.Date);
    }
}

TEST(DateFormat, FormatThenParseIsTheSameDate)
{
    for (const char *Format : {"m/d/yy", "dd.mm.yyyy", "yyyy-mm-dd", "d/m/yy"}) {
        // The years lie between 1925 and 2024, where two digits are enough to recover the year for
        // 2024: 1931 is printed as "31", and since 2031 would be in the future it is read as 1931
        // again. An earlier year would not survive the "yy" formats.
        for (const TDateParts Date : {TDateParts {1977, 5, 9}, TDateParts {2000, 2, 29},
                                      TDateParts {1931, 12, 31}, TDateParts {2024, 1, 1}}) {
            EXPECT_EQ(ParseShortDate(Format, FormatShortDate(Format, Date), 2024), Date) << Format;
        }
    }
}

} // namespace
