// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/fieldcompare.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "fields/valuetext.h"
#include "platform/ansitext.h"
#include "platform/errors.h"
#include "userbase/dates.h"
#include "userbase/qsort.h"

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

namespace {

// The text comparisons by the capacity they cut a length byte to.
struct TTextCompare
{
    TFieldCompare Compare;
    std::size_t Capacity;
};
constexpr TTextCompare TextCompares[] = {
    {CompareTextOfCapacity<8>, 8},   {CompareTextOfCapacity<15>, 15},
    {CompareTextOfCapacity<35>, 35}, {CompareTextOfCapacity<36>, 36},
    {CompareTextOfCapacity<50>, 50}, {CompareTextOfCapacity<80>, 80},
    {CompareTextField, 255},
};

} // namespace

TFieldCompare FieldCompareFor(const TFieldEntry &Entry)
{
    if (Entry.Kind != fkText)
        return FieldCompare[Entry.Kind];
    const std::size_t Capacity = TextFieldCapacity(Entry.Offset);
    for (const TTextCompare &Text : TextCompares)
        if (Text.Capacity == Capacity)
            return Text.Compare;
    return CompareTextField;
}

namespace {

// A position of RowOrder: the user's index beside the key prepared from its sort field.
template<class TKey> struct TKeyedRow
{
    TKey Key;
    std::int16_t Row;
};

// The rows of RowOrder with MakeKey of each user's sort field; false when RowOrder does not
// hold a valid index for every user (the sort in place then fails as it always has).
template<class TKey, class TMakeKey>
bool PrepareRows(const TUsers &Users, std::vector<TKeyedRow<TKey>> &Rows, TMakeKey MakeKey)
{
    const std::int16_t Count = Users.Count();
    if (Users.RowOrder.size() < static_cast<std::size_t>(Count))
        return false;
    Rows.reserve(static_cast<std::size_t>(Count));
    for (std::int16_t K = 0; K < Count; ++K) {
        const std::int16_t Row = Users.RowOrder[static_cast<std::size_t>(K)];
        if (Row < 0 || Row >= Count)
            return false;
        const auto *Field = reinterpret_cast<const unsigned char *>(Users.Get(Row));
        Rows.push_back({MakeKey(Field + Users.SortOffset), Row});
    }
    return true;
}

// TQSort's steps over the prepared rows, with the comparison of the sort in place: the key
// comparison's sign times SortSign, in 16 bits.
template<class TKey, class TCompareKeys>
void SortRows(TUsers &Users, std::vector<TKeyedRow<TKey>> &Rows, TCompareKeys CompareKeys)
{
    const std::int16_t SortSign = Users.SortSign;
    auto Compare = [&](std::int16_t I, std::int16_t J) {
        return static_cast<std::int16_t>(CompareKeys(Rows[static_cast<std::size_t>(I)].Key,
                                                     Rows[static_cast<std::size_t>(J)].Key)
                                         * SortSign);
    };
    auto Swap = [&](std::int16_t I, std::int16_t J) {
        std::swap(Rows[static_cast<std::size_t>(I)], Rows[static_cast<std::size_t>(J)]);
    };
    QuickSortSteps(0, static_cast<std::int16_t>(Rows.size() - 1), Compare, Swap);
    for (std::size_t K = 0; K < Rows.size(); ++K)
        Users.RowOrder[K] = Rows[K].Row;
}

// Text keys: collation keys made once per user (AnsiCompareText converts both texts to
// Unicode at every comparison).
bool SortByText(TUsers &Users, std::size_t Capacity)
{
    TAnsiSortKeys Keys;
    Keys.Reserve(static_cast<std::size_t>(Users.Count()),
                 static_cast<std::size_t>(Users.Count()) * 16);
    // The keys' first bytes beside the rows settle most comparisons without reading the keys.
    struct TTextKey
    {
        TAnsiSortKeys::TPrefix Prefix;
        std::uint32_t Key;
    };
    std::vector<TKeyedRow<TTextKey>> Rows;
    if (!PrepareRows(Users, Rows, [&](const unsigned char *Field) {
            const std::uint32_t Key = Keys.Add(TextAt(Field, Capacity));
            return TTextKey {Keys.PrefixOf(Key), Key};
        }))
        return false;
    SortRows(Users, Rows, [&](const TTextKey &A, const TTextKey &B) {
        return Sign(Keys.Compare(A.Key, A.Prefix, B.Key, B.Prefix));
    });
    return true;
}

bool SortByInteger(TUsers &Users)
{
    std::vector<TKeyedRow<std::int32_t>> Rows;
    if (!PrepareRows(Users, Rows, ReadInt32))
        return false;
    SortRows(Users, Rows, [](std::int32_t X, std::int32_t Y) { return (X > Y) - (X < Y); });
    return true;
}

// Date keys: StoredToDate once per user. A stored date without a calendar day leaves the sort
// to the comparisons in place, which fail at that user exactly as before.
bool SortByDate(TUsers &Users)
{
    std::vector<TKeyedRow<TDateTime>> Rows;
    try {
        if (!PrepareRows(Users, Rows,
                         [](const unsigned char *Field) { return StoredToDate(ReadInt32(Field)); }))
            return false;
    } catch (const EConvertError &) {
        return false;
    }
    SortRows(Users, Rows, [](TDateTime X, TDateTime Y) { return RealSign(X - Y); });
    return true;
}

bool SortPrepared(TUsers &Users)
{
    if (Users.Count() <= 1)
        return true; // no comparison at all, as in place
    const TFieldCompare Compare = Users.SortCompare;
    if (Compare == CompareIntegerField)
        return SortByInteger(Users);
    if (Compare == CompareDateField)
        return SortByDate(Users);
    for (const TTextCompare &Text : TextCompares)
        if (Compare == Text.Compare)
            return SortByText(Users, Text.Capacity);
    return false;
}

[[maybe_unused]] const bool PreparedSortSet = (TUsers::SetPreparedSort(SortPrepared), true);

} // namespace
