// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/codepages.h"

#include <clocale>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Four OEM pages crossed with three ANSI pages give the twelve pairs that the tests below run
// through.
const TCodePagePair AllPairs[] = {
    {437, 1250}, {437, 1251}, {437, 1252}, {850, 1250}, {850, 1251}, {850, 1252},
    {852, 1250}, {852, 1251}, {852, 1252}, {866, 1250}, {866, 1251}, {866, 1252},
};

std::string PairName(const TCodePagePair &Pair)
{
    return std::to_string(Pair.Oem) + "/" + std::to_string(Pair.Ansi);
}

class CodePages : public ::testing::Test
{
protected:
    // The selection outlives a test, so it is reset here for the next one, also after a failed
    // assertion.
    void TearDown() override { SelectCodePages({}); }
};

// Walks through the 256 OEM bytes of each pair and checks three rules: the two directions undo
// each other, a character both pages have keeps its meaning, and the remaining bytes are paired
// off in ascending order.
TEST_F(CodePages, EverySupportedPairIsAnExactPermutation)
{
    for (const TCodePagePair &Pair : AllPairs) {
        SCOPED_TRACE(PairName(Pair));
        ASSERT_TRUE(IsSupportedPair(Pair));
        SelectCodePages(Pair);
        // An unsupported pair would silently select 437/1252, and the rest of the loop would then
        // check the wrong tables.
        ASSERT_EQ(CurrentCodePages(), Pair);
        // The tables give the Unicode character of each byte. They serve as an independent measure
        // for the byte conversion, and the assertions on null come before the first access.
        const char16_t *Oem = CodePageTable(Pair.Oem);
        const char16_t *Ansi = CodePageTable(Pair.Ansi);
        ASSERT_NE(Oem, nullptr);
        ASSERT_NE(Ansi, nullptr);

        // Marks the ANSI bytes already reached. When 256 OEM bytes reach 256 different ANSI bytes,
        // none is left over and the mapping is a permutation.
        std::array<bool, 256> Hit {};
        unsigned char LastLeftover = 0;
        bool SeenLeftover = false;
        for (int B = 0; B < 256; ++B) {
            const auto C = static_cast<unsigned char>(B);
            const unsigned char A = OemToAnsiChar(C);
            EXPECT_EQ(AnsiToOemChar(A), C) << "OEM byte " << B;
            // The same loop value is now taken as an ANSI byte, which checks the opposite round
            // trip.
            EXPECT_EQ(OemToAnsiChar(AnsiToOemChar(C)), C) << "ANSI byte " << B;
            EXPECT_FALSE(Hit[A]) << "two OEM bytes on ANSI byte " << int(A);
            Hit[A] = true;
            // The lower half has to map to itself, so the question of common characters and
            // leftovers does not arise for it.
            if (B < 128) {
                EXPECT_EQ(A, C) << "ASCII and controls stay";
                continue;
            }
            bool AnsiHasIt = false;
            // Searches the whole ANSI page for the character of this OEM byte. The result decides
            // which of the two rules below applies.
            for (int X = 0; X < 256; ++X)
                AnsiHasIt = AnsiHasIt || Ansi[X] == Oem[B];
            if (AnsiHasIt) {
                EXPECT_EQ(Ansi[A], Oem[B]) << "common character of OEM byte " << B;
            } else {
                // Leftovers ascend together, onto ANSI bytes no OEM character has.
                if (SeenLeftover) {
                    // With 437/1252, for example, OEM 0x9E goes to 0x80 and the next leftover,
                    // 0xA9, to 0x81. The first leftover has nothing to be compared with, hence the
                    // flag.
                    EXPECT_GT(A, LastLeftover) << "OEM byte " << B;
                }
                LastLeftover = A;
                SeenLeftover = true;
                // The reverse condition: had the OEM page the character of this ANSI byte, the
                // byte would belong to that character and not to a leftover.
                for (int X = 0; X < 256; ++X)
                    EXPECT_NE(Oem[X], Ansi[A]) << "OEM byte " << B;
            }
        }
    }
}

TEST_F(CodePages, KnownCharacters)
{
    struct TCase
    {
        TCodePagePair Pair;
        unsigned char Oem;
        unsigned char Ansi;
        char16_t Unicode; // of the ANSI byte
    };
    // For leftovers the Unicode column does not describe the OEM character: 0xB0 in 866 is a
    // shading block, but it lands on ANSI byte 0x80, which 1251 reads as Ђ.
    const TCase Cases[] = {
        {{866, 1251}, 0x80, 0xC0, u'А'},    {{866, 1251}, 0xEF, 0xFF, u'я'},
        {{866, 1251}, 0xF0, 0xA8, u'Ё'},    {{437, 1252}, 0x81, 0xFC, u'ü'},
        {{437, 1252}, 0x98, 0xFF, u'ÿ'},    {{850, 1252}, 0x9D, 0xD8, u'Ø'},
        {{852, 1250}, 0xA5, 0xB9, u'ą'},    {{852, 1250}, 0xD8, 0xEC, u'ě'},
        {{437, 1252}, 0x9E, 0x80, u'€'}, // leftovers: ₧ takes the first free byte
        {{437, 1252}, 0xA9, 0x81, u'\x81'}, // an undefined ANSI byte is a C1 control
        {{866, 1251}, 0xB0, 0x80, u'Ђ'},    {{437, 1252}, 0x41, 0x41, u'A'},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(PairName(Case.Pair) + " OEM " + std::to_string(Case.Oem));
        SelectCodePages(Case.Pair);
        EXPECT_EQ(OemToAnsiChar(Case.Oem), Case.Ansi);
        EXPECT_EQ(AnsiToOemChar(Case.Ansi), Case.Oem);
        EXPECT_EQ(AnsiToUnicode(Case.Ansi), Case.Unicode);
        EXPECT_EQ(UnicodeToAnsi(Case.Unicode), Case.Ansi);
    }
}

