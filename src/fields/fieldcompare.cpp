// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/fieldcompare.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fields/valuetext.h"
#include "platform/ansitext.h"
#include "platform/codepages.h"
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

// The text keys of the last sort by one text field, kept in the list between sorts. A key
// depends only on the field's bytes and the code page pair, so a user whose bytes are as kept
// takes its old key. Names are unique without regard to case, so keys seldom tie; the order of
// keys without ties is the only ascending one, which any sort finds, and a toggle or a change
// of a few users can then be answered from the last order.
struct TTextKeyMemo final : TUsers::TSortMemo
{
    std::uint16_t Offset = 0;
    std::size_t Capacity = 0;
    unsigned Generation = 0;
    TAnsiSortKeys Keys;
    std::size_t KeysMade = 0; // since Keys was new; older keys of changed users stay in it
    struct TEntry
    {
        std::uint32_t Serial = 0;
        std::uint32_t Key = 0;
        TAnsiSortKeys::TPrefix Prefix;
        std::uint32_t Text = 0; // where the field's bytes are kept in Texts
        std::uint16_t Length = 0;
        bool Reused = false; // the key came from the last sort
    };
    std::vector<TEntry> Entries; // by list index, so by rising serial
    std::string Texts;
    // The positions in Entries in ascending key order after the last sort, if no two of its
    // keys tied; empty otherwise.
    std::vector<std::int16_t> Order;
    // While a sort runs: for each position of the last sort's Entries, the user's position
    // now, or -1 where the user left or its key was made again.
    std::vector<std::int16_t> Moved;

    int Compare(std::int16_t A, std::int16_t B) const
    {
        const TEntry &Ea = Entries[static_cast<std::size_t>(A)];
        const TEntry &Eb = Entries[static_cast<std::size_t>(B)];
        return Keys.Compare(Ea.Key, Ea.Prefix, Eb.Key, Eb.Prefix);
    }
};

// The memo for a sort of Users by the text field at its SortOffset, its entries made for the
// users as they are now: kept keys where the bytes are unchanged, new ones elsewhere.
TTextKeyMemo &TextKeysFor(TUsers &Users, std::size_t Capacity)
{
    const std::int16_t Count = Users.Count();
    auto *Memo = dynamic_cast<TTextKeyMemo *>(Users.SortMemo.get());
    const bool Fits = Memo && Memo->Offset == Users.SortOffset && Memo->Capacity == Capacity
        && Memo->Generation == CodePagesGeneration();
    std::vector<TTextKeyMemo::TEntry> Old;
    std::string OldTexts;
    // Keys of changed users pile up in the store; past twice a base's worth it starts anew.
    if (!Fits || Memo->KeysMade > 2 * static_cast<std::size_t>(Count) + 1024) {
        auto Fresh = std::make_unique<TTextKeyMemo>();
        Fresh->Offset = Users.SortOffset;
        Fresh->Capacity = Capacity;
        Fresh->Generation = CodePagesGeneration();
        Fresh->Keys.Reserve(static_cast<std::size_t>(Count), static_cast<std::size_t>(Count) * 16);
        Memo = Fresh.get();
        Users.SortMemo = std::move(Fresh);
    } else {
        Old = std::move(Memo->Entries);
        OldTexts = std::move(Memo->Texts);
    }
    Memo->Moved.assign(Old.size(), -1);
    Memo->Entries.clear();
    Memo->Entries.reserve(static_cast<std::size_t>(Count));
    Memo->Texts.clear();
    std::size_t At = 0;
    for (std::int16_t I = 0; I < Count; ++I) {
        const std::uint32_t Serial = Users.HandleOf(I).Serial;
        const auto *Field
            = reinterpret_cast<const unsigned char *>(Users.Get(I)) + Users.SortOffset;
        const std::string_view Text = TextAt(Field, Capacity);
        while (At < Old.size() && Old[At].Serial < Serial)
            ++At;
        TTextKeyMemo::TEntry Entry;
        Entry.Serial = Serial;
        if (At < Old.size() && Old[At].Serial == Serial
            && std::string_view(OldTexts).substr(Old[At].Text, Old[At].Length) == Text) {
            Entry.Key = Old[At].Key;
            Entry.Prefix = Old[At].Prefix;
            Entry.Reused = true;
            Memo->Moved[At] = I;
        } else {
            Entry.Key = Memo->Keys.Add(Text);
            Entry.Prefix = Memo->Keys.PrefixOf(Entry.Key);
            ++Memo->KeysMade;
        }
        Entry.Text = static_cast<std::uint32_t>(Memo->Texts.size());
        Entry.Length = static_cast<std::uint16_t>(Text.size());
        Memo->Texts += Text;
        Memo->Entries.push_back(Entry);
    }
    return *Memo;
}

