// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "document/userbasedocument.h"

#include <exception>

#include "platform/backupfile.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/safefile.h"

TUserHandle TMergeTaken::NewHandle(TUserHandle Old) const
{
    const auto It = Handles.find(Old.Serial);
    return It == Handles.end() ? TUserHandle {} : It->second;
}

TUserBaseDocument::TUserBaseDocument(std::int64_t HashLimit)
    : HashLimit_(HashLimit)
    , Users_(std::make_unique<TBrevandUsers>())
    , Base_(std::make_unique<TBrevandUsers>())
{ }

std::vector<TUserRecord *> TUserBaseDocument::BaseRecords()
{
    std::vector<TUserRecord *> Records;
    Records.reserve(static_cast<std::size_t>(Base_->Count()));
    for (std::int16_t I = 0; I < Base_->Count(); ++I)
        Records.push_back(Base_->Get(I));
    return Records;
}

std::int16_t TUserBaseDocument::BaseOf(std::int16_t Index) const
{
    const auto It = Links_.find(Users_->HandleOf(Index).Serial);
    return It == Links_.end() ? std::int16_t {-1} : It->second;
}

TUserLinks TUserBaseDocument::BaseLinks() const
{
    TUserLinks Links(static_cast<std::size_t>(Users_->Count()));
    for (std::int16_t I = 0; I < Users_->Count(); ++I)
        Links[static_cast<std::size_t>(I)] = BaseOf(I);
    return Links;
}

std::vector<TUserChange> TUserBaseDocument::Changes() const
{
    return DiffUsers(*Base_, *Users_, BaseLinks());
}

bool TUserBaseDocument::DiffersFromBase() const
{
    return !Changes().empty();
}

bool TUserBaseDocument::ChangedOnDisk() const
{
    return HasFileName_ && !StampFile(FileName_, HashLimit_).SameContent(Stamp_);
}

void TUserBaseDocument::New()
{
    Users_->Clear();
    Base_->Clear();
    Links_.clear();
    FileName_ = TDocumentState::NoName;
    HasFileName_ = false;
    SavedSinceOpen_ = false;
    Stamp_ = {};
}

bool TUserBaseDocument::Open(const std::string &FileName)
{
    New();
    try {
        Stamp_ = Users_->ReadFile(FileName).Stamp(HashLimit_);
    } catch (...) {
        ShowMessage("Error while opening the file " + FileName);
        New();
        return false;
    }
    FileName_ = FileName;
    HasFileName_ = true;
    BaseFromMemory();
    return true;
}

bool TUserBaseDocument::Reload()
{
    if (!HasFileName_)
        return false;
    const std::string FileName = FileName_;
    return Open(FileName);
}

void TUserBaseDocument::Rename(const std::string &FileName)
{
    FileName_ = FileName;
}

void TUserBaseDocument::Untitle()
{
    FileName_ = TDocumentState::NoName;
    HasFileName_ = false;
    Stamp_ = {};
}

TDocumentState TUserBaseDocument::NameState() const
{
    TDocumentState State;
    State.CurrentFileName = FileName_;
    State.HasFileName = HasFileName_;
    return State;
}

void TUserBaseDocument::BaseFromMemory()
{
    Base_->AssignFrom(*Users_);
    Links_.clear();
    for (std::int16_t I = 0; I < Users_->Count(); ++I)
        Links_.emplace(Users_->HandleOf(I).Serial, I);
}

