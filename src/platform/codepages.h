// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The OEM/ANSI code page pair of the old system. Six text fields of a user record are OEM in
// the user base file and ANSI in memory; everything shown on screen is ANSI mapped to Unicode.
// All conversions are 256-entry tables, built when a pair is selected.

struct TCodePagePair
{
    int Oem = 437;
    int Ansi = 1252;
    friend bool operator==(const TCodePagePair &, const TCodePagePair &) = default;
};

// The pair the old system used for a POSIX locale name such as "ru_RU.UTF-8":
// 866/1251 Cyrillic, 852/1250 Central European, 850/1252 Western European, 437/1252 otherwise.
TCodePagePair CodePagesForLocale(std::string_view LocaleName);

// The pair for the character type locale this process runs under (setlocale's LC_CTYPE): the
// C locale until the program has set the user's, and after it when that is not installed.
TCodePagePair SystemCodePages();

// True when both pages of the pair have tables (437, 850, 852, 866; 1250, 1251, 1252).
bool IsSupportedPair(const TCodePagePair &Pair);

// Makes Pair the active pair; an unsupported pair falls back to 437/1252. Not thread-safe:
// called at start-up and by tests.
void SelectCodePages(const TCodePagePair &Pair);
TCodePagePair CurrentCodePages();
// Changes with every SelectCodePages, so that tables derived from the pair know when to rebuild.
unsigned CodePagesGeneration();

// The byte-to-Unicode table (256 entries) of one supported page, or nullptr. Bytes a page leaves
// undefined map to the C1 control of the same number, as the old system did.
const char16_t *CodePageTable(int CodePage);

// Byte conversions under the active pair. A character both pages have maps to itself;
// controls (0..31, 127) and ASCII stay as they are. The OEM characters the ANSI page lacks are
// paired, in ascending order, with the ANSI bytes that no OEM character takes (undefined bytes
// included), so that the two tables are inverse permutations: a load and a save of a record
// never change a byte.
unsigned char OemToAnsiChar(unsigned char C);
unsigned char AnsiToOemChar(unsigned char C);
void OemToAnsiBuffer(char *Data, std::size_t Size);
void AnsiToOemBuffer(char *Data, std::size_t Size);
// The two tables at once (256 entries each), for loops over many records: fetched once, they
// spare a lookup of the active pair per field. Valid until the pair changes.
const unsigned char *OemToAnsiTable();
const unsigned char *AnsiToOemTable();

// Maps every byte of Data through Table. Both tables leave ASCII as it is and most texts are
// ASCII, so only the bytes with the high bit set are looked up, eight bytes tested at once.
inline void TranslateBytes(const unsigned char *Table, char *Data, std::size_t Size)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080ull;
    std::size_t I = 0;
    for (; I + 8 <= Size; I += 8) {
        std::uint64_t Word;
        std::memcpy(&Word, Data + I, sizeof Word);
        for (std::uint64_t High = Word & HighBits; High != 0; High &= High - 1) {
            char &C = Data[I + static_cast<std::size_t>(std::countr_zero(High)) / 8];
            C = static_cast<char>(Table[static_cast<unsigned char>(C)]);
        }
    }
    for (; I < Size; ++I)
        if (Data[I] & 0x80)
            Data[I] = static_cast<char>(Table[static_cast<unsigned char>(Data[I])]);
}

// ANSI bytes to and from Unicode, for drawing and for typed text. A character the ANSI page
// lacks becomes '?'.
char16_t AnsiToUnicode(unsigned char C);
unsigned char UnicodeToAnsi(char16_t C);
std::u16string AnsiToUtf16(std::string_view Ansi);
std::string Utf16ToAnsi(std::u16string_view Text);

// The same through UTF-8, for messages and file names.
std::string AnsiToUtf8(std::string_view Ansi);
std::string Utf8ToAnsi(std::string_view Utf8);
