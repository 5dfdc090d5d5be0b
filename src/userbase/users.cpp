// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/users.h"

#include <algorithm>

#include "platform/ansitext.h"
#include "platform/errors.h"
#include "userbase/qsort.h"

#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include <sys/mman.h>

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

// The mask of a word's first Count bytes, Count at most 8, without a branch.
std::uint64_t FirstBytes(std::size_t Count)
{
    static constexpr std::uint64_t Masks[9] = {0,
                                               0xFFull,
                                               0xFFFFull,
                                               0xFFFFFFull,
                                               0xFFFFFFFFull,
                                               0xFFFFFFFFFFull,
                                               0xFFFFFFFFFFFFull,
                                               0xFFFFFFFFFFFFFFull,
                                               ~0ull};
    return Masks[std::min<std::size_t>(Count, 8)];
}

} // namespace

TUserNameIndex::TUserNameIndex()
    : Upper_(AnsiUpperTable())
{
    for (int C = 0; C < 0x80; ++C)
        if (Upper_[C] != (C >= 'a' && C <= 'z' ? C - 'a' + 'A' : C))
            AsciiUpper_ = false;
}

std::uint64_t TUserNameIndex::HashOf(const TUserRecord &Record) const
{
    // Forty bytes from the name's first character: its 36 and four of the next field, inside
    // the record. Lengths vary from name to name, so the work is the same for every name and
    // almost without branches: a branch on the length would be mispredicted at every record.
    constexpr std::size_t Words = 5;
    static_assert(offsetof(TUserRecord, Name) + 1 + 8 * Words <= UserRecordSize);
    constexpr std::uint64_t Ones = 0x0101010101010101ull;
    constexpr std::uint64_t HighBits = 0x8080808080808080ull;
    std::uint64_t W[Words];
    std::memcpy(W, Record.Name.Chars, sizeof W);

    // The compared name ends at its length or at a character 0: the first zero byte once the
    // bytes past the length are cleared.
    const std::size_t Length = Record.Name.Size();
    std::size_t N = 8 * Words;
    for (std::size_t K = Words; K-- > 0;) {
        W[K] &= FirstBytes(Length - std::min(Length, 8 * K));
        const std::uint64_t Zeros = (W[K] - Ones) & ~W[K] & HighBits; // exact up to the first
        N = Zeros != 0 ? 8 * K + static_cast<std::size_t>(std::countr_zero(Zeros)) / 8 : N;
    }
    std::uint64_t High = 0;
    for (std::size_t K = 0; K < Words; ++K) {
        W[K] &= FirstBytes(N - std::min(N, 8 * K));
        High |= W[K] & HighBits;
    }

    // Upper case: ASCII letters a word at a time, other characters through the table.
    if (High == 0 && AsciiUpper_) {
        for (std::uint64_t &Word : W) {
            const std::uint64_t FromA = Word + 0x1F1F1F1F1F1F1F1Full; // high bit: 'a' or above
            const std::uint64_t PastZ = Word + 0x0505050505050505ull; // high bit: above 'z'
            Word ^= (FromA & ~PastZ & HighBits) >> 2;
        }
    } else {
        unsigned char Bytes[sizeof W];
        std::memcpy(Bytes, W, sizeof W);
        for (std::size_t I = 0; I < N; ++I)
            Bytes[I] = Upper_[Bytes[I]];
        std::memcpy(W, Bytes, sizeof W);
    }

    // Independent products, so that the words need not wait for one another.
    std::uint64_t Hash = N * 0x9E3779B97F4A7C15ull + W[0] * 0xBF58476D1CE4E5B9ull
        + W[1] * 0x94D049BB133111EBull + W[2] * 0xD6E8FEB86659FD93ull + W[3] * 0xA0761D6478BD642Full
        + W[4] * 0xE7037ED1A0B428DBull;
    Hash ^= Hash >> 31;
    Hash *= 0x8EBC6AF09C88C6E3ull;
    return Hash ^ (Hash >> 32); // the slot comes from the low bits, the tag from the high ones
}

void TUserNameIndex::Prefetch(std::uint64_t Hash) const
{
    if (!Slots_.empty())
        __builtin_prefetch(&Slots_[Hash & (Slots_.size() - 1)]);
}

TUserNameIndex::TPlace TUserNameIndex::Find(const TUserRecord &Record) const
{
    return Find(Record, HashOf(Record));
}

