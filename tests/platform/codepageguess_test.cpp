// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/codepageguess.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepagechoice.h"

namespace {

constexpr TCodePagePair Us {437, 1252};
constexpr TCodePagePair Western {850, 1252};
constexpr TCodePagePair Central {852, 1250};
constexpr TCodePagePair Cyrillic {866, 1251};

std::string Described(const std::optional<TCodePagePair> &Pair)
{
    return Pair ? CodePagesText(*Pair) : "undecided";
}

TEST(CodePageGuessTest, DecidesFromTheWordsOfTheTexts)
{
    struct TCase
    {
        const char *What;
        std::vector<std::string> Texts; // OEM bytes
        TCodePagePair Locale;
        std::optional<TCodePagePair> Expected;
    };
    const TCase Cases[] = {
        {"nothing", {}, Us, std::nullopt},
        {"ASCII only", {"John Smith", "Montreal", "pa55w0rd", ""}, Cyrillic, std::nullopt},
        // Chloé Hill, Montréal, Müller: accents at the bytes 437 and 850 share.
        {"Western, Cyrillic locale",
         {"Chlo\x82 Hill",
          "Montr\x82"
          "al",
          "M\x81ller"},
         Cyrillic,
         Us},
        {"Western, 850 locale",
         {"Chlo\x82 Hill",
          "Montr\x82"
          "al"},
         Western,
         Western},
        {"Western, 437 locale", {"Fran\x87ois"}, Us, Us},
        // Kraków in 852: ó at the byte of 437's, which the Central locale reads rightly.
        {"Latin, Central locale", {"Krak\xA2w"}, Central, Central},
        // São Paulo: ã is a letter 437 lacks.
        {"850 letter, US locale", {"S\xC6o Paulo", "Jos\x82"}, Us, Western},
        {"850 letter, Cyrillic locale", {"S\xC6o Paulo"}, Cyrillic, Western},
        {"850 letter, Central locale", {"S\xC6o Paulo"}, Central, Central},
        // Иван Петров, Москва.
        {"Cyrillic, Western locale",
         {"\x88\xA2\xA0\xAD \x8F\xA5\xE2\xE0\xAE\xA2", "\x8C\xAE\xE1\xAA\xA2\xA0"},
         Us,
         Cyrillic},
        {"Cyrillic, one short word", {"\x9F"}, Us, Cyrillic},
        // Иван with an ASCII sysop's note: the Cyrillic words still outweigh none.
        {"Cyrillic and ASCII", {"\x88\xA2\xA0\xAD", "Sysop", "Moscow"}, Western, Cyrillic},
        {"mostly Cyrillic", {"\x88\xA2\xA0\xAD \x8F\xA5\xE2\xE0\xAE\xA2", "Ren\x82"}, Us, Cyrillic},
        {"mostly Western",
         {"Chlo\x82",
          "Montr\x82"
          "al",
          "Jos\x82", "M\x81ller", "\x9F"},
         Cyrillic,
         Us},
        // Box lines and symbols are no letters of either: ╔═╗ in a comment decides nothing.
        {"box lines", {"\xC9\xCD\xBB", "\xB0\xB1\xB2"}, Us, std::nullopt},
        {"even", {"Ren\x82", "\xA4"}, Us, std::nullopt},
    };
    for (const TCase &Case : Cases) {
        TCodePageGuess Guess;
        for (const std::string &Text : Case.Texts)
            Guess.Add(Text);
        EXPECT_EQ(Described(Guess.Result(Case.Locale)), Described(Case.Expected)) << Case.What;
    }
}

TEST(CodePageChoiceTest, PairTextsRoundTripAndRejectTheUnknown)
{
    for (const TCodePagePair &Pair : KnownCodePagePairs()) {
        EXPECT_TRUE(IsSupportedPair(Pair)) << CodePagesText(Pair);
        EXPECT_EQ(ParseCodePages(CodePagesText(Pair)), Pair);
    }
    EXPECT_EQ(CodePagesText({866, 1251}), "866/1251");
    EXPECT_EQ(ParseCodePages("866/1252"), (TCodePagePair {866, 1252}));
    for (const char *Bad : {"", "866", "866/", "/1251", "866/1251x", "866 /1251", "866/9999",
                            "1251/866", "-866/1251", "866,1251"})
        EXPECT_EQ(ParseCodePages(Bad), std::nullopt) << Bad;
}

} // namespace
