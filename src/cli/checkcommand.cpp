// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// check: what Nurvel's reader would change in a base, one finding a line.
#include <memory>

#include "cli/commanderror.h"
#include "cli/commands.h"
#include "cli/mergetext.h"
#include "cli/output.h"
#include "cli/programsetup.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "userbase/basecheck.h"
#include "userbase/userrecord.h"

namespace {

// Records are numbered from 1 for people; the offset is for a hex dump.
std::string RecordText(int Record)
{
    // The number is widened before the multiplication, so the offset of a late record does not
    // overflow an int. Record 0 reads "record 1 (offset 0)".
    return "record " + std::to_string(Record + 1) + " (offset "
        + std::to_string(static_cast<long long>(Record) * UserRecordSize) + ")";
}

// Gathers the findings in a string and writes to Out in a single statement at the end, so a base
// that cannot be read raises its error before any output.
int RunCheck(const TCommandLine &Line, TOutput &Out)
{
    std::unique_ptr<TInputFile> Input;
    try {
        // Standard input larger than any base is not stored.
        Input = std::make_unique<TInputFile>(Line.Operands[0], MostBaseBytes);
    } catch (const ECommandError &Error) {
        // The error's own status gives way to 2, because 1 means findings for this command.
        throw ECommandError(Error.what(), 2);
    }
    // Messages use this name, while the check below reads from Path().
    const std::string &Base = Input->Name();
    TBaseCheck Check;
    try {
        Check = CheckUserBase(Input->Path());
    } catch (const EInOutError &Error) {
        throw ECommandError("cannot read " + Base + ": " + Error.what(), 2);
    }

    std::string Findings;
    int Count = 0;
    // Count decides both the closing line and the exit status, so a new kind of finding has to be
    // added through this function, not straight to Findings.
    auto Finding = [&](const std::string &Text) {
        Findings += Text + "\n";
        ++Count;
    };
    if (Check.TrailingBytes != 0)
        Finding("size " + std::to_string(Check.Size) + " is not a multiple of "
                + std::to_string(UserRecordSize) + " (" + Plural(Check.TrailingBytes, "byte")
                + " after the last whole record): Nurvel refuses the whole file");
    // Not a fault of the base: this account may only read it, which the reading commands do.
    std::string Note;
    // The note leaves Count alone: a base that can only be read and has no findings still exits
    // with 0. Standard input gets no note.
    if (!Check.NotWritable.empty() && !Input->IsStandardInput())
        Note = "note: cannot be opened for writing (" + Check.NotWritable
            + "): Nurvel's window opens a base for reading and writing and refuses it here\n";
    Check.NotWritable.clear();
    if (Check.TooManyRecords)
        Finding("more records than the " + std::to_string(TUsers::MostUsers)
                + " users a list holds: Nurvel refuses the whole file");
    // With length 40 and capacity 30 the line ends in "cut to 30 on reading" or, where loading
    // does not cut the field, "read as 30, kept in the file".
    for (const TDamagedLength &Damage : Check.DamagedLengths)
        Finding(RecordText(Damage.Record) + ": " + Damage.Field + " length byte "
                + std::to_string(Damage.Length) + " is above its capacity "
                + std::to_string(Damage.Capacity) + ": "
                + (Damage.CutOnLoad
                       ? "cut to " + std::to_string(Damage.Capacity) + " on reading"
                       : "read as " + std::to_string(Damage.Capacity) + ", kept in the file"));
    // Both record numbers count from 0 here. Record 4 repeating record 0 is reported as record 5
    // repeating record 1.
    for (const TDroppedDuplicate &Duplicate : Check.Duplicates)
        Finding(RecordText(Duplicate.Record) + ": the name \"" + AnsiToUtf8(Duplicate.Name)
                + "\" repeats that of record " + std::to_string(Duplicate.FirstRecord + 1)
                + ": dropped on reading");

    // The count of records comes from the file and that of users from what loading would keep, so
    // the two can differ in one line.
    Out << Base + ": " + Plural(Check.Records, "record") + ", "
            + Plural(Check.LoadedUsers(), "user") + " as Nurvel reads it\n" + Note + Findings + Base
            + ": " + (Count == 0 ? std::string("clean") : Plural(Count, "finding")) + "\n";
    // One finding or many give the same status; the number stands only in the text.
    return Count == 0 ? 0 : 1;
}

} // namespace

// The empty braces mean no options of its own; --codepages is still accepted, since OptionOf also
// looks in CommonOptions.
const TCommandDef CheckCommand = {
    "check",
    {"BASE"},
    "reports what Nurvel's reader would change in BASE",
    "One finding a line: a size that is no whole number of records, more records than a\n"
    "list holds, length bytes above their field's capacity, names that repeat an earlier\n"
    "one (letter case ignored) and are dropped on reading. A base this account may only\n"
    "read gets a note, not a finding. BASE '-' reads standard input.\n\n"
    "Exit status: 0 clean, 1 findings, 2 unreadable.\n",
    {},
    "nurvel-users check users.brv || echo 'users.brv needs a look'",
    RunCheck,
};
