// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// merge: a three-way merge of bases, per user and field; usable as git's merge driver.
#include "cli/commanderror.h"
#include "cli/commands.h"
#include "cli/loadforcompare.h"
#include "cli/mergetext.h"
#include "cli/output.h"
#include "cli/programsetup.h"
#include "document/merge.h"
#include "platform/codepages.h"

namespace {

// Carries out the merge command: it loads three bases, merges them in memory and writes the result
// as a new base. RunMerge gets a TMergeResult from MergeBases and either stops with the list of
// conflicts or settles them all for the side named by --prefer. Only then are the merged records
// copied into a fresh user list and saved. MergeWords supplies the operand names that ConflictText
// puts into each conflict's line.
const TConflictWords MergeWords
    = {"BASE",    "MINE",      "THEIRS",
       "in MINE", "in THEIRS", "a user of MINE and one of THEIRS would have this name"};

// The three inputs are fully in memory before the output is written, which is what lets OUT be one
// of them.
int RunMerge(const TCommandLine &Line, TOutput &Out)
{
    // Must come before the first load, which would use up standard input.
    RefuseStandardInputTwice(Line);
    const auto Output = Line.Value("output");
    if (!Output || Output->empty())
        throw EUsageError("merge needs --output OUT");
    const std::string Prefer = Line.Value("prefer").value_or("");
    if (!Prefer.empty() && Prefer != "mine" && Prefer != "theirs")
        throw EUsageError("--prefer: mine or theirs, not '" + Prefer + "'");
    // An unreadable base is no conflict: status 2.
    const auto Base = LoadUserBaseOr2(Line.Operands[0]);
    const auto Mine = LoadUserBaseOr2(Line.Operands[1]);
    const auto Theirs = LoadUserBaseOr2(Line.Operands[2]);
    TMergeResult Result = MergeBases(*Base, *Mine, *Theirs);
    if (Result.HasConflicts()) {
        // Without --prefer any conflict ends the command here, before a file is touched. All
        // conflicts go into one message, each on its own indented line.
        if (Prefer.empty()) {
            std::string Listed = Plural(static_cast<int>(Result.Conflicts.size()), "conflict")
                + "; nothing written (--prefer mine|theirs decides them all):";
            for (const TMergeConflict &Conflict : Result.Conflicts)
                Listed += "\n  " + ConflictText(Conflict, MergeWords);
            throw ECommandError(Listed, 1);
        }
        Result.ChooseAll(Prefer == "mine" ? TMergeSide::Mine : TMergeSide::Theirs);
    }
    TBrevandUsers Merged;
    for (const TMergedRecord &Record : Result.Records()) {
        auto Copy = std::make_unique<TUserRecord>(Record.Record);
        // Add refuses a record by returning false; Copy is still needed then, for the name in the
        // message.
        if (!Merged.Add(Copy))
            throw ECommandError("the merge gave two users the name " + Quoted(Copy->Name.View()));
    }
    try {
        Merged.SaveToFile(*Output); // a new file renamed over the old one
    } catch (const std::exception &Error) {
        throw ECommandError("cannot write " + *Output + ": " + Error.what());
    }
    const TMergeCounts &Counts = Result.Counts;
    // Changed, added and removed users are summed for each side: one changed in MINE and three
    // added in THEIRS give "Merged: 1 user changed in MINE, 3 in THEIRS."
    std::string Said
        = "Merged: " + Plural(Counts.ChangedHere + Counts.AddedHere + Counts.RemovedHere, "user")
        + " changed in MINE, "
        + std::to_string(Counts.ChangedThere + Counts.AddedThere + Counts.RemovedThere)
        + " in THEIRS";
    // Prefer cannot be empty here, as conflicts without it have thrown above.
    if (Result.HasConflicts())
        Said += ", " + Plural(static_cast<int>(Result.Conflicts.size()), "conflict")
            + " decided for " + Prefer;
    Out << Said + ".\n";
    return 0;
}

} // namespace

// The order of the operands is the order of the indices 0, 1 and 2 in RunMerge. That --output is
// needed is enforced there too.
const TCommandDef MergeCommand = {
    "merge",
    {"BASE", "MINE", "THEIRS"},
    "writes the merge of two bases' changes against their common base",
    "Users are matched by name, letter case ignored. A field changed on one side only\n"
    "takes that side's value; a user added or removed on one side is added or removed.\n"
    "The same field changed differently on both sides, a user removed on one side and\n"
    "changed on the other, or one name given to two users is a conflict: they are listed\n"
    "on standard error, nothing is written and the exit status is 1, unless --prefer\n"
    "decides them all. Exit status 2 when an input cannot be read.\n\n"
    "The three inputs are opened for reading only; one may be '-', standard input. OUT is\n"
    "written through a new file renamed over it, so OUT may be MINE, as git's merge driver\n"
    "wants it: nurvel-users merge %O %A %B --output %A\n",
    {{"output", "OUT", "the file to write (needed)"},
     {"prefer", "mine|theirs", "decide every conflict for this side"}},
    "nurvel-users merge users.brv.bak users.brv board.brv --output users.brv",
    RunMerge,
};
