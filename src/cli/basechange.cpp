// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/basechange.h"

#include <cstdio>

#include "cli/commanderror.h"
#include "cli/mergetext.h"
#include "cli/programsetup.h"
#include "fields/options.h"
#include "platform/backupfile.h"

namespace {

// How often a save that finds the file changed again merges and tries once more, beside the
// document's own retries just before its rename.
constexpr int SaveAttempts = 4;

// Filled by position, so the order of these texts must follow the fields of TConflictWords.
// ConflictText puts them into the lines WriteChange lists when both sides changed the same thing.
const TConflictWords ChangeWords
    = {"as read",
       "this command",
       "another program",
       "by this command",
       "by another program",
       "this command and another program would give two users this name"};

// The save's options for a command: the backup by Nurvel's options; one that cannot be
// written gives up, its reason kept in Why.
TSaveOptions CommandSaveOptions(std::string &Why)
{
    TSaveOptions Save;
    Save.Backup = Options.Backup;
    // Captures the caller's Why by reference: that string must outlive the returned options and
    // every save made with them.
    Save.BackupFailed = [&Why](const std::string &Name, const std::string &Error) {
        Why = "cannot write the backup " + Name + ": " + Error + "; nothing written";
        return false;
    };
    return Save;
}

// A save the command cannot go on from: ECommandError, else whether it wrote.
bool Saved(const TSaveResult &Result, const std::string &Why)
{
    // The text thrown is whatever BackupFailed left in Why, so Why must be the string given to
    // CommandSaveOptions for this save. A status other than Cancelled and Saved comes back as
    // false, which the callers take as a reason to try again.
    if (Result.Status == TSaveStatus::Cancelled)
        throw ECommandError(Why);
    return Result.Status == TSaveStatus::Saved;
}

// Adds to a running sum: 2 changed, 1 added and 0 removed there raise Users by 3. A user changed
// there in two rounds counts twice.
void AddTheirs(int &Users, const TMergeCounts &Counts)
{
    Users += Counts.ChangedThere + Counts.AddedThere + Counts.RemovedThere;
}

} // namespace

std::function<void(const std::string &Path)> BeforeChangeWritten;

TUserQuery WhereQuery(const TCommandLine &Line)
{
    const auto Where = Line.Value("where");
    // A missing --where is refused rather than read as everyone, so a command cannot fall on the
    // whole base by omission.
    if (!Where)
        throw EUsageError(Line.Command + " needs --where EXPR");
    try {
        return TUserQuery::Parse(*Where);
    } catch (const EQueryError &Error) {
        throw EUsageError("--where: " + std::string(Error.what()));
    }
}

TBaseChange ReadForChange(const TCommandLine &Line)
{
    // Parsed before the base is opened, so a bad expression ends the command without touching the
    // file.
    const TUserQuery Query = WhereQuery(Line);
    TBaseChange Change;
    // Line must hold at least one operand by now.
    Change.Path = Line.Operands[0];
    // On the heap, so that handing Change to the caller leaves the document in place; Chosen only
    // borrows records from its users.
    Change.Document = std::make_unique<TUserBaseDocument>(HashAll);
    OpenUserBaseToChange(*Change.Document, Change.Path);
    TBrevandUsers &Users = Change.Users();
    // When no user matches, Chosen stays empty and that is no error here.
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        if (Query.Matches(*Users.Get(I)))
            Change.Chosen.push_back(Users.Get(I));
    return Change;
}

// Each round saves, and when the save did not write, merges the file into the document for the
// next round. Saved is the only way to return; every other end throws.
std::string WriteChange(TBaseChange &Change)
{
    TUserBaseDocument &Document = *Change.Document;
    std::string Why;
    const TSaveOptions Save = CommandSaveOptions(Why);
    int TheirUsers = 0;
    for (int Attempt = 1;; ++Attempt) {
        if (BeforeChangeWritten)
            BeforeChangeWritten(Change.Path);
        TSaveResult Result;
        // Only the save is inside the try: the ECommandError that Saved throws below leaves with
        // its own text, without "cannot write" before it.
        try {
            Result = Document.Save(Save);
        } catch (const std::exception &Error) {
            throw ECommandError("cannot write " + Change.Path + ": " + Error.what());
        }
        // Counted before the status is looked at, so what a save took in is kept in the sum even
        // if it then did not write.
        AddTheirs(TheirUsers, Result.Counts);
        if (Saved(Result, Why)) {
            if (TheirUsers > 0)
                std::fprintf(stderr,
                             "nurvel-users: %s was changed by another program since it was "
                             "read; its changes to %s are kept beside this command's\n",
                             Change.Path.c_str(), Plural(TheirUsers, "user").c_str());
            return Save.Backup ? BackupFileName(Change.Path) : std::string();
        }
        // Tested before merging, since no save would follow: attempts 1 to 3 merge and go round,
        // the fourth throws.
        if (Attempt == SaveAttempts)
            throw ECommandError(Change.Path
                                + " kept being changed by another program while it was "
                                  "written; nothing written");
        std::unique_ptr<TFileMerge> Merge;
        try {
            Merge = Document.MergeWithFile();
        } catch (const std::exception &Error) {
            throw ECommandError(Change.Path + " was changed by another program since it was read "
                                + "and is no user base now (" + Error.what()
                                + "); nothing written");
        }
        // Looked at before TakeMerge, so a conflicting merge never gets into the document. All
        // conflicts go into one message, a line each.
        if (Merge->Result.HasConflicts()) {
            const auto &Conflicts = Merge->Result.Conflicts;
            std::string Listed = Change.Path
                + " was changed by another program since it was read, in what this command "
                  "changes too: "
                + Plural(static_cast<long long>(Conflicts.size()), "conflict")
                + "; nothing written:";
            for (const TMergeConflict &Conflict : Conflicts)
                Listed += "\n  " + ConflictText(Conflict, ChangeWords);
            throw ECommandError(Listed);
        }
        AddTheirs(TheirUsers, Merge->Result.Counts);
        // The next save writes the merged users; without this step the result would be lost with
        // Merge at the end of the round.
        Document.TakeMerge(*Merge);
    }
}

void ReplaceBase(TUserBaseDocument &Document, const std::string &Path)
{
    std::string Why;
    const TSaveOptions Save = CommandSaveOptions(Why);
    // Replacing is what was asked for: a write of another program during it is replaced too.
    for (int Attempt = 1;; ++Attempt) {
        TSaveResult Result;
        try {
            Result = Document.SaveAs(Path, Save);
        } catch (const std::exception &Error) {
            throw ECommandError("cannot write " + Path + ": " + Error.what());
        }
        // Unlike WriteChange, a save that did not write is simply repeated, with no merge and no
        // count of the other program's users.
        if (Saved(Result, Why))
            return;
        if (Attempt == SaveAttempts)
            throw ECommandError(Path
                                + " kept being changed by another program while it was "
                                  "written; nothing written");
    }
}