TEST_F(CodePages, BuffersConvertInPlace)
{
    SelectCodePages({866, 1251});
    std::string Text = "\x88\xa2\xa0\xad \x8f\xa5\xe2\xe0\xae\xa2"; // "Иван Петров" in 866
    // Each byte is replaced by exactly one byte, so the length stays and the string's own memory
    // can be converted. Going back restores the original bytes.
    OemToAnsiBuffer(Text.data(), Text.size());
    EXPECT_EQ(Text, "\xc8\xe2\xe0\xed \xcf\xe5\xf2\xf0\xee\xe2");
    AnsiToOemBuffer(Text.data(), Text.size());
    EXPECT_EQ(Text, "\x88\xa2\xa0\xad \x8f\xa5\xe2\xe0\xae\xa2");
}

TEST_F(CodePages, UnsupportedPairFallsBackAndSelectionIsCounted)
{
    const unsigned Before = CodePagesGeneration();
    SelectCodePages({866, 1251});
    // What counts is that the number differs after a selection, so that whoever keeps data derived
    // from the pages can notice the change. The size of the step is left open.
    EXPECT_NE(CodePagesGeneration(), Before);
    // The rows are an unknown OEM page, an unknown ANSI page, and two known pages in each other's
    // place.
    for (const TCodePagePair &Bad :
         {TCodePagePair {932, 1252}, TCodePagePair {866, 1253}, TCodePagePair {1252, 437}}) {
        EXPECT_FALSE(IsSupportedPair(Bad));
        SelectCodePages(Bad);
        EXPECT_EQ(CurrentCodePages(), (TCodePagePair {437, 1252}));
        // Checks the conversion itself and not just the reported pair: 0x81 is ü in 437, and ü is
        // 0xFC in 1252.
        EXPECT_EQ(OemToAnsiChar(0x81), 0xFC);
    }
    EXPECT_EQ(CodePageTable(1253), nullptr);
}

TEST_F(CodePages, Utf16AndUtf8)
{
    SelectCodePages({866, 1251});
    const std::string Ansi = "\xcf\xf0\xe8\xe2\xe5\xf2, Bob"; // "Привет, Bob"
    EXPECT_EQ(AnsiToUtf16(Ansi), u"Привет, Bob");
    EXPECT_EQ(Utf16ToAnsi(u"Привет, Bob"), Ansi);
    EXPECT_EQ(AnsiToUtf8(Ansi), "Привет, Bob");
    EXPECT_EQ(Utf8ToAnsi("Привет, Bob"), Ansi);
    // The explicit length 3 carries the character 0 along. Unlike in the comparison of texts, it
    // does not end the conversion.
    EXPECT_EQ(AnsiToUtf16(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));

    struct TCase
    {
        const char *Name;
        std::u16string Utf16;
        std::string Utf8;
        std::string Ansi;
    };
    // A character the active page lacks becomes one question mark, however many units encode it:
    // U+1F600 takes two in UTF-16 and four in UTF-8, but gives a single "?".
    const TCase Lacking[] = {
        {"letter of another page", u"ü", "ü", "?"},
        {"CJK", u"中a", "中a", "?a"},
        {"beyond the BMP is one character", u"x\U0001F600y", "x\U0001F600y", "x?y"},
    };
    for (const TCase &Case : Lacking) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Utf16ToAnsi(Case.Utf16), Case.Ansi);
        EXPECT_EQ(Utf8ToAnsi(Case.Utf8), Case.Ansi);
    }
    // Half of a surrogate pair, at the start or at the end, becomes a question mark of its own,
    // and the letter beside it is kept.
    EXPECT_EQ(Utf16ToAnsi(std::u16string(1, char16_t(0xD800)) + u"a"), "?a");
    EXPECT_EQ(Utf16ToAnsi(u"a" + std::u16string(1, char16_t(0xDC00))), "a?");
    // 0xFF cannot occur in UTF-8, and 0xD0 opens a sequence of two bytes that the end of the text
    // cuts off. Each gives one question mark without swallowing a neighbour.
    EXPECT_EQ(Utf8ToAnsi("a\xff"
                         "b\xd0"),
              "a?b?");

    SelectCodePages({437, 1252});
    EXPECT_EQ(AnsiToUtf8("caf\xe9 \x80"), "café €");
    EXPECT_EQ(Utf8ToAnsi("café €"), "caf\xe9 \x80");
    // Every byte of the page survives the way through UTF-8 and UTF-16.
    std::string All;
    // Counts in an int, as an unsigned char would wrap to 0 before reaching 256. The character 0
    // is part of the text too.
    for (int B = 0; B < 256; ++B)
        All += static_cast<char>(B);
    for (const TCodePagePair &Pair : AllPairs) {
        SelectCodePages(Pair);
        EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(All)), All) << PairName(Pair);
        EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(All)), All) << PairName(Pair);
    }
}

