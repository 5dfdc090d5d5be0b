// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/codepages.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <memory>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

// Keeps one set of conversion tables for the active code page pair and answers every byte, UTF-16
// and UTF-8 conversion from it. Active creates the set with the default pair on first use, and
// SelectCodePages has Build refill the same object in place, then raises Generation. Pointers to
// the byte tables therefore stay put, but what they show changes with the pair. The locale
// functions only propose a pair; they do not select it.
struct TActiveTables
{
    TCodePagePair Pair;
    const char16_t *Ansi = nullptr;
    std::array<unsigned char, 256> OemToAnsi {};
    std::array<unsigned char, 256> AnsiToOem {};
    // Unicode to ANSI for the whole BMP: 64 KiB buys a lookup without a search.
    std::unique_ptr<unsigned char[]> UnicodeToAnsi;
};

// Counts selections, not different pairs: selecting the same pair again raises it too.
unsigned Generation = 0;

// Both pages must have tables, since the pointers from CodePageTable are used unchecked;
// SelectCodePages replaces an unsupported pair before calling.
void Build(TActiveTables &Tables, const TCodePagePair &Pair)
{
    const char16_t *Oem = CodePageTable(Pair.Oem);
    const char16_t *Ansi = CodePageTable(Pair.Ansi);
    Tables.Pair = Pair;
    Tables.Ansi = Ansi;

    if (!Tables.UnicodeToAnsi)
        Tables.UnicodeToAnsi = std::make_unique<unsigned char[]>(0x10000);
    // The fill comes first and also wipes the previous pair's entries; the loop then overwrites
    // just the characters the new page has.
    std::memset(Tables.UnicodeToAnsi.get(), '?', 0x10000);
    for (int B = 0; B < 256; ++B)
        Tables.UnicodeToAnsi[Ansi[B]] = static_cast<unsigned char>(B);

    // Common characters first; the rest are paired in ascending order so that the two tables
    // stay inverse permutations.
    std::array<bool, 256> OemTaken {};
    std::array<bool, 256> AnsiTaken {};
    for (int O = 0; O < 256; ++O) {
        const unsigned char A = Tables.UnicodeToAnsi[Oem[O]];
        // A lookup that yields '?' may mean a real question mark or a missing character. Mapping
        // the byte back tells them apart: a box-drawing character gives '?', whose Unicode value
        // differs from it, so it stays untaken.
        if (Ansi[A] == Oem[O]) {
            Tables.OemToAnsi[O] = A;
            Tables.AnsiToOem[A] = static_cast<unsigned char>(O);
            OemTaken[O] = true;
            AnsiTaken[A] = true;
        }
    }
    // A never moves back, which gives the ascending order. Each match above took one byte on both
    // sides, so as many ANSI bytes as OEM bytes are left and the search finds a free one. For
    // 866/1251 the first OEM byte left is 0xB0, a shade block, and the first free ANSI byte is
    // 0x80, so these two are paired.
    int A = 0;
    for (int O = 0; O < 256; ++O) {
        if (OemTaken[O])
            continue;
        while (AnsiTaken[A])
            ++A;
        Tables.OemToAnsi[O] = static_cast<unsigned char>(A);
        Tables.AnsiToOem[A] = static_cast<unsigned char>(O);
        AnsiTaken[A] = true;
    }
}

// Building on first use lets conversions work before any pair is selected, under the default
// 437/1252.
TActiveTables &Active()
{
    static TActiveTables Tables = [] {
        TActiveTables T;
        Build(T, TCodePagePair {});
        return T;
    }();
    return Tables;
}

bool IsOemPage(int Page)
{
    return Page == 437 || Page == 850 || Page == 852 || Page == 866;
}

bool IsAnsiPage(int Page)
{
    return Page == 1250 || Page == 1251 || Page == 1252;
}

char AsciiLower(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

template<std::size_t N> bool IsOneOf(std::string_view Word, const std::string_view (&List)[N])
{
    return std::find(std::begin(List), std::end(List), Word) != std::end(List);
}

void AppendUtf8(std::string &Out, char16_t C)
{
    char Bytes[U8_MAX_LENGTH];
    int Length = 0;
    // The macro does not check for room, so the buffer has ICU's maximum length for one character.
    // One UTF-16 unit is a whole character here because page tables hold no surrogates.
    U8_APPEND_UNSAFE(Bytes, Length, C);
    Out.append(Bytes, static_cast<std::size_t>(Length));
}

} // namespace