// Whether RowOrder holds every user's index once, as the fill gives it.
bool RowOrderIsPermutation(const TUsers &Users)
{
    const auto Count = static_cast<std::size_t>(Users.Count());
    if (Users.RowOrder.size() != Count)
        return false;
    std::vector<bool> Seen(Count);
    for (const std::int16_t Row : Users.RowOrder) {
        if (Row < 0 || static_cast<std::size_t>(Row) >= Count
            || Seen[static_cast<std::size_t>(Row)])
            return false;
        Seen[static_cast<std::size_t>(Row)] = true;
    }
    return true;
}

// The ascending order of every user from the memo's last order, the users whose keys are new
// sorted on their own and merged in; empty where that cannot be told without the full sort (no
// last order, many new keys, or a tie).
std::vector<std::int16_t> OrderFromLast(const TTextKeyMemo &Memo)
{
    std::vector<std::int16_t> Kept;
    std::vector<std::int16_t> Fresh;
    const std::size_t Count = Memo.Entries.size();
    if (Memo.Order.empty())
        return {};
    for (std::size_t I = 0; I < Count; ++I)
        if (!Memo.Entries[I].Reused)
            Fresh.push_back(static_cast<std::int16_t>(I));
    if (Fresh.size() > 64 + Count / 16)
        return {};
    Kept.reserve(Count);
    for (const std::int16_t Last : Memo.Order)
        if (static_cast<std::size_t>(Last) < Memo.Moved.size()
            && Memo.Moved[static_cast<std::size_t>(Last)] >= 0)
            Kept.push_back(Memo.Moved[static_cast<std::size_t>(Last)]);
    bool Tie = false;
    const auto Less = [&](std::int16_t A, std::int16_t B) {
        const int C = Memo.Compare(A, B);
        Tie = Tie || C == 0;
        return C < 0;
    };
    std::sort(Fresh.begin(), Fresh.end(), Less);
    for (std::size_t K = 1; K < Fresh.size(); ++K)
        Less(Fresh[K - 1], Fresh[K]);
    std::vector<std::int16_t> Merged;
    Merged.reserve(Count);
    std::merge(Kept.begin(), Kept.end(), Fresh.begin(), Fresh.end(), std::back_inserter(Merged),
               Less);
    // Equal keys of the two runs meet at the merge's fronts, so every tie was compared.
    if (Tie || Merged.size() != Count)
        return {};
    return Merged;
}

// Keeps the sorted RowOrder in the memo, in ascending order.
void KeepOrder(TTextKeyMemo &Memo, const TUsers &Users)
{
    Memo.Order.assign(Users.RowOrder.begin(), Users.RowOrder.end());
    if (Users.SortSign < 0)
        std::reverse(Memo.Order.begin(), Memo.Order.end());
}

// Text keys: collation keys made once per user (AnsiCompareText converts both texts to
// Unicode at every comparison), and kept for the next sort by the same field.
bool SortByText(TUsers &Users, std::size_t Capacity)
{
    if (Users.RowOrder.size() < static_cast<std::size_t>(Users.Count()))
        return false;
    for (std::size_t K = 0; K < static_cast<std::size_t>(Users.Count()); ++K)
        if (Users.RowOrder[K] < 0 || Users.RowOrder[K] >= Users.Count())
            return false;
    TTextKeyMemo &Memo = TextKeysFor(Users, Capacity);
    const bool Permutation = RowOrderIsPermutation(Users);
    if (Permutation) {
        std::vector<std::int16_t> Ascending = OrderFromLast(Memo);
        if (!Ascending.empty()) {
            if (Users.SortSign < 0)
                std::reverse(Ascending.begin(), Ascending.end());
            std::copy(Ascending.begin(), Ascending.end(), Users.RowOrder.begin());
            KeepOrder(Memo, Users);
            return true;
        }
    }
    // The keys' first bytes beside the rows settle most comparisons without reading the keys.
    struct TTextKey
    {
        TAnsiSortKeys::TPrefix Prefix;
        std::uint32_t Key;
    };
    std::vector<TKeyedRow<TTextKey>> Rows;
    Rows.reserve(static_cast<std::size_t>(Users.Count()));
    for (std::size_t K = 0; K < static_cast<std::size_t>(Users.Count()); ++K) {
        const std::int16_t Row = Users.RowOrder[K];
        const TTextKeyMemo::TEntry &Entry = Memo.Entries[static_cast<std::size_t>(Row)];
        Rows.push_back({{Entry.Prefix, Entry.Key}, Row});
    }
    const TAnsiSortKeys &Keys = Memo.Keys;
    SortRows(Users, Rows, [&](const TTextKey &A, const TTextKey &B) {
        return Sign(Keys.Compare(A.Key, A.Prefix, B.Key, B.Prefix));
    });
    // The order found is kept for the next sort where no two neighbours tie.
    Memo.Order.clear();
    bool Strict = Permutation;
    for (std::size_t K = 1; Strict && K < Rows.size(); ++K)
        Strict = Memo.Compare(Users.RowOrder[K - 1], Users.RowOrder[K]) != 0;
    if (Strict)
        KeepOrder(Memo, Users);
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
