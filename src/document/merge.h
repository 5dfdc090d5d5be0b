// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/userdiff.h"
#include "userbase/userrecord.h"
#include "userbase/users.h"

// The three-way merge of a user base: Base as last read or written, Mine the list in memory,
// Theirs the file as another program left it. Per user and per field (fields/recordfields.h): a
// field changed on one side only takes that side's bytes, on both sides to the same bytes
// those, on both sides differently it is a conflict. A user added on one side is kept; the
// same name added on both sides with other bytes is a conflict. A user removed on one side
// and unchanged on the other is removed; removed on one side and changed on the other, a
// conflict. The result holds the users Theirs has, in its order, then the users only Mine
// has, in Mine's order. It never holds two users of one name (without regard to case) nor
// more than TUsers::MostUsers users: a merge that would is a conflict, never a silent drop.

enum class TMergeSide : std::uint8_t { None, Mine, Theirs };

enum class TConflictKind : std::uint8_t {
    Field, // one field changed on both sides to different bytes
    AddedBoth, // the same name added on both sides, other bytes
    RemovedHere, // removed in Mine, changed in Theirs
    RemovedThere, // removed in Theirs, changed in Mine
    // Two users of the result would have one name: the side chosen keeps it; the other user
    // keeps the name its other side gives it where it has one (a rename undone), else it goes.
    SameName,
    TooMany // the result would pass TUsers::MostUsers: Mine's or Theirs' added users stay
};

struct TMergeConflict
{
    TConflictKind Kind = TConflictKind::Field;
    std::size_t User = 0; // index into TMergeResult::Users
    // SameName: the other user of that name (the one of Theirs' side); TooMany: unused.
    std::size_t OtherUser = 0;
    int Field = -1; // index into RecordFields for Field, -1 otherwise
    std::string Name; // the user's name as Mine has it, else as Theirs (ANSI)
    // The field's bytes (Field) or the whole record's (the other kinds) on each side; empty
    // where that side has no such user.
    std::string Base;
    std::string Mine;
    std::string Theirs;
    TMergeSide Choice = TMergeSide::None;
};

// How many users each side changed, added and removed against Base.
struct TMergeCounts
{
    int ChangedHere = 0;
    int ChangedThere = 0;
    int AddedHere = 0;
    int AddedThere = 0;
    int RemovedHere = 0;
    int RemovedThere = 0;
};

// One user of the result, by its positions in the three lists (-1 where a side has none).
struct TMergedUser
{
    std::int16_t Base = -1;
    std::int16_t Mine = -1;
    std::int16_t Theirs = -1;
};

// A merged record: the bytes under the choices made, and where they come from.
struct TMergedRecord
{
    TUserRecord Record;
    TMergedUser From;
};

// The outcome of MergeBases. It refers to the three lists it was made from, which must stay
// unchanged while it is used.
class TMergeResult
{
public:
    // Every user of the three lists but those removed on both sides, in the result's order;
    // Records() leaves out those the merge removes.
    std::vector<TMergedUser> Users;
    std::vector<TMergeConflict> Conflicts;
    TMergeCounts Counts;

    bool HasConflicts() const { return !Conflicts.empty(); }
    void Choose(std::size_t Conflict, TMergeSide Side);
    void ChooseAll(TMergeSide Side);
    // Every conflict has its choice.
    bool AllChosen() const;

    // The merged users in order, under the choices made. A conflict still open keeps Mine's
    // side, so that nothing in memory is lost before it is decided.
    std::vector<TMergedRecord> Records() const;
    // The base for the next merge once Records() is in memory and Theirs on disk: Theirs'
    // records, except that an open conflict keeps Base's bytes (or Base's user), so that the
    // next merge finds it again. BaseLinks receives, for each record of Records(), the
    // position of its record in the new base, or -1.
    std::vector<TUserRecord> NextBase(TUserLinks &BaseLinks) const;

private:
    friend TMergeResult MergeBases(const TUsers &, const TUsers &, const TUserLinks &,
                                   const TUsers &, const TUserLinks &);
    // The users in the result under the choices made, by index into Users.
    std::vector<bool> KeptUsers() const;
    TUserRecord RecordOf(std::size_t User) const;
    // Whether a conflict of User is still open.
    bool Open(std::size_t User) const;

    const TUsers *Base_ = nullptr;
    const TUsers *Mine_ = nullptr;
    const TUsers *Theirs_ = nullptr;
    // Per user: its conflicts, by index into Conflicts.
    std::vector<std::vector<std::size_t>> UserConflicts_;
    // Per user: removed on one side and unchanged on the other.
    std::vector<bool> Removed_;
    std::size_t TooMany_ = SIZE_MAX; // the TooMany conflict, if any
};

// Merges, Mine linked to Base by MineLinks and Theirs by TheirsLinks (userdiff.h).
TMergeResult MergeBases(const TUsers &Base, const TUsers &Mine, const TUserLinks &MineLinks,
                        const TUsers &Theirs, const TUserLinks &TheirsLinks);
// The same with both sides linked by name (LinkByName): three files.
TMergeResult MergeBases(const TUsers &Base, const TUsers &Mine, const TUsers &Theirs);