TCodePagePair CodePagesForLocale(std::string_view LocaleName)
{
    // "ll_TT.codeset@modifier": only the language and the territory matter.
    const std::size_t End = LocaleName.find_first_of(".@");
    const std::string_view Name = LocaleName.substr(0, End);
    const std::size_t Underscore = Name.find('_');
    // Without an underscore find gives npos, and substr then takes the whole name. "de_AT.UTF-8"
    // is cut to "de_AT", then to "de", and gets 850/1252; "C" matches no list and ends at
    // 437/1252.
    std::string Language(Name.substr(0, Underscore));
    std::transform(Language.begin(), Language.end(), Language.begin(), AsciiLower);
    const std::string_view Territory
        = Underscore == std::string_view::npos ? std::string_view() : Name.substr(Underscore + 1);

    static constexpr std::string_view Cyrillic[] = {"ru", "uk", "be", "bg", "mk"};
    static constexpr std::string_view Central[]
        = {"cs", "sk", "pl", "hu", "sl", "hr", "ro", "sq", "bs"};
    static constexpr std::string_view Western[]
        = {"de", "fr", "es", "it", "nl", "pt", "sv", "da", "nb",
           "nn", "no", "fi", "is", "ca", "eu", "gl", "ga"};
    if (IsOneOf(Language, Cyrillic))
        return {866, 1251};
    if (IsOneOf(Language, Central))
        return {852, 1250};
    if (IsOneOf(Language, Western))
        return {850, 1252};
    // English outside the United States took the multilingual OEM page.
    if (Language == "en" && !Territory.empty() && Territory != "US")
        return {850, 1252};
    return {437, 1252};
}

TCodePagePair SystemCodePages()
{
    // The locale in effect, not the one the environment names: a name whose locale is not
    // installed leaves the process in C, and its dates and letters with it.
    const char *Name = std::setlocale(LC_CTYPE, nullptr);
    return CodePagesForLocale(Name ? Name : "");
}

bool IsSupportedPair(const TCodePagePair &Pair)
{
    return IsOemPage(Pair.Oem) && IsAnsiPage(Pair.Ansi);
}

void SelectCodePages(const TCodePagePair &Pair)
{
    // Build runs before the count is raised, so a changed count means the new tables are already
    // in place.
    Build(Active(), IsSupportedPair(Pair) ? Pair : TCodePagePair {});
    ++Generation;
}

TCodePagePair CurrentCodePages()
{
    return Active().Pair;
}

unsigned CodePagesGeneration()
{
    return Generation;
}

unsigned char OemToAnsiChar(unsigned char C)
{
    return Active().OemToAnsi[C];
}

unsigned char AnsiToOemChar(unsigned char C)
{
    return Active().AnsiToOem[C];
}

void OemToAnsiBuffer(char *Data, std::size_t Size)
{
    TranslateBytes(Active().OemToAnsi.data(), Data, Size);
}

void AnsiToOemBuffer(char *Data, std::size_t Size)
{
    TranslateBytes(Active().AnsiToOem.data(), Data, Size);
}

const unsigned char *OemToAnsiTable()
{
    return Active().OemToAnsi.data();
}

const unsigned char *AnsiToOemTable()
{
    return Active().AnsiToOem.data();
}

char16_t AnsiToUnicode(unsigned char C)
{
    return Active().Ansi[C];
}

unsigned char UnicodeToAnsi(char16_t C)
{
    return Active().UnicodeToAnsi[C];
}

std::u16string AnsiToUtf16(std::string_view Ansi)
{
    const char16_t *Table = Active().Ansi;
    std::u16string Out(Ansi.size(), u'\0');
    for (std::size_t I = 0; I < Ansi.size(); ++I)
        Out[I] = Table[static_cast<unsigned char>(Ansi[I])];
    return Out;
}

std::string Utf16ToAnsi(std::u16string_view Text)
{
    const unsigned char *Table = Active().UnicodeToAnsi.get();
    std::string Out;
    Out.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char16_t C = Text[I];
        // The length is tested before the next unit is read, so a lead surrogate ending the text
        // falls to the branch below.
        if (U16_IS_LEAD(C) && I + 1 < Text.size() && U16_IS_TRAIL(Text[I + 1])) {
            // A character beyond the BMP is one character the page lacks.
            Out += '?';
            // Skips the trail unit as well, so U+1F600, stored as D83D DE00, gives one '?' and not
            // two.
            ++I;
        } else if (U16_IS_SURROGATE(C)) {
            Out += '?';
        } else {
            Out += static_cast<char>(Table[C]);
        }
    }
    return Out;
}

std::string AnsiToUtf8(std::string_view Ansi)
{
    const char16_t *Table = Active().Ansi;
    std::string Out;
    Out.reserve(Ansi.size());
    for (const char C : Ansi)
        AppendUtf8(Out, Table[static_cast<unsigned char>(C)]);
    return Out;
}

std::string Utf8ToAnsi(std::string_view Utf8)
{
    const unsigned char *Table = Active().UnicodeToAnsi.get();
    std::string Out;
    Out.reserve(Utf8.size());
    const auto *Bytes = reinterpret_cast<const std::uint8_t *>(Utf8.data());
    // U8_NEXT is used with signed 32-bit positions, so the length is brought to the type of I.
    const auto Length = static_cast<std::int32_t>(Utf8.size());
    std::int32_t I = 0;
    while (I < Length) {
        UChar32 C;
        U8_NEXT(Bytes, I, Length, C);
        // Malformed sequences and characters beyond the BMP have no ANSI byte.
        Out += C < 0 || C > 0xFFFF ? '?' : static_cast<char>(Table[C]);
    }
    return Out;
}
