// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/users.h"

#include <algorithm>

#include "platform/ansitext.h"
#include "platform/errors.h"
#include "userbase/qsort.h"

namespace {

int GrowthStep(int Capacity)
{
    if (Capacity > 8)
        return 16;
    if (Capacity > 4)
        return 8;
    return 4;
}

std::string_view CutAtZero(std::string_view Text)
{
    return Text.substr(0, Text.find('\0'));
}

// Equal but for letter case, by the upper-case table of the active code pages.
bool SameUpperCase(std::string_view A, std::string_view B, const unsigned char *Upper)
{
    if (A.size() != B.size())
        return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (A[I] != B[I]
            && Upper[static_cast<unsigned char>(A[I])] != Upper[static_cast<unsigned char>(B[I])])
            return false;
    return true;
}

} // namespace

TUserNameIndex::TUserNameIndex()
    : Upper_(AnsiUpperTable())
{ }

std::uint64_t TUserNameIndex::HashOf(const TUserRecord &Record) const
{
    std::uint64_t Hash = 14695981039346656037ull; // FNV-1a
    for (const char C : TUsers::ComparedName(Record))
        Hash = (Hash ^ Upper_[static_cast<unsigned char>(C)]) * 1099511628211ull;
    Hash ^= Hash >> 32; // the slot comes from the low bits, the tag from the high ones
    return Hash * 0x9E3779B97F4A7C15ull;
}

bool TUserNameIndex::Contains(const TUserRecord &Record, std::uint64_t Hash) const
{
    if (Slots_.empty())
        return false;
    const std::string_view Name = TUsers::ComparedName(Record);
    const auto Tag = static_cast<std::uint32_t>(Hash >> 32);
    const std::size_t Mask = Slots_.size() - 1;
    for (std::size_t I = Hash & Mask; Slots_[I].Entry != 0; I = (I + 1) & Mask) {
        if (Slots_[I].Tag != Tag)
            continue;
        const std::string_view Present = TUsers::ComparedName(*Records_[Slots_[I].Entry - 1]);
        if (SameUpperCase(Present, Name, Upper_) && AnsiCompareText(Present, Name) == 0)
            return true;
    }
    return false;
}

void TUserNameIndex::Place(std::uint64_t Hash, std::uint32_t Entry)
{
    const std::size_t Mask = Slots_.size() - 1;
    std::size_t I = Hash & Mask;
    while (Slots_[I].Entry != 0)
        I = (I + 1) & Mask;
    Slots_[I] = {static_cast<std::uint32_t>(Hash >> 32), Entry};
}

void TUserNameIndex::Reserve(std::size_t Count)
{
    std::size_t Size = 16;
    while (Size < 2 * Count)
        Size *= 2;
    if (Size <= Slots_.size())
        return;
    Records_.reserve(Count);
    Hashes_.reserve(Count);
    Slots_.assign(Size, TSlot {});
    for (std::size_t I = 0; I < Records_.size(); ++I)
        Place(Hashes_[I], static_cast<std::uint32_t>(I + 1));
}

void TUserNameIndex::Insert(const TUserRecord &Record, std::uint64_t Hash)
{
    Reserve(Records_.size() + 1);
    Records_.push_back(&Record);
    Hashes_.push_back(Hash);
    Place(Hash, static_cast<std::uint32_t>(Records_.size()));
}

TUsers::~TUsers()
{
    Clear();
}

TUserRecord *TUsers::Get(std::int16_t Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(ListIndexOutOfBounds);
    return Items_[static_cast<std::size_t>(Index)].get();
}

std::int16_t TUsers::IndexOf(const TUserRecord *Record) const
{
    for (std::size_t I = 0; I < Items_.size(); ++I)
        if (Items_[I].get() == Record)
            return static_cast<std::int16_t>(I);
    return -1;
}

TUserHandle TUsers::HandleOf(std::int16_t Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(ListIndexOutOfBounds);
    return {Serials_[static_cast<std::size_t>(Index)]};
}

std::int16_t TUsers::IndexOf(TUserHandle Handle) const
{
    const auto At = std::lower_bound(Serials_.begin(), Serials_.end(), Handle.Serial);
    if (!Handle || At == Serials_.end() || *At != Handle.Serial)
        return -1;
    return static_cast<std::int16_t>(At - Serials_.begin());
}

TUserRecord *TUsers::Find(TUserHandle Handle) const
{
    const std::int16_t Index = IndexOf(Handle);
    return Index < 0 ? nullptr : Items_[static_cast<std::size_t>(Index)].get();
}

std::string_view TUsers::ComparedName(const TUserRecord &Record)
{
    // A plain loop: for names this short a call of memchr costs more than it saves.
    const std::size_t Size = Record.Name.Size();
    std::size_t N = 0;
    while (N < Size && Record.Name.Chars[N] != '\0')
        ++N;
    return {Record.Name.Chars, N};
}

