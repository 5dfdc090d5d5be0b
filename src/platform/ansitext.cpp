// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/ansitext.h"

#include "platform/codepages.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/ucol.h>

namespace {

constexpr unsigned NoGeneration = ~0u;

struct TUpperTable
{
    unsigned Generation = NoGeneration;
    std::array<unsigned char, 256> Upper {};
};

const std::array<unsigned char, 256> &UpperTable()
{
    static TUpperTable Table;
    if (Table.Generation != CodePagesGeneration()) {
        for (int B = 0; B < 256; ++B) {
            const char16_t C = AnsiToUnicode(static_cast<unsigned char>(B));
            const UChar32 U = u_toupper(C);
            auto Result = static_cast<unsigned char>(B);
            if (U != C && U <= 0xFFFF) {
                const unsigned char A = UnicodeToAnsi(static_cast<char16_t>(U));
                // UnicodeToAnsi answers '?' for a missing character; only a real match counts.
                if (AnsiToUnicode(A) == U)
                    Result = A;
            }
            Table.Upper[B] = Result;
        }
        Table.Generation = CodePagesGeneration();
    }
    return Table.Upper;
}

struct TCollatorCloser
{
    void operator()(UCollator *C) const { ucol_close(C); }
};

// The collation language of the process's locale: "ru_RU.UTF-8" becomes "ru_RU"; the C and
// POSIX locales have none and take the root collation.
std::string CollationLocale()
{
    for (const char *Variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char *Value = std::getenv(Variable);
        if (!Value || !*Value)
            continue;
        const std::string_view Full(Value);
        const std::string_view Name = Full.substr(0, Full.find_first_of(".@"));
        if (Name == "C" || Name == "POSIX")
            return {};
        return std::string(Name);
    }
    return {};
}

UCollator *Collator()
{
    static std::unique_ptr<UCollator, TCollatorCloser> Instance = [] {
        UErrorCode Status = U_ZERO_ERROR;
        const std::string Locale = CollationLocale();
        UCollator *C = ucol_open(Locale.empty() ? "" : Locale.c_str(), &Status);
        if (U_FAILURE(Status)) {
            if (C)
                ucol_close(C);
            Status = U_ZERO_ERROR;
            C = ucol_open("", &Status);
            if (U_FAILURE(Status)) {
                if (C)
                    ucol_close(C);
                C = nullptr;
            }
        }
        if (C) {
            // Secondary: letter case is ignored, accents are not.
            ucol_setStrength(C, UCOL_SECONDARY);
        }
        return std::unique_ptr<UCollator, TCollatorCloser>(C);
    }();
    return Instance.get();
}

std::string_view UpToNul(std::string_view Text)
{
    return Text.substr(0, std::min(Text.find('\0'), Text.size()));
}

// Compares the upper-cased bytes; this orders ties and is the fallback without a collator.
int CompareUpper(std::string_view A, std::string_view B,
                 const std::array<unsigned char, 256> &Upper)
{
    const std::size_t N = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < N; ++I) {
        const int Ca = Upper[static_cast<unsigned char>(A[I])];
        const int Cb = Upper[static_cast<unsigned char>(B[I])];
        if (Ca != Cb)
            return Ca - Cb;
    }
    return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

// UTF-16 of an ANSI text in a caller's buffer; names and INI values fit the stack buffer, and
// only longer texts take the heap.
class TUtf16Text
{
public:
    explicit TUtf16Text(std::string_view Ansi)
        : Size_(Ansi.size())
    {
        char16_t *Out = Stack_;
        if (Size_ > sizeof Stack_ / sizeof Stack_[0]) {
            Heap_.resize(Size_);
            Out = Heap_.data();
        }
        for (std::size_t I = 0; I < Size_; ++I)
            Out[I] = AnsiToUnicode(static_cast<unsigned char>(Ansi[I]));
        Data_ = Out;
    }
    const UChar *Data() const { return Data_; }
    int32_t Size() const { return static_cast<int32_t>(Size_); }

private:
    std::size_t Size_;
    const char16_t *Data_ = nullptr;
    char16_t Stack_[256];
    std::vector<char16_t> Heap_;
};

} // namespace

unsigned char AnsiUpperChar(unsigned char C)
{
    return UpperTable()[C];
}

const unsigned char *AnsiUpperTable()
{
    return UpperTable().data();
}

std::string AnsiUpperCase(std::string_view Text)
{
    const auto &Upper = UpperTable();
    std::string Out(Text);
    for (char &C : Out)
        C = static_cast<char>(Upper[static_cast<unsigned char>(C)]);
    return Out;
}

