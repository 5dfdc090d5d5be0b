// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "document/merge.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "fields/recordfields.h"
#include "platform/ansitext.h"

namespace {

using TRecordBytes = std::string_view;

TRecordBytes BytesOf(const TUserRecord &Record)
{
    return {reinterpret_cast<const char *>(&Record), sizeof Record};
}

bool SameRecord(const TUserRecord &A, const TUserRecord &B)
{
    return std::memcmp(&A, &B, sizeof A) == 0;
}

std::string NameKey(std::string_view Name)
{
    return AnsiUpperCase(Name);
}

std::string NameKey(const TUserRecord &Record)
{
    return NameKey(TUsers::ComparedName(Record));
}

// Which side of a user the links lead to: for each position of Base, the linked position of
// Other or -1.
std::vector<std::int16_t> Reverse(const TUserLinks &Links, std::int16_t BaseCount)
{
    std::vector<std::int16_t> Back(static_cast<std::size_t>(BaseCount), -1);
    for (std::size_t I = 0; I < Links.size(); ++I)
        if (Links[I] >= 0 && Links[I] < BaseCount)
            Back[static_cast<std::size_t>(Links[I])] = static_cast<std::int16_t>(I);
    return Back;
}

std::int16_t LinkAt(const TUserLinks &Links, std::int16_t I, std::int16_t BaseCount)
{
    const auto At = static_cast<std::size_t>(I);
    return At < Links.size() && Links[At] >= 0 && Links[At] < BaseCount ? Links[At]
                                                                        : std::int16_t {-1};
}

} // namespace

void TMergeResult::Choose(std::size_t Conflict, TMergeSide Side)
{
    Conflicts.at(Conflict).Choice = Side;
}

void TMergeResult::ChooseAll(TMergeSide Side)
{
    for (TMergeConflict &Conflict : Conflicts)
        Conflict.Choice = Side;
}

bool TMergeResult::AllChosen() const
{
    return std::ranges::all_of(Conflicts, [](const TMergeConflict &Conflict) {
        return Conflict.Choice != TMergeSide::None;
    });
}

bool TMergeResult::Open(std::size_t User) const
{
    return std::ranges::any_of(UserConflicts_[User], [&](std::size_t C) {
        return Conflicts[C].Choice == TMergeSide::None;
    });
}

TUserRecord TMergeResult::RecordOf(std::size_t User) const
{
    const TMergedUser &From = Users[User];
    if (From.Mine < 0)
        return *Theirs_->Get(From.Theirs);
    if (From.Theirs < 0)
        return *Mine_->Get(From.Mine);
    const TUserRecord &Mine = *Mine_->Get(From.Mine);
    const TUserRecord &Theirs = *Theirs_->Get(From.Theirs);
    if (From.Base < 0) { // the same name added on both sides
        for (const std::size_t C : UserConflicts_[User])
            if (Conflicts[C].Kind == TConflictKind::AddedBoth
                && Conflicts[C].Choice == TMergeSide::Theirs)
                return Theirs;
        return Mine;
    }
    const TUserRecord &Base = *Base_->Get(From.Base);
    TUserRecord Merged = Mine;
    const auto &Fields = RecordFields;
    for (const TRecordField &Field : Fields)
        if (SameField(Base, Mine, Field))
            std::memcpy(reinterpret_cast<char *>(&Merged) + Field.Offset,
                        reinterpret_cast<const char *>(&Theirs) + Field.Offset, Field.Size);
    for (const std::size_t C : UserConflicts_[User]) {
        const TMergeConflict &Conflict = Conflicts[C];
        if (Conflict.Kind == TConflictKind::Field && Conflict.Choice == TMergeSide::Theirs) {
            const TRecordField &Field = Fields[static_cast<std::size_t>(Conflict.Field)];
            std::memcpy(reinterpret_cast<char *>(&Merged) + Field.Offset,
                        reinterpret_cast<const char *>(&Theirs) + Field.Offset, Field.Size);
        }
    }
    // A name one side gave and a decision took away: the other side's name instead.
    for (const std::size_t C : UserConflicts_[User]) {
        const TMergeConflict &Conflict = Conflicts[C];
        if (Conflict.Kind != TConflictKind::SameName)
            continue;
        const bool TheirsChosen = Conflict.Choice == TMergeSide::Theirs;
        if (Conflict.User == User && TheirsChosen)
            std::memcpy(&Merged.Name, &Theirs.Name, sizeof Merged.Name);
        else if (Conflict.OtherUser == User && !TheirsChosen)
            std::memcpy(&Merged.Name, &Mine.Name, sizeof Merged.Name);
    }
    return Merged;
}