bool TUsers::NameExists(std::string_view Name) const
{
    const std::string_view Wanted = CutAtZero(Name);
    const unsigned char *Upper = AnsiUpperTable();
    // AnsiCompareText is 0 only for texts whose upper-cased bytes are equal, so the collation
    // is asked only about those.
    for (const auto &Item : Items_) {
        const std::string_view Present = ComparedName(*Item);
        if (SameUpperCase(Present, Wanted, Upper) && AnsiCompareText(Present, Wanted) == 0)
            return true;
    }
    return false;
}

int TUsers::CapacityFor(int NewCount) const
{
    int Capacity = Capacity_;
    while (Capacity < NewCount) {
        Capacity += GrowthStep(Capacity);
        if (Capacity > StorageLimit)
            throw EListError(ListIndexOutOfBounds);
    }
    return Capacity;
}

void TUsers::Append(std::unique_ptr<TUserRecord> &Record)
{
    const int Capacity = CapacityFor(Count() + 1);
    // The vector grows on its own schedule; Capacity_ only models the old storage and its limit.
    Serials_.push_back(LastSerial_ + 1);
    try {
        Items_.push_back(std::move(Record));
    } catch (...) {
        Serials_.pop_back();
        throw;
    }
    ++LastSerial_;
    Capacity_ = Capacity;
}

bool TUsers::Add(std::unique_ptr<TUserRecord> &Record)
{
    if (NameExists(Record->Name.View()))
        return false;
    Append(Record);
    return true;
}

bool TUsers::AddIndexed(std::unique_ptr<TUserRecord> &Record, TUserNameIndex &Index)
{
    const std::uint64_t Hash = Index.HashOf(*Record);
    if (Index.Contains(*Record, Hash))
        return false;
    const TUserRecord &Added = *Record;
    Append(Record);
    Index.Insert(Added, Hash);
    return true;
}

std::int16_t TUsers::Remove(TUserRecord *Record)
{
    const std::int16_t Index = IndexOf(Record);
    if (Index >= 0) {
        Items_.erase(Items_.begin() + Index);
        Serials_.erase(Serials_.begin() + Index);
    }
    return Index;
}

void TUsers::Clear()
{
    Items_.clear();
    // LastSerial_ goes on counting: a handle from before never names a later record.
    Serials_.clear();
    Capacity_ = 0;
}

void TUsers::AssignFrom(const TUsers &Source)
{
    Clear();
    for (const auto &Item : Source.Items_) {
        auto Copy = std::make_unique<TUserRecord>(*Item);
        Append(Copy);
    }
}

void TUsers::TakeAllFrom(TUsers &Source)
{
    if (&Source == this)
        return;
    // Checked first, so that a refusal leaves both lists as they were.
    const int Capacity = CapacityFor(Count() + Source.Count());
    Items_.reserve(Items_.size() + Source.Items_.size());
    Serials_.reserve(Items_.size() + Source.Items_.size());
    for (auto &Item : Source.Items_) {
        Items_.push_back(std::move(Item));
        Serials_.push_back(++LastSerial_);
    }
    Capacity_ = Capacity;
    Source.Clear();
}

void TUsers::SortByField(std::int32_t Offset, TFieldCompare Compare, bool Ascending)
{
    SortCompare = Compare;
    SortOffset = static_cast<std::uint16_t>(Offset);
    SortSign = Ascending ? 1 : -1;
    TQSort Sorter;
    Sorter.OnCompare = [this](TQSort &, std::int16_t I, std::int16_t J, std::int16_t &Result) {
        UsersCompare(I, J, Result);
    };
    Sorter.OnSwap = [this](TQSort &, std::int16_t I, std::int16_t J) { UsersSwap(I, J); };
    Sorter.Sort(0, Count());
}

void TUsers::UsersCompare(std::int16_t I, std::int16_t J, std::int16_t &Result) const
{
    Result = static_cast<std::int16_t>(SortCompare(SortKeyPtr(I), SortKeyPtr(J)) * SortSign);
}

void TUsers::UsersSwap(std::int16_t I, std::int16_t J)
{
    if (I < 0 || J < 0 || static_cast<std::size_t>(I) >= RowOrder.size()
        || static_cast<std::size_t>(J) >= RowOrder.size())
        throw EListError(ListIndexOutOfBounds);
    std::swap(RowOrder[static_cast<std::size_t>(I)], RowOrder[static_cast<std::size_t>(J)]);
}

const unsigned char *TUsers::SortKeyPtr(std::int16_t K) const
{
    if (K < 0 || static_cast<std::size_t>(K) >= RowOrder.size())
        throw EListError(ListIndexOutOfBounds);
    const TUserRecord *Record = Get(RowOrder[static_cast<std::size_t>(K)]);
    return reinterpret_cast<const unsigned char *>(Record) + SortOffset;
}