namespace {

// Two stamps of one path, a missing file included.
bool SameFile(const TFileStamp &A, const TFileStamp &B)
{
    return A.Exists == B.Exists && (!A.Exists || A.SameContent(B));
}

// Records into List in their order, names unchecked: a base may hold a name twice for a while
// (a rename the next merge is still to decide beside a new user of the old name).
void FillList(TBrevandUsers &List, const std::vector<TUserRecord> &Records)
{
    List.Clear();
    TBrevandUsers Run;
    for (const TUserRecord &Record : Records) {
        auto Copy = std::make_unique<TUserRecord>(Record);
        if (!Run.Add(Copy)) {
            List.TakeAllFrom(Run);
            Run.Add(Copy);
        }
    }
    List.TakeAllFrom(Run);
}

void AddCounts(TMergeCounts &Sum, const TMergeCounts &Counts)
{
    Sum.ChangedHere += Counts.ChangedHere;
    Sum.ChangedThere += Counts.ChangedThere;
    Sum.AddedHere += Counts.AddedHere;
    Sum.AddedThere += Counts.AddedThere;
    Sum.RemovedHere += Counts.RemovedHere;
    Sum.RemovedThere += Counts.RemovedThere;
}

} // namespace

void TMergeTaken::Then(const TMergeTaken &After)
{
    for (auto &[Serial, Handle] : Handles)
        Handle = After.NewHandle(Handle);
}

void TUserBaseDocument::Written(const std::string &Image)
{
    TFileSeen Seen;
    Seen.Stat = StampFile(FileName_, -1); // the stat alone: the bytes are Image
    Seen.Size = static_cast<std::int64_t>(Image.size());
    Seen.Hash = HashBytes(Image);
    Stamp_ = Seen.Stamp(HashLimit_);
    BaseFromMemory();
    SavedSinceOpen_ = true;
}

TSaveResult TUserBaseDocument::Save(const TSaveOptions &Options)
{
    if (!HasFileName_)
        throw EInOutError("The document has no file name");
    TSaveResult Result;
    TFileStamp Expected = StampFile(FileName_, HashLimit_);
    if (!Options.Overwrite && !SameFile(Expected, Stamp_)) {
        Result.Status = TSaveStatus::ChangedOutside;
        return Result;
    }
    if (Options.Backup && Expected.Exists) {
        const std::string Backup = BackupFileName(FileName_);
        try {
            WriteBackupCopy(FileName_, Backup);
        } catch (const std::exception &Error) {
            if (!Options.BackupFailed || !Options.BackupFailed(Backup, Error.what())) {
                Result.Status = TSaveStatus::Cancelled;
                return Result;
            }
        }
    }
    for (int Attempt = 0;; ++Attempt) {
        const std::string Image = Users_->FileImage();
        TReplaceOptions Replace;
        // The last look before the rename: the bytes against those the save started from, then
        // one more stat against the one taken before they were read, which a write during the
        // read moves. What is left is that stat to the rename (README).
        Replace.BeforeRename = [&] {
            const TFileStamp Read = StampFile(FileName_, HashLimit_);
            if (!SameFile(Read, Expected))
                return false;
            const TFileStamp Last = StampFile(FileName_, -1);
            return Last.Exists == Read.Exists && (!Last.Exists || Last.SameStat(Read));
        };
        bool Renamed = false;
        try {
            Renamed = ReplaceFileContents(FileName_, Image, Replace);
        } catch (...) {
            // A failure after the rename (the directory's flush) leaves memory's bytes in the
            // file: that is no other program's change.
            const TFileStamp After = StampFile(FileName_, -1);
            if (After.Exists && After.Size == static_cast<std::int64_t>(Image.size())
                && StampFile(FileName_, static_cast<std::int64_t>(Image.size())).Hash
                    == HashBytes(Image))
                Written(Image);
            throw;
        }
        if (Renamed) {
            Written(Image);
            return Result;
        }
        // Another program wrote the file after the check: take its change in and try again,
        // as long as nothing needs a person's decision.
        if (Attempt >= Options.MergeRetries) {
            Result.Status = TSaveStatus::ChangedOutside;
            return Result;
        }
        std::unique_ptr<TFileMerge> Merge = MergeWithFile();
        if (Merge->Result.HasConflicts()) {
            Result.Status = TSaveStatus::ChangedOutside;
            return Result;
        }
        ++Result.Merges;
        AddCounts(Result.Counts, Merge->Result.Counts);
        Expected = Merge->Stamp();
        const TMergeTaken Taken = TakeMerge(*Merge);
        if (Result.Merges == 1)
            Result.Taken = Taken;
        else
            Result.Taken.Then(Taken);
    }
}