TUserNameIndex::TPlace TUserNameIndex::Find(const TUserRecord &Record, std::uint64_t Hash) const
{
    TPlace Place {Hash, 0, false};
    if (Slots_.empty())
        return Place;
    const std::uint16_t Tag = TagOf(Hash);
    const std::size_t Mask = Slots_.size() - 1;
    std::size_t I = Hash & Mask;
    for (; Slots_[I].Entry != 0; I = (I + 1) & Mask) {
        if (Slots_[I].Tag != Tag)
            continue;
        const std::string_view Name = TUsers::ComparedName(Record);
        const std::string_view Present = TUsers::ComparedName(*Records_[Slots_[I].Entry - 1u]);
        if (SameUpperCase(Present, Name, Upper_) && AnsiCompareText(Present, Name) == 0) {
            Place.Found = true;
            break;
        }
    }
    Place.Slot = I;
    return Place;
}

std::size_t TUserNameIndex::FreeSlot(std::uint64_t Hash) const
{
    const std::size_t Mask = Slots_.size() - 1;
    std::size_t I = Hash & Mask;
    while (Slots_[I].Entry != 0)
        I = (I + 1) & Mask;
    return I;
}

void TUserNameIndex::Reserve(std::size_t Count)
{
    Count = std::min(Count, MostEntries);
    std::size_t Size = 16;
    while (Size < 2 * Count)
        Size *= 2;
    if (Size <= Slots_.size())
        return;
    Records_.reserve(Count);
    Slots_.assign(Size, TSlot {});
    for (std::size_t I = 0; I < Records_.size(); ++I) {
        const std::uint64_t Hash = HashOf(*Records_[I]);
        Slots_[FreeSlot(Hash)] = {TagOf(Hash), static_cast<std::uint16_t>(I + 1)};
    }
}