int AnsiCompareText(std::string_view A, std::string_view B)
{
    A = UpToNul(A);
    B = UpToNul(B);
    const auto &Upper = UpperTable();
    const int Bytes = CompareUpper(A, B, Upper);
    // Texts equal but for letter case are equal; no collation needed.
    if (Bytes == 0)
        return 0;
    UCollator *C = Collator();
    if (!C)
        return Bytes;
    const TUtf16Text Ua(A);
    const TUtf16Text Ub(B);
    switch (ucol_strcoll(C, Ua.Data(), Ua.Size(), Ub.Data(), Ub.Size())) {
    case UCOL_LESS:
        return -1;
    case UCOL_GREATER:
        return 1;
    default:
        return Bytes < 0 ? -1 : 1;
    }
}

TAnsiSortKeys::TAnsiSortKeys()
    : Collated_(Collator() != nullptr)
{ }

void TAnsiSortKeys::Reserve(std::size_t Count, std::size_t Bytes)
{
    // A collation key takes about two bytes a character at this strength.
    Bytes_.reserve(Count * 4 + Bytes * 4);
}

std::uint32_t TAnsiSortKeys::Add(std::string_view Text)
{
    Text = UpToNul(Text).substr(0, 255);
    const auto Start = static_cast<std::uint32_t>(Bytes_.size());
    const auto &Upper = UpperTable();
    Bytes_ += static_cast<char>(Text.size());
    for (const char C : Text)
        Bytes_ += static_cast<char>(Upper[static_cast<unsigned char>(C)]);
    if (!Collated_) {
        Bytes_ += '\0';
        return Start;
    }
    const TUtf16Text Unicode(Text);
    const std::size_t At = Bytes_.size();
    std::size_t Room = 4 * Text.size() + 16;
    for (;;) {
        Bytes_.resize(At + Room);
        const int32_t Needed = ucol_getSortKey(Collator(), Unicode.Data(), Unicode.Size(),
                                               reinterpret_cast<uint8_t *>(Bytes_.data() + At),
                                               static_cast<int32_t>(Room));
        if (Needed > 0 && static_cast<std::size_t>(Needed) <= Room) {
            Bytes_.resize(At + static_cast<std::size_t>(Needed)); // the key's 0 included
            return Start;
        }
        Room = Needed > 0 ? static_cast<std::size_t>(Needed) : 2 * Room;
    }
}

namespace {

// Up to eight bytes from P, as far as End, the first the most significant.
std::uint64_t BigEndianPrefix(const unsigned char *P, const unsigned char *End)
{
    std::uint64_t Value = 0;
    for (int I = 0; I < 8; ++I)
        Value = Value << 8 | (P + I < End ? P[I] : 0);
    return Value;
}

} // namespace

TAnsiSortKeys::TPrefix TAnsiSortKeys::PrefixOf(std::uint32_t Key) const
{
    const auto *K = reinterpret_cast<const unsigned char *>(Bytes_.data()) + Key;
    const std::size_t Length = K[0];
    TPrefix Prefix;
    Prefix.Upper = BigEndianPrefix(K, K + 1 + Length);
    // Without a collator the texts are ordered by their bytes alone: no prefix tells them apart.
    if (Collated_) {
        const unsigned char *Collation = K + 1 + Length;
        const auto *End = reinterpret_cast<const unsigned char *>(Bytes_.data() + Bytes_.size());
        const auto *Nul = static_cast<const unsigned char *>(
            std::memchr(Collation, 0, static_cast<std::size_t>(End - Collation)));
        const unsigned char *KeyEnd = Nul != nullptr ? Nul : End;
        Prefix.Collated = BigEndianPrefix(Collation, KeyEnd);
        Prefix.Collated2 = BigEndianPrefix(std::min(Collation + 8, KeyEnd), KeyEnd);
    }
    return Prefix;
}

int TAnsiSortKeys::Compare(std::uint32_t A, std::uint32_t B) const
{
    const auto *Ka = reinterpret_cast<const unsigned char *>(Bytes_.data()) + A;
    const auto *Kb = reinterpret_cast<const unsigned char *>(Bytes_.data()) + B;
    const std::size_t La = Ka[0];
    const std::size_t Lb = Kb[0];
    // The upper-cased bytes first, as AnsiCompareText: equal means equal.
    int Bytes = std::memcmp(Ka + 1, Kb + 1, std::min(La, Lb));
    if (Bytes == 0)
        Bytes = La < Lb ? -1 : La > Lb ? 1 : 0;
    if (Bytes == 0 || !Collated_)
        return Bytes;
    const int Collated = std::strcmp(reinterpret_cast<const char *>(Ka + 1 + La),
                                     reinterpret_cast<const char *>(Kb + 1 + Lb));
    return Collated != 0 ? Collated : Bytes;
}
