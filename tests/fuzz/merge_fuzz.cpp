// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Bytes as a small base and the edits of two sides, each made on a copy of it; the merge of the
// three must keep its laws: merge(B, B, T) = T, merge(B, M, B) = M, a field changed on one
// side only is in the result, no user disappears unless removed on one side, the conflicts
// are those of the sides swapped, and no choice gives two users one name.
#include "fuzzsupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "document/merge.h"
#include "fields/recordfields.h"
#include "platform/ansitext.h"
#include "userbase/brevandusers.h"

namespace {

// Few names, two of them equal without regard to case, so that pairs and clashes are common.
constexpr const char *Names[] = {"Ann", "Bob", "Cid", "Dan", "Eve", "ann", "BOB", "Fay"};
constexpr std::size_t NameCount = sizeof Names / sizeof Names[0];

class TReader
{
public:
    TReader(const std::uint8_t *Data, std::size_t Size)
        : Data_(Data)
        , Size_(Size)
    { }
    bool More() const { return At_ < Size_; }
    std::uint8_t Next() { return At_ < Size_ ? Data_[At_++] : 0; }

private:
    const std::uint8_t *Data_;
    std::size_t Size_;
    std::size_t At_ = 0;
};

TUserRecord NewRecord(TReader &In)
{
    TUserRecord Record;
    std::memset(&Record, 0, sizeof Record);
    Record.Name.Assign(Names[In.Next() % NameCount]);
    Record.NoCalls = In.Next() % 4;
    return Record;
}

// One edit of a side: a field set, a rename, a removal or a user added.
void Edit(std::vector<TUserRecord> &Users, TReader &In)
{
    const std::uint8_t Op = In.Next();
    const std::uint8_t Arg = In.Next();
    if (Users.empty() || Op % 5 == 4) {
        TUserRecord Record = NewRecord(In);
        Users.insert(Users.begin() + static_cast<std::ptrdiff_t>(Arg % (Users.size() + 1)), Record);
        return;
    }
    TUserRecord &User = Users[Arg % Users.size()];
    switch (Op % 5) {
    case 0:
        User.NoCalls = In.Next() % 4;
        break;
    case 1:
        User.Comment.Assign(std::string(1 + In.Next() % 2, 'c'));
        break;
    case 2:
        User.Name.Assign(Names[In.Next() % NameCount]);
        break;
    default:
        Users.erase(Users.begin() + static_cast<std::ptrdiff_t>(Arg % Users.size()));
        break;
    }
}

// A list of the records, the later of two names dropped as a reader drops it.
std::unique_ptr<TBrevandUsers> ListOf(const std::vector<TUserRecord> &Records)
{
    auto Users = std::make_unique<TBrevandUsers>();
    for (const TUserRecord &Record : Records) {
        auto Copy = std::make_unique<TUserRecord>(Record);
        Users->Add(Copy);
    }
    return Users;
}

std::string Bytes(const TUserRecord &Record)
{
    return std::string(fuzz::BytesOf(Record));
}

std::vector<std::string> SortedRecords(const std::vector<TMergedRecord> &Records)
{
    std::vector<std::string> All;
    for (const TMergedRecord &Merged : Records)
        All.push_back(Bytes(Merged.Record));
    std::sort(All.begin(), All.end());
    return All;
}

std::vector<std::string> SortedRecords(const TUsers &Users)
{
    std::vector<std::string> All;
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        All.push_back(Bytes(*Users.Get(I)));
    std::sort(All.begin(), All.end());
    return All;
}

std::vector<std::string> InOrder(const std::vector<TMergedRecord> &Records)
{
    std::vector<std::string> All;
    for (const TMergedRecord &Merged : Records)
        All.push_back(Bytes(Merged.Record));
    return All;
}

using TConflictKey = std::tuple<int, int, std::string, std::string, std::string>;

// The conflicts without the names they are listed under, the sides swapped when Swap.
std::vector<TConflictKey> Keys(const TMergeResult &Result, bool Swap)
{
    std::vector<TConflictKey> All;
    for (const TMergeConflict &Conflict : Result.Conflicts) {
        int Kind = static_cast<int>(Conflict.Kind);
        if (Swap && Conflict.Kind == TConflictKind::RemovedHere)
            Kind = static_cast<int>(TConflictKind::RemovedThere);
        else if (Swap && Conflict.Kind == TConflictKind::RemovedThere)
            Kind = static_cast<int>(TConflictKind::RemovedHere);
        All.emplace_back(Kind, Conflict.Field, Conflict.Base,
                         Swap ? Conflict.Theirs : Conflict.Mine,
                         Swap ? Conflict.Mine : Conflict.Theirs);
    }
    std::sort(All.begin(), All.end());
    return All;
}

bool UniqueNames(const std::vector<TMergedRecord> &Records)
{
    std::vector<std::string> Keys;
    for (const TMergedRecord &Merged : Records)
        Keys.push_back(AnsiUpperCase(TUsers::ComparedName(Merged.Record)));
    std::sort(Keys.begin(), Keys.end());
    return std::adjacent_find(Keys.begin(), Keys.end()) == Keys.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    fuzz::SelectPair(false);
    TReader In(Data, Size);
    std::vector<TUserRecord> BaseRecords;
    for (int N = In.Next() % 7; N > 0; --N)
        BaseRecords.push_back(NewRecord(In));
    const auto Base = ListOf(BaseRecords);
    std::vector<TUserRecord> Sides[2];
    for (auto &Side : Sides)
        for (std::int16_t I = 0; I < Base->Count(); ++I)
            Side.push_back(*Base->Get(I));
    const int Edits = In.Next() % 12;
    for (int E = 0; E < Edits && In.More(); ++E)
        Edit(Sides[In.Next() & 1], In);
    const auto Mine = ListOf(Sides[0]);
    const auto Theirs = ListOf(Sides[1]);

    // A side that changed nothing gives the other side as it is.
    {
        const std::vector<TMergedRecord> Same = MergeBases(*Base, *Base, *Theirs).Records();
        fuzz::Check(MergeBases(*Base, *Base, *Theirs).Conflicts.empty());
        std::vector<std::string> Expected;
        for (std::int16_t I = 0; I < Theirs->Count(); ++I)
            Expected.push_back(Bytes(*Theirs->Get(I)));
        fuzz::Check(InOrder(Same) == Expected);
        const TMergeResult Back = MergeBases(*Base, *Mine, *Base);
        fuzz::Check(Back.Conflicts.empty());
        fuzz::Check(SortedRecords(Back.Records()) == SortedRecords(*Mine));
    }

    TMergeResult Result = MergeBases(*Base, *Mine, *Theirs);
    const TMergeResult Swapped = MergeBases(*Base, *Theirs, *Mine);
    fuzz::Check(Keys(Result, false) == Keys(Swapped, true));

    const std::vector<TMergedRecord> Merged = Result.Records();
    fuzz::Check(UniqueNames(Merged));
    std::vector<bool> InConflict(Result.Users.size(), false);
    std::vector<bool> Renaming(Result.Users.size(), false);
    for (const TMergeConflict &Conflict : Result.Conflicts) {
        InConflict[Conflict.User] = true;
        if (Conflict.Kind == TConflictKind::SameName) {
            InConflict[Conflict.OtherUser] = true;
            Renaming[Conflict.User] = Renaming[Conflict.OtherUser] = true;
        }
    }
    // Every user of memory stays while its conflicts are open, unless the file removed it
    // and it was not changed here; every user of the file stays unless memory removed it
    // unchanged, or a conflict is about it.
    std::map<std::int16_t, const TMergedRecord *> ByMine, ByTheirs;
    for (const TMergedRecord &Record : Merged) {
        if (Record.From.Mine >= 0)
            ByMine[Record.From.Mine] = &Record;
        if (Record.From.Theirs >= 0)
            ByTheirs[Record.From.Theirs] = &Record;
    }
    for (std::size_t U = 0; U < Result.Users.size(); ++U) {
        const TMergedUser &From = Result.Users[U];
        const TUserRecord *B = From.Base >= 0 ? Base->Get(From.Base) : nullptr;
        const TUserRecord *M = From.Mine >= 0 ? Mine->Get(From.Mine) : nullptr;
        const TUserRecord *T = From.Theirs >= 0 ? Theirs->Get(From.Theirs) : nullptr;
        if (M) {
            const bool RemovedThereUnchanged = B && !T && Bytes(*B) == Bytes(*M);
            fuzz::Check(ByMine.contains(From.Mine) != RemovedThereUnchanged);
        }
        if (T && !InConflict[U]) {
            const bool RemovedHereUnchanged = B && !M && Bytes(*B) == Bytes(*T);
            fuzz::Check(ByTheirs.contains(From.Theirs) != RemovedHereUnchanged);
        }
        // A field that one side alone changed has that side's bytes.
        if (B && M && T) {
            const TUserRecord &Got = ByMine.at(From.Mine)->Record;
            for (const TRecordField &Field : RecordFields) {
                if (Field.Offset == 0 && Renaming[U])
                    continue; // a clash of names may undo a rename
                const bool Here = !SameField(*B, *M, Field);
                const bool There = !SameField(*B, *T, Field);
                if (Here != There)
                    fuzz::Check(FieldBytes(Got, Field) == FieldBytes(Here ? *M : *T, Field));
            }
        }
    }

    // Whatever the choices, never two users of one name; and a merge taken in meets the file
    // again without a conflict once every conflict was decided.
    for (const TMergeSide Side : {TMergeSide::Mine, TMergeSide::Theirs}) {
        Result.ChooseAll(Side);
        const std::vector<TMergedRecord> Chosen = Result.Records();
        fuzz::Check(UniqueNames(Chosen));
        TUserLinks Links;
        const std::vector<TUserRecord> Next = Result.NextBase(Links);
        fuzz::Check(Links.size() == Chosen.size());
        std::vector<TUserRecord> ChosenRecords;
        for (const TMergedRecord &Record : Chosen)
            ChosenRecords.push_back(Record.Record);
        const auto Memory = ListOf(ChosenRecords);
        const auto NextBase = ListOf(Next);
        fuzz::Check(NextBase->Count() == static_cast<std::int16_t>(Next.size()));
        const TMergeResult Again
            = MergeBases(*NextBase, *Memory, Links, *Theirs, LinkByName(*NextBase, *Theirs));
        fuzz::Check(Again.Conflicts.empty());
        fuzz::Check(SortedRecords(Again.Records()) == SortedRecords(Chosen));
    }
    return 0;
}