void TUserNameIndex::Insert(const TUserRecord &Record, const TPlace &Place)
{
    // A list refuses a record long before; an index past its entries would name wrong ones.
    static_assert(TUsers::StorageLimit < MostEntries);
    if (Records_.size() >= MostEntries)
        throw EListError(ListIndexOutOfBounds);
    std::size_t Slot = Place.Slot;
    if (2 * (Records_.size() + 1) > Slots_.size()) {
        // Doubling keeps a reader that did not know its count linear.
        Reserve(std::max<std::size_t>(2 * Records_.size(), Records_.size() + 1));
        Slot = FreeSlot(Place.Hash);
    }
    Records_.push_back(&Record);
    Slots_[Slot] = {TagOf(Place.Hash), static_cast<std::uint16_t>(Records_.size())};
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
    return std::ranges::any_of(Items_, [&](const auto &Item) {
        const std::string_view Present = ComparedName(*Item);
        return SameUpperCase(Present, Wanted, Upper) && AnsiCompareText(Present, Wanted) == 0;
    });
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

void TUsers::Append(TUserRecord *Record, bool Owned)
{
    const int Capacity = CapacityFor(Count() + 1);
    // The vector grows on its own schedule; Capacity_ only models the old storage and its limit.
    if (Items_.size() == Items_.capacity())
        Items_.reserve(std::max<std::size_t>(16, 2 * Items_.size()));
    if (Serials_.size() == Serials_.capacity())
        Serials_.reserve(std::max<std::size_t>(16, 2 * Serials_.size()));
    // Neither can throw with the room reserved.
    Items_.emplace_back(Record, TRelease {Owned});
    Serials_.push_back(++LastSerial_);
    Capacity_ = Capacity;
}

bool TUsers::Add(std::unique_ptr<TUserRecord> &Record)
{
    if (NameExists(Record->Name.View()))
        return false;
    Append(Record.get(), true);
    static_cast<void>(Record.release()); // the list holds it now
    return true;
}

bool TUsers::Insert(std::int16_t Index, std::unique_ptr<TUserRecord> &Record, TUserHandle Former)
{
    if (Index < 0 || Index > Count())
        throw EListError(ListIndexOutOfBounds);
    if (NameExists(Record->Name.View()))
        return false;
    const auto At = static_cast<std::size_t>(Index);
    const bool FormerFits = Former && Former.Serial <= LastSerial_
        && (At == 0 || Serials_[At - 1] < Former.Serial)
        && (At == Serials_.size() || Former.Serial < Serials_[At]);
    const int Capacity = CapacityFor(Count() + 1);
    if (Items_.size() == Items_.capacity())
        Items_.reserve(std::max<std::size_t>(16, 2 * Items_.size()));
    if (Serials_.size() == Serials_.capacity())
        Serials_.reserve(std::max<std::size_t>(16, 2 * Serials_.size()));
    // Neither insert can throw with the room reserved.
    Items_.insert(Items_.begin() + Index, TItem(Record.release(), TRelease {true}));
    if (FormerFits) {
        Serials_.insert(Serials_.begin() + Index, Former.Serial);
    } else {
        // The serials must keep rising along the list.
        Serials_.insert(Serials_.begin() + Index, 0);
        for (std::size_t I = At; I < Serials_.size(); ++I)
            Serials_[I] = ++LastSerial_;
    }
    Capacity_ = Capacity;
    return true;
}

bool TUsers::AddIndexed(std::unique_ptr<TUserRecord> &Record, TUserNameIndex &Index)
{
    const TUserNameIndex::TPlace Place = Index.Find(*Record);
    if (Place.Found)
        return false;
    Append(Record.get(), true);
    Index.Insert(*Record.release(), Place);
    return true;
}

void TUsers::AddIndexed(TUserRecord *Records, std::size_t Count, TUserNameIndex &Index)
{
    // The hashes of a few records first, with their slots fetched ahead: the slot table is
    // out of the cache by the time a record's turn comes.
    constexpr std::size_t Ahead = 16;
    std::uint64_t Hashes[Ahead];
    for (std::size_t Start = 0; Start < Count; Start += Ahead) {
        const std::size_t End = std::min(Count, Start + Ahead);
        for (std::size_t I = Start; I < End; ++I) {
            Hashes[I - Start] = Index.HashOf(Records[I]);
            Index.Prefetch(Hashes[I - Start]);
        }
        for (std::size_t I = Start; I < End; ++I) {
            const TUserNameIndex::TPlace Place = Index.Find(Records[I], Hashes[I - Start]);
            if (Place.Found)
                continue;
            Append(&Records[I], false);
            Index.Insert(Records[I], Place);
        }
    }
}

void TUsers::TBlockRelease::operator()(TUserRecord *Records) const
{
    std::free(Records);
}

TUsers::TBlock TUsers::AllocateBlock(std::size_t Count)
{
    static_assert(std::is_trivially_default_constructible_v<
                      TUserRecord> && std::is_trivially_destructible_v<TUserRecord>);
    // A fresh block of a whole base is 10 MB that the kernel maps page by page as the read
    // first writes it: 2,500 faults of 4 KB, which cost a start-up more than the read itself.
    // In huge pages of 2 MB, where the kernel has them, the same memory takes a few faults.
    constexpr std::size_t HugePage = std::size_t {2} << 20;
    const std::size_t Bytes = std::max<std::size_t>(Count, 1) * sizeof(TUserRecord);
    void *Memory = nullptr;
    if (Bytes >= HugePage) {
        const std::size_t Rounded = (Bytes + HugePage - 1) / HugePage * HugePage;
        Memory = std::aligned_alloc(HugePage, Rounded);
        // Only the huge pages the records fill: the kernel clears a huge page whole at its
        // first touch, and the last, partly used one would cost up to 2 MB of clearing more.
        if (Memory)
            madvise(Memory, Bytes / HugePage * HugePage, MADV_HUGEPAGE); // a hint only
    } else {
        Memory = std::malloc(Bytes);
    }
    if (!Memory)
        throw std::bad_alloc();
    return {std::unique_ptr<TUserRecord[], TBlockRelease>(static_cast<TUserRecord *>(Memory)),
            Count};
}

TUserRecord *TUsers::NewBlock(std::size_t Count)
{
    TBlock Block;
    if (Spare_.Records && Spare_.Count >= Count)
        Block = std::move(Spare_);
    else
        Block = AllocateBlock(Count);
    Spare_ = {};
    Blocks_.push_back(std::move(Block));
    return Blocks_.back().Records.get();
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

void TUsers::RemoveAt(std::span<const std::int16_t> Indexes)
{
    for (std::size_t K = 0; K < Indexes.size(); ++K)
        if (Indexes[K] < 0 || Indexes[K] >= Count() || (K > 0 && Indexes[K] <= Indexes[K - 1]))
            throw EListError(ListIndexOutOfBounds);
    std::size_t Kept = 0;
    std::size_t Next = 0;
    for (std::size_t I = 0; I < Items_.size(); ++I) {
        if (Next < Indexes.size() && static_cast<std::size_t>(Indexes[Next]) == I) {
            ++Next;
            continue;
        }
        if (Kept != I) {
            Items_[Kept] = std::move(Items_[I]);
            Serials_[Kept] = Serials_[I];
        }
        ++Kept;
    }
    Items_.resize(Kept);
    Serials_.resize(Kept);
}

bool TUsers::InsertAt(std::span<const std::int16_t> Indexes, std::span<const TUserRecord> Records,
                      std::span<const TUserHandle> Formers)
{
    if (Indexes.size() != Records.size() || (!Formers.empty() && Formers.size() != Records.size()))
        throw EListError(ListIndexOutOfBounds);
    const std::size_t NewCount = Items_.size() + Records.size();
    for (std::size_t K = 0; K < Indexes.size(); ++K)
        if (Indexes[K] < 0 || static_cast<std::size_t>(Indexes[K]) >= NewCount
            || (K > 0 && Indexes[K] <= Indexes[K - 1]))
            throw EListError(ListIndexOutOfBounds);
    if (NewCount > static_cast<std::size_t>(StorageLimit))
        throw EListError(ListIndexOutOfBounds);
    const int Capacity = CapacityFor(static_cast<int>(NewCount));

    // One index for the whole check instead of a scan of the list for every record.
    TUserNameIndex Names;
    Names.Reserve(NewCount);
    for (const TItem &Item : Items_) {
        const TUserNameIndex::TPlace Place = Names.Find(*Item);
        if (!Place.Found)
            Names.Insert(*Item, Place);
    }
    for (const TUserRecord &Record : Records) {
        const TUserNameIndex::TPlace Place = Names.Find(Record);
        if (Place.Found)
            return false;
        Names.Insert(Record, Place);
    }

    // Everything that can fail comes before the first item moves.
    std::vector<TItem> Merged;
    Merged.reserve(std::max<std::size_t>(NewCount, Items_.capacity()));
    std::vector<std::uint32_t> MergedSerials;
    MergedSerials.reserve(std::max<std::size_t>(NewCount, Serials_.capacity()));
    std::vector<std::unique_ptr<TUserRecord>> Copies;
    Copies.reserve(Records.size());
    for (const TUserRecord &Record : Records)
        Copies.push_back(std::make_unique<TUserRecord>(Record));

    std::size_t Old = 0;
    std::size_t New = 0;
    bool Renumber = false; // from the first record whose former handle does not fit on
    for (std::size_t At = 0; At < NewCount; ++At) {
        const std::uint32_t Previous = MergedSerials.empty() ? 0 : MergedSerials.back();
        if (New < Indexes.size() && static_cast<std::size_t>(Indexes[New]) == At) {
            const std::uint32_t Former = Formers.empty() ? 0 : Formers[New].Serial;
            const std::uint32_t Following = Old < Serials_.size() ? Serials_[Old] : LastSerial_ + 1;
            Renumber = Renumber || Former == 0 || Former <= Previous || Former >= Following;
            Merged.emplace_back(Copies[New].release(), TRelease {true});
            MergedSerials.push_back(Renumber ? ++LastSerial_ : Former);
            ++New;
        } else {
            Merged.push_back(std::move(Items_[Old]));
            MergedSerials.push_back(Renumber ? ++LastSerial_ : Serials_[Old]);
            ++Old;
        }
    }
    Items_ = std::move(Merged);
    Serials_ = std::move(MergedSerials);
    Capacity_ = Capacity;
    return true;
}

void TUsers::Clear()
{
    Items_.clear();
    for (TBlock &Block : Blocks_)
        if (Block.Records && Block.Count > Spare_.Count)
            Spare_ = std::move(Block);
    Blocks_.clear();
    // LastSerial_ goes on counting: a handle from before never names a later record.
    Serials_.clear();
    Capacity_ = 0;
}

void TUsers::AssignFrom(const TUsers &Source)
{
    Clear();
    if (Source.Items_.empty())
        return;
    // One block for all the copies.
    TUserRecord *Copies = NewBlock(Source.Items_.size());
    Items_.reserve(Source.Items_.size());
    Serials_.reserve(Source.Items_.size());
    for (const auto &Item : Source.Items_) {
        std::memcpy(Copies, Item.get(), UserRecordSize);
        Append(Copies++, false);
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
    Blocks_.reserve(Blocks_.size() + Source.Blocks_.size());
    for (auto &Item : Source.Items_) {
        Items_.push_back(std::move(Item));
        Serials_.push_back(++LastSerial_);
    }
    for (auto &Block : Source.Blocks_)
        Blocks_.push_back(std::move(Block));
    Capacity_ = Capacity;
    Source.Clear();
}

void TUsers::SortByField(std::int32_t Offset, TFieldCompare Compare, bool Ascending)
{
    SortCompare = Compare;
    SortOffset = static_cast<std::uint16_t>(Offset);
    SortSign = Ascending ? 1 : -1;
    if (PreparedSort_ && PreparedSort_(*this))
        return;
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