TEST(CodePagesForLocale, Table)
{
    struct TCase
    {
        const char *Locale;
        TCodePagePair Pair;
    };
    // The encoding after the dot and the modifier after the @ do not change the pair. For English
    // the country matters: en_US and a bare "en" give 437, while en_GB gives 850. Languages
    // without a pair of their own here, such as Japanese or Greek, get 437/1252.
    const TCase Cases[] = {
        {"ru_RU.UTF-8", {866, 1251}}, {"uk_UA", {866, 1251}},      {"be_BY.UTF-8", {866, 1251}},
        {"bg_BG", {866, 1251}},       {"mk_MK", {866, 1251}},      {"ru", {866, 1251}},
        {"cs_CZ.UTF-8", {852, 1250}}, {"sk_SK", {852, 1250}},      {"pl_PL", {852, 1250}},
        {"hu_HU", {852, 1250}},       {"sl_SI", {852, 1250}},      {"hr_HR", {852, 1250}},
        {"ro_RO", {852, 1250}},       {"sq_AL", {852, 1250}},      {"bs_BA", {852, 1250}},
        {"en_US.UTF-8", {437, 1252}}, {"en_US", {437, 1252}},      {"en", {437, 1252}},
        {"en.UTF-8", {437, 1252}},    {"C", {437, 1252}},          {"C.UTF-8", {437, 1252}},
        {"POSIX", {437, 1252}},       {"", {437, 1252}},           {"de_DE.UTF-8", {850, 1252}},
        {"de_DE@euro", {850, 1252}},  {"fr_FR", {850, 1252}},      {"es_ES", {850, 1252}},
        {"it_IT", {850, 1252}},       {"nl_NL", {850, 1252}},      {"pt_BR", {850, 1252}},
        {"sv_SE", {850, 1252}},       {"da_DK", {850, 1252}},      {"nb_NO", {850, 1252}},
        {"nn_NO", {850, 1252}},       {"no_NO", {850, 1252}},      {"fi_FI", {850, 1252}},
        {"is_IS", {850, 1252}},       {"ca_ES", {850, 1252}},      {"eu_ES", {850, 1252}},
        {"gl_ES", {850, 1252}},       {"ga_IE", {850, 1252}},      {"en_GB.UTF-8", {850, 1252}},
        {"en_AU", {850, 1252}},       {"en_IE@euro", {850, 1252}}, {"ja_JP.UTF-8", {437, 1252}},
        {"el_GR", {437, 1252}},       {"tr_TR", {437, 1252}},      {"zh_CN", {437, 1252}},
    };
    for (const TCase &Case : Cases)
        EXPECT_EQ(CodePagesForLocale(Case.Locale), Case.Pair) << Case.Locale;
}

// The pair follows the locale the process runs under, not the names in its environment: with
// LANG naming a locale the process is not in (one not installed leaves it in C), the pair is
// C's, as the dates are.
TEST(SystemCodePagesTest, FollowsTheLocaleInEffectNotItsName)
{
    const char *Kept = std::getenv("LANG");
    // Copied, since setenv below may invalidate the pointer from getenv. The optional keeps a
    // variable that was not set apart from an empty one.
    const std::optional<std::string> Saved = Kept ? std::optional<std::string>(Kept) : std::nullopt;
    // With a null name setlocale just reports the current locale. Its string may be overwritten by
    // later calls, so it is copied before the loop.
    const std::string Previous = std::setlocale(LC_CTYPE, nullptr);
    for (const char *Name : {"ru_RU.UTF-8", "de_DE.UTF-8", "pl_PL"}) {
        setenv("LANG", Name, 1);
        // Setting "C" by name ignores the environment, so LANG and the locale in effect now
        // disagree, which is the situation under test.
        ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
        EXPECT_EQ(SystemCodePages(), (TCodePagePair {437, 1252})) << Name;
    }
    std::setlocale(LC_CTYPE, Previous.c_str());
    if (Saved)
        setenv("LANG", Saved->c_str(), 1);
    else
        unsetenv("LANG");
    // With the original locale back in effect, the answer has to match the table lookup for its
    // name.
    EXPECT_EQ(SystemCodePages(), CodePagesForLocale(std::setlocale(LC_CTYPE, nullptr)));
}

} // namespace
