// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Upper-casing and comparison of ANSI texts under the active code page pair (codepages.h).

// The upper-case form of an ANSI character: accented and Cyrillic letters of the ANSI page
// are raised too; a character whose upper case the page lacks stays as it is.
unsigned char AnsiUpperChar(unsigned char C);
// The 256 upper-case forms at once, for loops over many texts; valid until the code page pair
// changes.
const unsigned char *AnsiUpperTable();
std::string AnsiUpperCase(std::string_view Text);

// Case-insensitive, alphabetical comparison (the collation of the system locale, letter case
// ignored): negative, 0 or positive. A character 0 ends a text. Texts that collate equal but
// differ in more than letter case are ordered by their upper-cased bytes, so 0 means "equal
// without regard to letter case" and nothing else.
int AnsiCompareText(std::string_view A, std::string_view B);
inline bool AnsiSameText(std::string_view A, std::string_view B)
{
    return AnsiCompareText(A, B) == 0;
}

// AnsiCompareText prepared once per text, for sorting many: comparing two keys gives the sign
// of AnsiCompareText of their texts, without converting the texts to Unicode and collating
// them again at every comparison. Keys are the texts' upper-cased bytes beside their collation
// keys, which compare as the collator does (ICU sort keys).
class TAnsiSortKeys
{
public:
    TAnsiSortKeys();
    // Room for Count keys of texts of Bytes characters together.
    void Reserve(std::size_t Count, std::size_t Bytes);
    // The key of Text (which a character 0 ends, as for AnsiCompareText) is made and kept; the
    // result names it for Compare. Texts of up to 255 characters.
    std::uint32_t Add(std::string_view Text);
    // Negative, 0 or positive: the sign of AnsiCompareText of the two keys' texts.
    int Compare(std::uint32_t A, std::uint32_t B) const;

    // The first bytes of a key, to hold beside it: two keys whose prefixes tell them apart are
    // compared without reading the keys themselves.
    struct TPrefix
    {
        std::uint64_t Upper = 0; // the length and the first upper-cased bytes
        std::uint64_t Collated = 0; // the first bytes of the collation key, as a number
        std::uint64_t Collated2 = 0; // the eight after them: names often share a first word
    };
    TPrefix PrefixOf(std::uint32_t Key) const;
    // Compare(A, B), from the prefixes alone where they suffice.
    int Compare(std::uint32_t A, const TPrefix &Pa, std::uint32_t B, const TPrefix &Pb) const
    {
        // Other upper-cased bytes mean other texts, which the collation keys order; collation
        // keys hold no 0 before their end, so differing first bytes order them as strcmp does.
        if (Pa.Upper != Pb.Upper) {
            if (Pa.Collated != Pb.Collated)
                return Pa.Collated < Pb.Collated ? -1 : 1;
            if (Pa.Collated2 != Pb.Collated2)
                return Pa.Collated2 < Pb.Collated2 ? -1 : 1;
        }
        return Compare(A, B);
    }

private:
    // Each key: the length of the text, its upper-cased bytes, its collation key ending in 0.
    std::string Bytes_;
    bool Collated_;
};
