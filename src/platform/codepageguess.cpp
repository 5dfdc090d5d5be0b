// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/codepageguess.h"

namespace {

bool IsAsciiLetter(unsigned char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

// А..п, р..я, Ё and ё of 866.
bool IsCyrillicLetter(unsigned char C)
{
    return (C >= 0x80 && C <= 0xAF) || (C >= 0xE0 && C <= 0xF1);
}

// Ç..Ü and á..Ñ, and ß, where 437 and 850 agree.
bool IsWesternLetter(unsigned char C)
{
    return (C >= 0x80 && C <= 0x9A) || (C >= 0xA0 && C <= 0xA5) || C == 0xE1;
}

// ø Ø, the accented capitals and ã õ þ ð ý of 850, where 437 has symbols or box lines.
bool IsMultilingualLetter(unsigned char C)
{
    return C == 0x9B || C == 0x9D || (C >= 0xB5 && C <= 0xB7) || C == 0xC6 || C == 0xC7
        || (C >= 0xD0 && C <= 0xD8) || C == 0xDE || (C >= 0xE0 && C <= 0xED && C != 0xE1);
}

bool IsWordByte(unsigned char C)
{
    return IsAsciiLetter(C) || C >= 0x80;
}

} // namespace

void TCodePageGuess::Add(std::string_view OemText)
{
    std::size_t I = 0;
    while (I < OemText.size()) {
        while (I < OemText.size() && !IsWordByte(static_cast<unsigned char>(OemText[I])))
            ++I;
        const std::size_t Start = I;
        while (I < OemText.size() && IsWordByte(static_cast<unsigned char>(OemText[I])))
            ++I;
        if (I > Start)
            AddWord(OemText.substr(Start, I - Start));
    }
}

void TCodePageGuess::AddWord(std::string_view Word)
{
    long High = 0;
    long Ascii = 0;
    bool AllCyrillic = true;
    bool AllWestern = true;
    long Multilingual = 0;
    for (const char Char : Word) {
        const auto C = static_cast<unsigned char>(Char);
        if (C < 0x80) {
            ++Ascii;
            continue;
        }
        ++High;
        AllCyrillic = AllCyrillic && IsCyrillicLetter(C);
        const bool Only850 = IsMultilingualLetter(C);
        AllWestern = AllWestern && (IsWesternLetter(C) || Only850);
        Multilingual += Only850 ? 1 : 0;
    }
    if (High == 0)
        return;
    // A Cyrillic word has more letters above ASCII than in it (most have none in it); a
    // Western one at least as many ASCII letters as accented ones.
    if (AllCyrillic && High > Ascii) {
        Cyrillic_ += High;
    } else if (AllWestern && Ascii >= High) {
        Western_ += High;
        Multilingual_ += Multilingual;
    }
}

std::optional<TCodePagePair> TCodePageGuess::Result(const TCodePagePair &Locale) const
{
    if (Cyrillic_ > Western_)
        return TCodePagePair {866, 1251};
    if (Western_ == 0 || Western_ == Cyrillic_)
        return std::nullopt;
    // Accented Latin letters look alike in 437, 850 and 852: a Latin locale's pair is the
    // better guess, unless it is 437 and letters 437 lacks are seen.
    const bool Latin = TCodePagePair {852, 1250} == Locale
        || (Locale.Ansi == 1252 && (Locale.Oem == 437 || Locale.Oem == 850));
    if (Multilingual_ > 0)
        return Latin && Locale.Oem != 437 ? Locale : TCodePagePair {850, 1252};
    return Latin ? Locale : TCodePagePair {437, 1252};
}
