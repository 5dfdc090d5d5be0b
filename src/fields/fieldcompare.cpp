// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/fieldcompare.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "fields/valuetext.h"
#include "platform/ansitext.h"
#include "userbase/dates.h"

namespace {

std::int16_t Sign(int Value)
{
    return static_cast<std::int16_t>((Value > 0) - (Value < 0));
}

std::int32_t ReadInt32(const unsigned char *P)
{
    std::int32_t Value;
    std::memcpy(&Value, P, sizeof Value);
    return Value;
}

std::string_view TextAt(const unsigned char *P, std::size_t Capacity)
{
    return {reinterpret_cast<const char *>(P + 1), std::min<std::size_t>(P[0], Capacity)};
}

template<std::size_t Capacity>
std::int16_t CompareTextOfCapacity(const unsigned char *A, const unsigned char *B)
{
    return Sign(AnsiCompareText(TextAt(A, Capacity), TextAt(B, Capacity)));
}

} // namespace

// Only the address is known here, so the length byte is trusted up to its 255. The loader cuts
// the converted fields to their capacities; FieldCompareFor clamps every text field.
std::int16_t CompareTextField(const unsigned char *A, const unsigned char *B)
{
    return CompareTextOfCapacity<255>(A, B);
}

std::int16_t CompareIntegerField(const unsigned char *A, const unsigned char *B)
{
    const std::int32_t X = ReadInt32(A);
    const std::int32_t Y = ReadInt32(B);
    return static_cast<std::int16_t>((X > Y) - (X < Y));
}

std::int16_t CompareDateField(const unsigned char *A, const unsigned char *B)
{
    const TDateTime X = StoredToDate(ReadInt32(A));
    const TDateTime Y = StoredToDate(ReadInt32(B));
    return static_cast<std::int16_t>(RealSign(X - Y));
}

TFieldCompare FieldCompareFor(const TFieldEntry &Entry)
{
    if (Entry.Kind != fkText)
        return FieldCompare[Entry.Kind];
    switch (TextFieldCapacity(Entry.Offset)) {
    case 8:
        return CompareTextOfCapacity<8>;
    case 15:
        return CompareTextOfCapacity<15>;
    case 35:
        return CompareTextOfCapacity<35>;
    case 36:
        return CompareTextOfCapacity<36>;
    case 50:
        return CompareTextOfCapacity<50>;
    case 80:
        return CompareTextOfCapacity<80>;
    default:
        return CompareTextField;
    }
}
