// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/merge.h"
#include "document/userdiff.h"
#include "platform/filestamp.h"
#include "userbase/brevandusers.h"

// How a save goes (TUserBaseDocument::Save).
struct TSaveOptions
{
    // Write even though the file changed since it was read or written: the answer "Save
    // anyway". Without it such a save writes nothing and says ChangedOutside.
    bool Overwrite = false;
    // Copy the file as it is now to BackupFileName(file) first (platform/backupfile.h). Whether
    // to is the caller's rule (the window: before the first save of each opening, unless the
    // options turn it off, and again after another program changed the file).
    bool Backup = false;
    // Asked when the backup cannot be written, with its name and the system's message: true
    // saves without it, false gives up (Cancelled). Without a function the save gives up.
    std::function<bool(const std::string &BackupName, const std::string &Error)> BackupFailed;
    // How often a change that lands after the temporary file is written (just before its
    // rename) is merged in and the write tried again, when the merge has no conflict.
    int MergeRetries = 3;
};

enum class TSaveStatus : std::uint8_t {
    Saved,
    ChangedOutside, // the file changed and the caller must choose; nothing was written
    Cancelled // BackupFailed said no; nothing was written
};

// What became of the users in memory when a merge was taken in: the handle each one has now.
struct TMergeTaken
{
    // Old handle serial -> new handle; a user the merge removed maps to no handle.
    std::unordered_map<std::uint32_t, TUserHandle> Handles;
    TUserHandle NewHandle(TUserHandle Old) const;
    // Then After: the handles after both.
    void Then(const TMergeTaken &After);
};

struct TSaveResult
{
    TSaveStatus Status = TSaveStatus::Saved;
    // The merges the save made by itself, and what they took in from the other program; with
    // Merges above 0 the users in memory have new handles, which Taken maps.
    int Merges = 0;
    TMergeCounts Counts;
    TMergeTaken Taken;
};

// A merge of the document with its file as it is now, ready for the caller's choices.
class TFileMerge
{
public:
    TMergeResult Result; // refers to Theirs and to the document's lists
    const TUsers &Theirs() const { return *Theirs_; }
    const TFileStamp &Stamp() const { return Stamp_; } // the file's as read for the merge
    // Per user and field, what the other program changed against the base (File > Changes…
    // after a merge).
    const std::vector<TUserChange> &TheirChanges() const { return TheirChanges_; }

private:
    friend class TUserBaseDocument;
    std::unique_ptr<TBrevandUsers> Theirs_;
    TFileStamp Stamp_;
    std::vector<TUserChange> TheirChanges_;
};

// The user base being edited: the user list, the file it belongs to, the stamp of that file as
// last read or written, and the base of the next merge (the records as last read from or
// written to the file, with each user in memory linked to the record it continues, by its
// handle). Qt-free; the window and nurvel-users both use it.
//
// It keeps no "modified" flag: the window derives that from its undo stack. DiffersFromBase
// says whether memory holds anything the file lacks.
class TUserBaseDocument
{
public:
    // HashLimit: files up to that size are hashed for their stamps (platform/filestamp.h).
    explicit TUserBaseDocument(std::int64_t HashLimit = -1);
    TUserBaseDocument(const TUserBaseDocument &) = delete;
    TUserBaseDocument &operator=(const TUserBaseDocument &) = delete;

    TBrevandUsers &Users() { return *Users_; }
    const TBrevandUsers &Users() const { return *Users_; }
    // TDocumentState::NoName without a file.
    const std::string &FileName() const { return FileName_; }
    bool HasFileName() const { return HasFileName_; }
    // The file as last read or written; Exists false without one.
    const TFileStamp &Stamp() const { return Stamp_; }
    // The records as last read or written, in the file's order (OEM text converted, as in
    // memory).
    const TUsers &Base() const { return *Base_; }
    // Every record of Base(), for a conversion of their texts in place when the code pages
    // change: the base must read as the list does, or every text would count as changed here.
    std::vector<TUserRecord *> BaseRecords();
    // The position in Base() of the record the user at Index continues, or -1 for a user
    // added since (or whose record was pasted in anew).
    std::int16_t BaseOf(std::int16_t Index) const;
    // BaseOf for every user, in list order.
    TUserLinks BaseLinks() const;
    // Whether a save of this opening has written the file (the window's backup rule).
    bool SavedSinceOpen() const { return SavedSinceOpen_; }

    // Per user and field, what memory holds against the base.
    std::vector<TUserChange> Changes() const;
    bool DiffersFromBase() const;
    // Whether the file is no longer as last read or written.
    bool ChangedOnDisk() const;

    // An empty, untitled document.
    void New();
    // Reads FileName. On failure shows "Error while opening the file <name>" through the
    // message hook, leaves an empty untitled document and answers false.
    bool Open(const std::string &FileName);
    // Open of the document's own file again; false without one.
    bool Reload();
    // The document names FileName from now on, without reading or writing it: the name that
    // a Save As chose before its write failed, which the next save tries again. An untitled
    // document only proposes the name and stays untitled. The users, the stamp and the base
    // stay those of the file last read or written.
    void Rename(const std::string &FileName);
    // The document belongs to no file any more (as when a file of another format named for it
    // could not be read): untitled, no stamp; the users and the base stay.
    void Untitle();
    // The name and whether there is one, as the readers of other formats and the dialogs take
    // them (never modified: that is the window's).
    TDocumentState NameState() const;

    // Writes memory to the document's file: the stamp check (a change since the last read or
    // write gives ChangedOutside unless Options.Overwrite), the backup when asked, the new
    // file written and flushed, the file compared again just before the rename (a change is
    // merged in and the write tried again, MergeRetries times, while the merge has no
    // conflict; else ChangedOutside), the rename, then the new stamp and base. EInOutError
    // with the system's message when the file cannot be written; then nothing changed, except
    // where the rename happened and only its flush failed: the file then is memory's, and the
    // stamp and base follow it.
    TSaveResult Save(const TSaveOptions &Options);
    // The document takes FileName, then Save. A file already there is replaced without a
    // stamp check (the caller asked about it). The document keeps its name on failure.
    TSaveResult SaveAs(const std::string &FileName, const TSaveOptions &Options);

    // Reads the file as it is now and merges it with the base and memory; changes nothing.
    // EInOutError when the file cannot be read as a user base.
    std::unique_ptr<TFileMerge> MergeWithFile() const;
    // Takes a merge in: memory becomes its records (open conflicts keep memory's side), the
    // base its NextBase, the stamp the file's as it was read for it. Users kept from memory
    // get new handles, which the answer maps. Merge is used up: it referred to the old lists.
    TMergeTaken TakeMerge(TFileMerge &Merge);

private:
    void BaseFromMemory();
    // The stamp and base once Image is the file.
    void Written(const std::string &Image);

    std::int64_t HashLimit_;
    std::unique_ptr<TBrevandUsers> Users_;
    std::unique_ptr<TBrevandUsers> Base_;
    // Handle serial of a user in memory -> position of its record in Base_.
    std::unordered_map<std::uint32_t, std::int16_t> Links_;
    std::string FileName_ = TDocumentState::NoName;
    bool HasFileName_ = false;
    bool SavedSinceOpen_ = false;
    TFileStamp Stamp_;
};
