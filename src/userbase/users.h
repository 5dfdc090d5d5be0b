// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "userbase/userrecord.h"

// What the file readers set in the main window: the document's name and whether it has one.
struct TDocumentState
{
    std::string CurrentFileName = NoName;
    bool HasFileName = false;
    bool Modified = false;

    static constexpr const char *NoName = "<No Name>";
};

// Compares two field values of one kind inside user records: negative, 0 or positive.
using TFieldCompare = std::int16_t (*)(const unsigned char *A, const unsigned char *B);

// The names of the records a reader has added so far, hashed by their upper-cased bytes, which
// names equal without regard to case share (platform/ansitext.h). NameExists scans the whole
// list, so a reader that checked each of 16,368 users that way would take seconds; through
// the index it looks at one slot or two. The upper-case table is taken from the code page pair
// active when the index is made.
class TUserNameIndex
{
public:
    // Where Record's name is or would go; valid until the next Insert.
    struct TPlace
    {
        std::uint64_t Hash = 0;
        std::size_t Slot = 0;
        bool Found = false; // a record of the index has that name without regard to case
    };

    TUserNameIndex();
    // The same for names equal without regard to case.
    std::uint64_t HashOf(const TUserRecord &Record) const;
    // Asks the processor for the slot of Hash, for a Find a little later.
    void Prefetch(std::uint64_t Hash) const;
    TPlace Find(const TUserRecord &Record) const;
    TPlace Find(const TUserRecord &Record, std::uint64_t Hash) const;
    // Enters Record, whose name Find did not find, at Place.
    void Insert(const TUserRecord &Record, const TPlace &Place);
    // Room for Count records, so that a reader that knows its count sizes the table once.
    void Reserve(std::size_t Count);

private:
    // Four bytes a slot, so that the table of a full base (128 KB) stays in the processor's
    // cache beside the piece of the file being read. The index holds the records of one list,
    // so an entry fits in 16 bits; a tag that matches by chance costs one comparison of names.
    struct TSlot
    {
        std::uint16_t Tag = 0; // bits 48..63 of the hash
        std::uint16_t Entry = 0; // 1 + the position in Records_; 0 for a free slot
    };
    static constexpr std::size_t MostEntries = 0xFFFF;
    static std::uint16_t TagOf(std::uint64_t Hash)
    {
        return static_cast<std::uint16_t>(Hash >> 48);
    }
    std::size_t FreeSlot(std::uint64_t Hash) const;

    const unsigned char *Upper_; // the active code pages' upper-case table
    bool AsciiUpper_ = true; // it raises a..z and leaves the rest of ASCII alone
    std::vector<const TUserRecord *> Records_; // hashed again when the table grows
    std::vector<TSlot> Slots_; // open addressing; a power of two, at most half full
};

// Names one record of a user list for as long as the record is in it, and never any other
// record afterwards: the list gives every record it accepts a new serial, so a handle of a
// released record finds nothing even where a new record took its memory.
struct TUserHandle
{
    std::uint32_t Serial = 0; // 0 names no record

    explicit operator bool() const { return Serial != 0; }
    friend bool operator==(TUserHandle, TUserHandle) = default;
};

// The user base in memory: an ordered list of owned records whose names are unique without
// regard to letter case. It keeps the order records were added in; the grid sorts only
// RowOrder. Indexes and counts are 16-bit, and the storage grows by 4, 8, then 16 entries and
// never beyond 16380 entries, so the 16,369th user is the first one refused.
class TUsers
{
public:
    static constexpr int StorageLimit = 16380;
    // The most users a list holds, its storage grown 16 entries at a time up to the limit.
    static constexpr int MostUsers = StorageLimit / 16 * 16;

    TUsers() = default;
    virtual ~TUsers();
    TUsers(const TUsers &) = delete;
    TUsers &operator=(const TUsers &) = delete;

    std::int16_t Count() const { return static_cast<std::int16_t>(Items_.size()); }
    // The record at Index; EListError "List index out of bounds" outside 0 .. Count - 1.
    TUserRecord *Get(std::int16_t Index) const;
    // The position of that very record (by identity), or -1.
    std::int16_t IndexOf(const TUserRecord *Record) const;
    bool NameExists(std::string_view Name) const;
    // The handle of the record at Index; EListError outside 0 .. Count - 1.
    TUserHandle HandleOf(std::int16_t Index) const;
    // The position of the record Handle names, or -1 once it has left the list.
    std::int16_t IndexOf(TUserHandle Handle) const;
    // The record Handle names, or nullptr once it has left the list.
    TUserRecord *Find(TUserHandle Handle) const;
    // Appends Record and takes it over (Record is then empty), unless a user of that name is
    // present: then the list is unchanged, Record stays with the caller and the result is
    // false. EListError when the storage would grow beyond StorageLimit.
    bool Add(std::unique_ptr<TUserRecord> &Record);
    // Add at position Index (0 .. Count; EListError outside). Former, the handle the record had
    // before it left this list, names it again where the handles' order allows (undoing a
    // removal); otherwise the record and those after it get new handles.
    bool Insert(std::int16_t Index, std::unique_ptr<TUserRecord> &Record, TUserHandle Former = {});
    // Takes the record out (by identity) and releases it; its old position, or -1.
    std::int16_t Remove(TUserRecord *Record);
    // Takes the records at Indexes (rising, each once) out in one pass and releases them, so
    // that many users leave in the time of one. EListError for an index outside the list or
    // out of order; the list is then unchanged.
    void RemoveAt(std::span<const std::int16_t> Indexes);
    // Inserts a copy of each of Records so that Records[K] ends up at Indexes[K] (rising
    // positions in the list afterwards); Formers (empty, or one per record) name them again
    // where the handles' order allows, as for Insert. False, the list unchanged, when a name
    // would be there twice; EListError for a position outside the list or beyond the storage.
    bool InsertAt(std::span<const std::int16_t> Indexes, std::span<const TUserRecord> Records,
                  std::span<const TUserHandle> Formers = {});
    void Clear();
    // Clear, then a copy of every record of Source, in its order, without the name check.
    void AssignFrom(const TUsers &Source);
    // Moves every record of Source to the end of this list, in Source's order, without the name
    // check; Source is left empty.
    void TakeAllFrom(TUsers &Source);
    // The number of entries the storage holds now (grows 4, 8, 16, 32, ...).
    int Capacity() const { return Capacity_; }