std::vector<bool> TMergeResult::KeptUsers() const
{
    std::vector<bool> Kept(Users.size(), true);
    for (std::size_t U = 0; U < Users.size(); ++U)
        Kept[U] = !Removed_[U];
    // A user removed on one side and changed on the other stays where the changing side is
    // chosen (an open conflict keeps memory's side).
    for (const TMergeConflict &Conflict : Conflicts) {
        const bool TheirsChosen = Conflict.Choice == TMergeSide::Theirs;
        if (Conflict.Kind == TConflictKind::RemovedHere)
            Kept[Conflict.User] = TheirsChosen;
        else if (Conflict.Kind == TConflictKind::RemovedThere)
            Kept[Conflict.User] = !TheirsChosen;
    }
    // Two users of one name: the user of the side not chosen has taken its other name where
    // it has one (RecordOf); where the names still meet, it goes.
    for (const TMergeConflict &Conflict : Conflicts) {
        if (Conflict.Kind != TConflictKind::SameName || !Kept[Conflict.User]
            || !Kept[Conflict.OtherUser])
            continue;
        if (NameKey(RecordOf(Conflict.User)) != NameKey(RecordOf(Conflict.OtherUser)))
            continue;
        Kept[Conflict.Choice == TMergeSide::Theirs ? Conflict.User : Conflict.OtherUser] = false;
    }
    if (TooMany_ < Conflicts.size()) {
        std::size_t Count = 0;
        for (const bool K : Kept)
            Count += K ? 1 : 0;
        // Mine's side keeps its added users and gives up the other program's, from the last;
        // Theirs' the other way round. Should that not do, the other side's go too.
        const bool KeepMine = Conflicts[TooMany_].Choice != TMergeSide::Theirs;
        for (int Pass = 0; Pass < 2 && Count > TUsers::MostUsers; ++Pass) {
            const bool DropTheirs = (Pass == 0) == KeepMine;
            for (std::size_t U = Users.size(); U-- > 0 && Count > TUsers::MostUsers;) {
                const TMergedUser &From = Users[U];
                const bool Added = From.Base < 0 && (DropTheirs ? From.Mine < 0 : From.Theirs < 0);
                if (Added && Kept[U]) {
                    Kept[U] = false;
                    --Count;
                }
            }
        }
    }
    return Kept;
}

std::vector<TMergedRecord> TMergeResult::Records() const
{
    const std::vector<bool> Kept = KeptUsers();
    std::vector<TMergedRecord> Result;
    Result.reserve(Users.size());
    for (std::size_t U = 0; U < Users.size(); ++U)
        if (Kept[U])
            Result.push_back({RecordOf(U), Users[U]});
    return Result;
}