TSaveResult TUserBaseDocument::SaveAs(const std::string &FileName, const TSaveOptions &Options)
{
    const std::string OldName = FileName_;
    const bool OldHasName = HasFileName_;
    const TFileStamp OldStamp = Stamp_;
    FileName_ = FileName;
    HasFileName_ = true;
    // Another file than the one the base came from: no merge with it, only the question.
    TSaveOptions AsOptions = Options;
    AsOptions.Overwrite = true;
    AsOptions.MergeRetries = 0;
    TSaveResult Result;
    try {
        Result = Save(AsOptions);
    } catch (...) {
        if (Stamp_.SameContent(OldStamp) && Stamp_.Exists == OldStamp.Exists) {
            FileName_ = OldName;
            HasFileName_ = OldHasName;
        }
        throw;
    }
    if (Result.Status != TSaveStatus::Saved) {
        FileName_ = OldName;
        HasFileName_ = OldHasName;
    }
    return Result;
}

std::unique_ptr<TFileMerge> TUserBaseDocument::MergeWithFile() const
{
    auto Merge = std::make_unique<TFileMerge>();
    Merge->Theirs_ = std::make_unique<TBrevandUsers>();
    Merge->Stamp_ = Merge->Theirs_->ReadFile(FileName_).Stamp(HashLimit_);
    const TUserLinks TheirLinks = LinkByName(*Base_, *Merge->Theirs_);
    Merge->Result = MergeBases(*Base_, *Users_, BaseLinks(), *Merge->Theirs_, TheirLinks);
    Merge->TheirChanges_ = DiffUsers(*Base_, *Merge->Theirs_, TheirLinks);
    return Merge;
}

TMergeTaken TUserBaseDocument::TakeMerge(TFileMerge &Merge)
{
    const std::vector<TMergedRecord> Records = Merge.Result.Records();
    TUserLinks NextLinks;
    const std::vector<TUserRecord> Next = Merge.Result.NextBase(NextLinks);
    // The list object stays (the window holds a reference to it); its users are replaced, and
    // the serials go on counting, so that an old handle never names a new user.
    std::vector<std::uint32_t> OldSerials;
    OldSerials.reserve(static_cast<std::size_t>(Users_->Count()));
    for (std::int16_t I = 0; I < Users_->Count(); ++I)
        OldSerials.push_back(Users_->HandleOf(I).Serial);
    Users_->Clear();
    TMergeTaken Taken;
    std::unordered_map<std::uint32_t, std::int16_t> NewLinks;
    for (std::size_t I = 0; I < Records.size(); ++I) {
        auto Record = std::make_unique<TUserRecord>(Records[I].Record);
        if (!Users_->Add(Record))
            throw EListError("The merge gave two users one name"); // the merge prevents it
        const TUserHandle Handle = Users_->HandleOf(static_cast<std::int16_t>(Users_->Count() - 1));
        if (Records[I].From.Mine >= 0)
            Taken.Handles.emplace(OldSerials[static_cast<std::size_t>(Records[I].From.Mine)],
                                  Handle);
        if (NextLinks[I] >= 0)
            NewLinks.emplace(Handle.Serial, NextLinks[I]);
    }
    // Users of memory that the merge removed name no user any more.
    for (const std::uint32_t Serial : OldSerials)
        Taken.Handles.emplace(Serial, TUserHandle {});
    auto NewBase = std::make_unique<TBrevandUsers>();
    FillList(*NewBase, Next);
    Base_ = std::move(NewBase);
    Links_ = std::move(NewLinks);
    Stamp_ = Merge.Stamp_;
    Merge.Theirs_.reset();
    Merge.Result = {};
    return Taken;
}