    virtual bool IsTextFormat() const = 0;
    // Replaces the content with the users of the file. Reports a failure itself (through the
    // message hook) and leaves an empty, untitled base; raises nothing.
    virtual void LoadFromFile(const std::string &FileName, TDocumentState &Document) = 0;
    // Writes every user to the file; raises on failure and changes neither list nor document.
    virtual void SaveToFile(const std::string &FileName) = 0;

    // Sort state. RowOrder holds user-list indexes in display order while the grid fills.
    std::vector<std::int16_t> RowOrder;
    std::uint16_t SortOffset = 0;
    TFieldCompare SortCompare = nullptr;
    std::int16_t SortSign = 1;

    // What the prepared sort keeps of its last sort of this list (the keys it made, the order
    // it found), so that the next sort after a direction toggle or a change of a few users
    // prepares only what changed. It checks every user's field against what it kept.
    struct TSortMemo
    {
        virtual ~TSortMemo() = default;
    };
    std::unique_ptr<TSortMemo> SortMemo;

    // Sorts RowOrder (which must hold one index per user) by the field at Offset.
    void SortByField(std::int32_t Offset, TFieldCompare Compare, bool Ascending);

    // A sort of RowOrder by the sort state that reads each user's key once instead of at
    // every comparison, and leaves exactly the order of the comparisons made in place. It
    // answers false, RowOrder untouched, when it knows no prepared form of SortCompare or
    // cannot prepare every key; SortByField then compares in place.
    using TPreparedSort = bool (*)(TUsers &Users);
    // Set by the module that defines the field comparisons (fields/fieldcompare.cpp), since
    // only it knows them; nothing else sets it.
    static void SetPreparedSort(TPreparedSort Sort) { PreparedSort_ = Sort; }
    void UsersCompare(std::int16_t I, std::int16_t J, std::int16_t &Result) const;
    void UsersSwap(std::int16_t I, std::int16_t J);
    // The sort field of the user at position K of RowOrder.
    const unsigned char *SortKeyPtr(std::int16_t K) const;

    // A name as NameExists compares it: up to the length byte (at most the capacity) or up to
    // a character 0, whichever comes first.
    static std::string_view ComparedName(const TUserRecord &Record);

protected:
    // Add for readers: the name is checked against Index, which must hold exactly the records
    // of this list, and an accepted record is entered there.
    bool AddIndexed(std::unique_ptr<TUserRecord> &Record, TUserNameIndex &Index);
    // The same for Count records in a row of a block this list holds (NewBlock), in their
    // order; a refused record just stays unused in its block.
    void AddIndexed(TUserRecord *Records, std::size_t Count, TUserNameIndex &Index);
    // A block of Count records (their bytes undefined) that readers fill at once: one
    // allocation for a whole base instead of one per user. Its records are released with the
    // block, when the list is cleared or destroyed; a removed one is out of the list at once.
    // The largest block a Clear released is kept and handed out again to a block it holds: a
    // reload then reads into memory already mapped and touched, instead of 10 MB that the C
    // library maps anew or not, depending on what was freed before.
    TUserRecord *NewBlock(std::size_t Count);

private:
    // An item owns its record alone, or only points into one of Blocks_.
    struct TRelease
    {
        bool Owned = true;
        void operator()(TUserRecord *Record) const
        {
            if (Owned)
                delete Record;
        }
    };
    using TItem = std::unique_ptr<TUserRecord, TRelease>;

    // Appends without the name check; EListError beyond StorageLimit, the list then unchanged.
    // An owned record is taken from the caller only once the append cannot fail.
    void Append(TUserRecord *Record, bool Owned);
    // The capacity once the storage has grown, step by step, to hold NewCount records;
    // EListError when it would pass StorageLimit.
    int CapacityFor(int NewCount) const;

    static inline TPreparedSort PreparedSort_ = nullptr;

    std::vector<TItem> Items_;
    // A block's memory comes from the C library as raw bytes (records need no construction);
    // a large one is aligned for the kernel's huge pages.
    struct TBlockRelease
    {
        void operator()(TUserRecord *Records) const;
    };
    struct TBlock
    {
        std::unique_ptr<TUserRecord[], TBlockRelease> Records;
        std::size_t Count = 0;
    };
    static TBlock AllocateBlock(std::size_t Count);
    std::vector<TBlock> Blocks_;
    TBlock Spare_; // released by Clear, for the next NewBlock
    // The serial of each item. The serials rise along the list (Insert keeps it so), and a
    // handle is found by a binary search.
    std::vector<std::uint32_t> Serials_;
    std::uint32_t LastSerial_ = 0;
    int Capacity_ = 0;
};