std::vector<TUserRecord> TMergeResult::NextBase(TUserLinks &BaseLinks) const
{
    const std::vector<bool> Kept = KeptUsers();
    const bool TooManyOpen
        = TooMany_ < Conflicts.size() && Conflicts[TooMany_].Choice == TMergeSide::None;
    std::vector<TUserRecord> Next;
    BaseLinks.clear();
    for (std::size_t U = 0; U < Users.size(); ++U) {
        const TMergedUser &From = Users[U];
        std::int16_t Position = -1;
        bool OnlyFields = true;
        bool Undecided = false;
        for (const std::size_t C : UserConflicts_[U])
            if (Conflicts[C].Choice == TMergeSide::None) {
                Undecided = true;
                OnlyFields = OnlyFields && Conflicts[C].Kind == TConflictKind::Field;
            }
        // An added user that an open limit left out is not known to the next merge either.
        if (TooManyOpen && !Kept[U] && From.Base < 0)
            Undecided = true, OnlyFields = false;
        if (!Undecided) {
            if (From.Theirs >= 0) {
                Position = static_cast<std::int16_t>(Next.size());
                Next.push_back(*Theirs_->Get(From.Theirs));
            }
        } else if (OnlyFields) {
            // The other program's record, the fields still in doubt as they were, so that the
            // next merge finds them changed on both sides again.
            TUserRecord Record = *Theirs_->Get(From.Theirs);
            const TUserRecord &Base = *Base_->Get(From.Base);
            for (const std::size_t C : UserConflicts_[U]) {
                const TRecordField &Field
                    = RecordFields[static_cast<std::size_t>(Conflicts[C].Field)];
                if (Conflicts[C].Choice == TMergeSide::None)
                    std::memcpy(reinterpret_cast<char *>(&Record) + Field.Offset,
                                reinterpret_cast<const char *>(&Base) + Field.Offset, Field.Size);
            }
            Position = static_cast<std::int16_t>(Next.size());
            Next.push_back(Record);
        } else if (From.Base >= 0) {
            Position = static_cast<std::int16_t>(Next.size());
            Next.push_back(*Base_->Get(From.Base));
        }
        if (Kept[U])
            BaseLinks.push_back(Position);
    }
    return Next;
}

