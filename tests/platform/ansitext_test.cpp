// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/ansitext.h"

#include "platform/codepages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
// Counts the allocations through operator new, to hold the comparison to none per call.
long Allocations = 0;
} // namespace

// Replaces the allocation function for the whole program, so an allocation made inside the
// functions under test counts as well as one made here. The standard array form forwards to this
// one and is therefore counted too. Memory taken straight from malloc does not show up in the
// counter.
void *operator new(std::size_t Size)
{
    ++Allocations;
    // A request for zero bytes becomes one byte, because malloc(0) may return null while operator
    // new has to return a non-null pointer even then.
    if (void *P = std::malloc(Size ? Size : 1))
        return P;
    throw std::bad_alloc();
}

// The replacement above takes its memory from malloc, so the deallocation functions have to be
// replaced with it and hand the memory to free.
void operator delete(void *P) noexcept
{
    std::free(P);
}

// Since C++14 the compiler may call this sized form instead. It needs the same replacement, and
// free has no use for the size.
void operator delete(void *P, std::size_t) noexcept
{
    std::free(P);
}

namespace {

class AnsiText : public ::testing::Test
{
protected:
    // The selected pair is process-wide state. Selecting a default-constructed pair after each
    // test keeps one test's pages from reaching the next.
    void TearDown() override { SelectCodePages({}); }
};

// Reduces a comparison result to -1, 0 or 1, since the checks rely on its sign and not its size:
// -7 gives 0 - 1 = -1.
int Sign(int Value)
{
    return (Value > 0) - (Value < 0);
}

TEST_F(AnsiText, UpperCaseFollowsTheActivePage)
{
    struct TCase
    {
        TCodePagePair Pair;
        unsigned char Lower;
        unsigned char Upper;
        const char *Name;
    };
    // The bytes belong to the ANSI page, the second number of the pair. The same byte can have
    // another upper case under another page: 0xFF becomes 0x9F under 1252 but 0xDF under 1251, so
    // a fixed distance of 0x20 would not do. Characters without a single capital in the page stay
    // as they are.
    const TCase Cases[] = {
        {{437, 1252}, 'a', 'A', "ASCII"},
        {{437, 1252}, 0xFF, 0x9F, "y diaeresis to a byte below it"},
        {{437, 1252}, 0xE9, 0xC9, "e acute"},
        {{437, 1252}, 0x9A, 0x8A, "s caron"},
        {{437, 1252}, 0xDF, 0xDF, "sharp s has no single upper case"},
        {{437, 1252}, 0xB5, 0xB5, "micro sign: the page lacks capital mu"},
        {{437, 1252}, 0xC9, 0xC9, "already upper case"},
        {{866, 1251}, 0xFF, 0xDF, "ya"},
        {{866, 1251}, 0xB8, 0xA8, "yo"},
        {{866, 1251}, 0xE0, 0xC0, "a"},
        {{852, 1250}, 0xB3, 0xA3, "l stroke"},
        {{852, 1250}, 0x9F, 0x8F, "z acute"},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        SelectCodePages(Case.Pair);
        EXPECT_EQ(AnsiUpperChar(Case.Lower), Case.Upper);
    }
    // The loop leaves 852/1250 selected, so the Cyrillic text needs its own selection. Letters of
    // the page and ASCII letters are raised in the same call.
    SelectCodePages({866, 1251});
    EXPECT_EQ(AnsiUpperCase("\xe8\xe2\xe0\xed ivanov"), "\xc8\xc2\xc0\xcd IVANOV");
}

TEST_F(AnsiText, EqualWithoutRegardToCase)
{
    struct TCase
    {
        TCodePagePair Pair;
        std::string A;
        std::string B;
        bool Same;
        const char *Name;
    };
    // Texts with a character 0 inside are built with an explicit length, as a plain literal would
    // stop there: "Smith", the 0 and "xyz" make 9. A literal is split, or a letter written as
    // \x64, where the next letter would otherwise be read as another hex digit.
    const TCase Cases[] = {
        {{437, 1252}, "Smith", "SMITH", true, "ASCII"},
        {{437, 1252}, "Smith", "Smyth", false, "different letter"},
        {{437, 1252}, "caf\xe9", "CAF\xc9", true, "accented letter"},
        {{437, 1252}, "cafe", "caf\xe9", false, "accents count"},
        {{437, 1252}, "\xff", "\x9f", true, "y diaeresis"},
        {{866, 1251}, "\xc8\xe2\xe0\xed", "\xc8\xc2\xc0\xcd", true, "Ivan in Cyrillic"},
        {{866, 1251}, "\xb8\xe6", "\xa8\xc6", true, "yo"},
        {{866, 1251}, "\xe5\xe6", "\xb8\xe6", false, "ye is not yo"},
        {{852, 1250}, "\xa3\xf3\x64\x9f", "\xa3\xd3\x44\x8f", true, "Lodz"},
        {{437, 1252}, std::string("Smith\0xyz", 9), "SMITH", true, "character 0 ends a text"},
        {{437, 1252}, std::string("abc\0", 4), "abc", true, "trailing character 0"},
        {{437, 1252}, std::string("\0abc", 4), "", true, "leading character 0"},
        {{437, 1252},
         "a\x01"
         "b",
         "ab",
         false,
         "ignorable control still differs"},
        {{437, 1252}, "", "", true, "empty"},
        {{437, 1252}, "a", "", false, "empty against text"},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        SelectCodePages(Case.Pair);
        EXPECT_EQ(AnsiCompareText(Case.A, Case.B) == 0, Case.Same);
        // The arguments are swapped against the line above, so equality is checked in both
        // directions.
        EXPECT_EQ(AnsiSameText(Case.B, Case.A), Case.Same);
        // Swapping the arguments has to flip the sign. An order without this property would break
        // sorting.
        EXPECT_EQ(Sign(AnsiCompareText(Case.A, Case.B)), -Sign(AnsiCompareText(Case.B, Case.A)));
    }
}

TEST_F(AnsiText, AlphabeticalOrder)
{
    struct TCase
    {
        TCodePagePair Pair;
        std::string Less;
        std::string Greater;
        const char *Name;
    };
    // Several rows would come out the other way by byte value: e acute is 0xE9, above 'z' at 0x7A,
    // and Yo is 0xA8, below A at 0xC0.
    const TCase Cases[] = {
        {{437, 1252}, "alpha", "Beta", "case does not decide before letters"},
        {{437, 1252}, "Alpha", "beta", "nor the other way"},
        {{437, 1252},
         "\xe9"
         "clair",
         "ezra",
         "e acute sorts with e, not after z"},
        {{437, 1252}, "Smit", "smith", "prefix first"},
        {{437, 1252}, "cafe", "caf\xe9", "accent after the plain letter"},
        {{866, 1251}, "\xc0\xe4", "\xa8\xe6", "A before Yo, unlike the bytes"},
        {{866, 1251}, "\xe0\xe1\xe2", "\xc3\xc4\xc5", "abv before GDE"},
        {{852, 1250},
         "\x8a"
         "a",
         "ta",
         "S caron before t"},
        {{437, 1252}, std::string("ab\0z", 4), "abc", "nothing after character 0 counts"},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        SelectCodePages(Case.Pair);
        EXPECT_LT(AnsiCompareText(Case.Less, Case.Greater), 0);
        EXPECT_GT(AnsiCompareText(Case.Greater, Case.Less), 0);
    }
}

// Sort keys held with their prefixes order every pair of texts as AnsiCompareText does, also
// texts alike in their first bytes, texts alike but for letter case, and short ones.
TEST_F(AnsiText, SortKeysWithPrefixesOrderAsTheComparison)
{
    const struct
    {
        TCodePagePair Pair;
        std::vector<std::string> Texts;
    } Cases[] = {
        {{437, 1252},
         {"",
          "a",
          "A",
          "alpha",
          "Alpha",
          "alphabet",
          "alphabetical",
          "ALPHABETICAL order",
          "alphabetical Order",
          "Smit",
          "smith",
          "Smith",
          "\xe9"
          "clair",
          "eclair",
          "Eclair",
          "ezra",
          "cafe",
          "caf\xe9",
          "CAF\xc9",
          "aaaaaaaaaaaaaaaab",
          "aaaaaaaaaaaaaaaaC",
          "Michael Smith",
          "MICHAEL SMITH 2",
          "Michael Smith 10",
          "Michael Smythe",
          "Michael-Smith",
          "Michaela",
          std::string("ab\0z", 4),
          "ab",
          "stra\xdf"
          "e",
          "STRASSE",
          "\xff",
          "\x9f",
          "\x9c",
          "oe",
          "OE",
          "1000",
          "999"}},
        {{866, 1251},
         {"\xc8\xe2\xe0\xed \xcf\xe5\xf2\xf0\xee\xe2", "\xc8\xc2\xc0\xcd \xcf\xc5\xd2\xd0\xce\xc2",
          "\xc8\xe2\xe0\xed \xcf\xe5\xf2\xf0\xee\xe2\xe0", "\xc0\xe4", "\xa8\xe6", "\xb8\xe6",
          "\xe5\xe6", "\xe0\xe1\xe2", "\xc3\xc4\xc5", "ivan"}},
    };
    for (const auto &Case : Cases) {
        SelectCodePages(Case.Pair);
        // Created after the selection and anew for each pair, because the order of a byte depends
        // on the page in use.
        TAnsiSortKeys Keys;
        // Holds what Add returned for each text, in the order of the texts, so that Added[I]
        // stands for Texts[I].
        std::vector<std::uint32_t> Added;
        for (const std::string &Text : Case.Texts)
            Added.push_back(Keys.Add(Text));
        // Runs through every ordered pair, each text against itself included, so equal results and
        // both directions are covered.
        for (std::size_t I = 0; I < Case.Texts.size(); ++I)
            for (std::size_t J = 0; J < Case.Texts.size(); ++J) {
                SCOPED_TRACE(Case.Texts[I] + " against " + Case.Texts[J]);
                // The direct comparison is the reference, so texts that differ in case alone, such
                // as "alpha" and "Alpha", must also give 0 through their keys.
                const int Expected = Sign(AnsiCompareText(Case.Texts[I], Case.Texts[J]));
                EXPECT_EQ(Sign(Keys.Compare(Added[I], Added[J])), Expected);
                // The form that is handed the prefixes must agree with the one that takes just the
                // entries, also where the prefixes alone cannot decide.
                EXPECT_EQ(Sign(Keys.Compare(Added[I], Keys.PrefixOf(Added[I]), Added[J],
                                            Keys.PrefixOf(Added[J]))),
                          Expected);
            }
    }
}

TEST_F(AnsiText, ComparingNamesDoesNotAllocate)
{
    SelectCodePages({866, 1251});
    const std::string A = "\xc8\xe2\xe0\xed \xcf\xe5\xf2\xf0\xee\xe2";
    const std::string B = "\xc8\xe2\xe0\xed \xcf\xe5\xf2\xf0\xee\xe2\xe0";
    const std::string Max(255, '\xe0');
    AnsiCompareText(A, B); // the collator and the tables are made once
    // Read after the strings are built and the first comparison is done, so that neither their
    // memory nor the one-time setup is counted.
    const long Before = Allocations;
    int Sum = 0;
    // One allocation per call would raise the counter by at least 100 for each of the three
    // comparisons. They cover a text against its own prefix, one of 255 characters and one in
    // another script.
    for (int I = 0; I < 100; ++I)
        Sum += AnsiCompareText(A, B) + AnsiCompareText(Max, A) + AnsiCompareText(B, "ivan");
    EXPECT_EQ(Allocations, Before);
    // Using the sum keeps the calls from being dropped as unused, and shows that they returned
    // real results.
    EXPECT_NE(Sum, 0);
}

TEST_F(AnsiText, LongTextsCompare)
{
    SelectCodePages({437, 1252});
    // The texts differ at character 1001 alone, so a comparison that cut them short would find
    // them equal. The second check below needs that last character to be read.
    const std::string Long(1000, 'a');
    EXPECT_EQ(AnsiCompareText(Long + "b", Long + "B"), 0);
    EXPECT_LT(AnsiCompareText(Long + "a", Long + "B"), 0);
}

} // namespace