TMergeResult MergeBases(const TUsers &Base, const TUsers &Mine, const TUserLinks &MineLinks,
                        const TUsers &Theirs, const TUserLinks &TheirsLinks)
{
    TMergeResult Result;
    Result.Base_ = &Base;
    Result.Mine_ = &Mine;
    Result.Theirs_ = &Theirs;
    const std::int16_t BaseCount = Base.Count();
    const std::vector<std::int16_t> MineOf = Reverse(MineLinks, BaseCount);
    const std::vector<std::int16_t> TheirsOf = Reverse(TheirsLinks, BaseCount);
    TMergeCounts &Counts = Result.Counts;

    // A link counts where it is the base record's only one.
    auto MineBase = [&](std::int16_t M) {
        const std::int16_t B = LinkAt(MineLinks, M, BaseCount);
        return B >= 0 && MineOf[static_cast<std::size_t>(B)] == M ? B : std::int16_t {-1};
    };
    auto TheirsBase = [&](std::int16_t T) {
        const std::int16_t B = LinkAt(TheirsLinks, T, BaseCount);
        return B >= 0 && TheirsOf[static_cast<std::size_t>(B)] == T ? B : std::int16_t {-1};
    };
    // Users added here, by name, for a user of that name added there.
    std::unordered_map<std::string, std::int16_t> AddedHere;
    for (std::int16_t M = 0; M < Mine.Count(); ++M)
        if (MineBase(M) < 0) {
            AddedHere.emplace(NameKey(*Mine.Get(M)), M);
            ++Counts.AddedHere;
        }
    std::vector<bool> MineTaken(static_cast<std::size_t>(Mine.Count()), false);

    // The file's users first, in its order.
    for (std::int16_t T = 0; T < Theirs.Count(); ++T) {
        const std::int16_t B = TheirsBase(T);
        std::int16_t M = -1;
        if (B >= 0) {
            M = MineOf[static_cast<std::size_t>(B)];
        } else {
            ++Counts.AddedThere;
            const auto It = AddedHere.find(NameKey(*Theirs.Get(T)));
            if (It != AddedHere.end()) {
                M = It->second;
                AddedHere.erase(It);
            }
        }
        if (M >= 0)
            MineTaken[static_cast<std::size_t>(M)] = true;
        Result.Users.push_back({B, M, T});
    }
    // Then the users only memory has, in its order: added here, or removed there.
    for (std::int16_t M = 0; M < Mine.Count(); ++M)
        if (!MineTaken[static_cast<std::size_t>(M)])
            Result.Users.push_back({MineBase(M), M, -1});
    for (std::int16_t B = 0; B < BaseCount; ++B) {
        Counts.RemovedHere += MineOf[static_cast<std::size_t>(B)] < 0 ? 1 : 0;
        Counts.RemovedThere += TheirsOf[static_cast<std::size_t>(B)] < 0 ? 1 : 0;
    }

    // Each user's fate and conflicts. A user removed on one side and unchanged on the other
    // leaves the result.
    std::vector<TMergedUser> Users;
    Users.reserve(Result.Users.size());
    const auto &Fields = RecordFields;
    for (const TMergedUser &From : Result.Users) {
        const TUserRecord *BaseRecord = From.Base >= 0 ? Base.Get(From.Base) : nullptr;
        const TUserRecord *MineRecord = From.Mine >= 0 ? Mine.Get(From.Mine) : nullptr;
        const TUserRecord *TheirsRecord = From.Theirs >= 0 ? Theirs.Get(From.Theirs) : nullptr;
        const std::size_t U = Users.size();
        std::vector<TMergeConflict> Found;
        bool Gone = false;
        auto Whole = [&](TConflictKind Kind) {
            TMergeConflict Conflict;
            Conflict.Kind = Kind;
            Conflict.User = U;
            Conflict.Name = std::string((MineRecord ? MineRecord : TheirsRecord)->Name.View());
            if (BaseRecord)
                Conflict.Base = BytesOf(*BaseRecord);
            if (MineRecord)
                Conflict.Mine = BytesOf(*MineRecord);
            if (TheirsRecord)
                Conflict.Theirs = BytesOf(*TheirsRecord);
            Found.push_back(std::move(Conflict));
        };
        if (BaseRecord) {
            const bool MineChanged = MineRecord && !SameRecord(*BaseRecord, *MineRecord);
            const bool TheirsChanged = TheirsRecord && !SameRecord(*BaseRecord, *TheirsRecord);
            Counts.ChangedHere += MineChanged ? 1 : 0;
            Counts.ChangedThere += TheirsChanged ? 1 : 0;
            if (!MineRecord) {
                if (TheirsChanged)
                    Whole(TConflictKind::RemovedHere);
                else
                    Gone = true;
            } else if (!TheirsRecord) {
                if (MineChanged)
                    Whole(TConflictKind::RemovedThere);
                else
                    Gone = true;
            } else if (MineChanged && TheirsChanged) {
                for (std::size_t F = 0; F < Fields.size(); ++F) {
                    const std::string_view B = FieldBytes(*BaseRecord, Fields[F]);
                    const std::string_view M = FieldBytes(*MineRecord, Fields[F]);
                    const std::string_view T = FieldBytes(*TheirsRecord, Fields[F]);
                    if (M == B || T == B || M == T)
                        continue;
                    TMergeConflict Conflict;
                    Conflict.User = U;
                    Conflict.Field = static_cast<int>(F);
                    Conflict.Name = std::string(MineRecord->Name.View());
                    Conflict.Base = B;
                    Conflict.Mine = M;
                    Conflict.Theirs = T;
                    Found.push_back(std::move(Conflict));
                }
            }
        } else if (MineRecord && TheirsRecord && !SameRecord(*MineRecord, *TheirsRecord)) {
            Whole(TConflictKind::AddedBoth);
        }
        Users.push_back(From);
        Result.Removed_.push_back(Gone);
        Result.UserConflicts_.emplace_back();
        for (TMergeConflict &Conflict : Found) {
            Result.UserConflicts_.back().push_back(Result.Conflicts.size());
            Result.Conflicts.push_back(std::move(Conflict));
        }
    }
    Result.Users = std::move(Users);

    // Names: a user whose name one side gives it must not meet another user whose name the
    // other side gives. A name both sides agree on cannot meet another, since each side's own
    // names are unique. A user that may lose a clash may end with its other side's name (the
    // rename undone), which may meet yet another user: those names join in as clashes appear.
    struct TNamed
    {
        std::size_t User;
        bool FromMine;
    };
    std::unordered_map<std::string, std::vector<TNamed>> Named;
    std::vector<std::string> Unchecked; // names whose holders changed
    auto Register = [&](std::size_t U, bool FromMine) {
        const TMergedUser &From = Result.Users[U];
        std::string Key = NameKey(FromMine ? *Mine.Get(From.Mine) : *Theirs.Get(From.Theirs));
        std::vector<TNamed> &Holders = Named[Key];
        for (const TNamed &Holder : Holders)
            if (Holder.User == U && Holder.FromMine == FromMine)
                return;
        Holders.push_back({U, FromMine});
        Unchecked.push_back(std::move(Key));
    };
    auto Renamed = [&](std::size_t U) {
        const TMergedUser &From = Result.Users[U];
        return From.Base >= 0 && From.Mine >= 0 && From.Theirs >= 0
            && NameKey(*Mine.Get(From.Mine)) != NameKey(*Theirs.Get(From.Theirs));
    };
    for (std::size_t U = 0; U < Result.Users.size(); ++U) {
        const TMergedUser &From = Result.Users[U];
        if (Result.Removed_[U])
            continue;
        if (!Renamed(U)) {
            // Added, kept against a removal, or named alike on both sides.
            if (From.Mine >= 0)
                Register(U, true);
            if (From.Theirs >= 0)
                Register(U, false);
            continue;
        }
        // The merge takes the renaming side's name; both, where both sides renamed.
        const std::string BaseKey = NameKey(*Base.Get(From.Base));
        if (NameKey(*Mine.Get(From.Mine)) != BaseKey)
            Register(U, true);
        if (NameKey(*Theirs.Get(From.Theirs)) != BaseKey)
            Register(U, false);
    }
    std::vector<std::pair<std::size_t, std::size_t>> Clashes;
    while (!Unchecked.empty()) {
        const std::string Key = std::move(Unchecked.back());
        Unchecked.pop_back();
        const std::vector<TNamed> Holders = Named[Key];
        for (const TNamed &Here : Holders)
            for (const TNamed &There : Holders) {
                if (!Here.FromMine || There.FromMine || Here.User == There.User)
                    continue;
                const std::pair Clash {Here.User, There.User};
                if (std::find(Clashes.begin(), Clashes.end(), Clash) != Clashes.end())
                    continue;
                Clashes.push_back(Clash);
                for (const std::size_t U : {Here.User, There.User})
                    if (Renamed(U)) {
                        Register(U, true);
                        Register(U, false);
                    }
                TMergeConflict Conflict;
                Conflict.Kind = TConflictKind::SameName;
                Conflict.User = Here.User;
                Conflict.OtherUser = There.User;
                const TUserRecord &MineRecord = *Mine.Get(Result.Users[Here.User].Mine);
                const TUserRecord &TheirsRecord = *Theirs.Get(Result.Users[There.User].Theirs);
                Conflict.Name = std::string(MineRecord.Name.View());
                Conflict.Mine = BytesOf(MineRecord);
                Conflict.Theirs = BytesOf(TheirsRecord);
                Result.UserConflicts_[Here.User].push_back(Result.Conflicts.size());
                Result.UserConflicts_[There.User].push_back(Result.Conflicts.size());
                Result.Conflicts.push_back(std::move(Conflict));
            }
    }

    // The limit, counted with every user that some choice keeps.
    if (Result.Users.size() > static_cast<std::size_t>(TUsers::MostUsers)) {
        TMergeConflict Conflict;
        Conflict.Kind = TConflictKind::TooMany;
        Result.TooMany_ = Result.Conflicts.size();
        Result.Conflicts.push_back(std::move(Conflict));
    }
    return Result;
}

TMergeResult MergeBases(const TUsers &Base, const TUsers &Mine, const TUsers &Theirs)
{
    return MergeBases(Base, Mine, LinkByName(Base, Mine), Theirs, LinkByName(Base, Theirs));
}
