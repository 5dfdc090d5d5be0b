// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// check: what Nurvel's reader would change in a base, one finding a line.
#include "cli/commanderror.h"
#include "cli/commands.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "userbase/basecheck.h"
#include "userbase/userrecord.h"

namespace {

// Records are numbered from 1 for people; the offset is for a hex dump.
std::string RecordText(int Record)
{
    // Widened before the multiplication, so that the offset of a late record cannot overflow int.
    // Record 0 reads "record 1 (offset 0)".
    return "record " + std::to_string(Record + 1) + " (offset "
        + std::to_string(static_cast<long long>(Record) * UserRecordSize) + ")";
}

// Just 1 goes without the s: "1 byte", but "0 bytes" and "2 bytes". It suits words whose plural
// simply adds an s.
std::string Plural(long long N, const char *Word)
{
    return std::to_string(N) + " " + Word + (N == 1 ? "" : "s");
}

} // namespace

int RunCheck(const TCommandLine &Line, std::string &Out)
{
    const std::string &Base = Line.Operands[0];
    TBaseCheck Check;
    try {
        Check = CheckUserBase(Base);
    } catch (const EInOutError &Error) {
        // Status 2 keeps a base that could not be read apart from one that was read and has
        // findings, which returns 1.
        throw ECommandError("cannot read " + Base + ": " + Error.what(), 2);
    }

    std::string Findings;
    int Count = 0;
    // Each finding goes through here, so the count in the closing line and the exit status always
    // agree with the lines printed.
    auto Finding = [&](const std::string &Text) {
        Findings += Text + "\n";
        ++Count;
    };
    // The tests are independent, not alternatives: a base with bytes left over can also have
    // damaged lengths and duplicates listed in the same run.
    if (Check.TrailingBytes != 0)
        Finding("size " + std::to_string(Check.Size) + " is not a multiple of "
                + std::to_string(UserRecordSize) + " (" + Plural(Check.TrailingBytes, "byte")
                + " after the last whole record): Nurvel refuses the whole file");
    if (!Check.NotWritable.empty())
        Finding("cannot be opened for writing (" + Check.NotWritable
                + "): Nurvel opens a base for reading and writing and refuses this one");
    if (Check.TooManyRecords)
        Finding("more records than the " + std::to_string(TUsers::MostUsers)
                + " users a list holds: Nurvel refuses the whole file");
    // With a capacity of 30, a length byte of 40 is reported as "cut to 30 on reading" when
    // CutOnLoad is set, else as "read as 30, kept in the file".
    for (const TDamagedLength &Damage : Check.DamagedLengths)
        Finding(RecordText(Damage.Record) + ": " + Damage.Field + " length byte "
                + std::to_string(Damage.Length) + " is above its capacity "
                + std::to_string(Damage.Capacity) + ": "
                + (Damage.CutOnLoad
                       ? "cut to " + std::to_string(Damage.Capacity) + " on reading"
                       : "read as " + std::to_string(Damage.Capacity) + ", kept in the file"));
    // FirstRecord counts from 0 like Record, hence the 1 added here by hand. The name is converted
    // because the output is UTF-8.
    for (const TDroppedDuplicate &Duplicate : Check.Duplicates)
        Finding(RecordText(Duplicate.Record) + ": the name \"" + AnsiToUtf8(Duplicate.Name)
                + "\" repeats that of record " + std::to_string(Duplicate.FirstRecord + 1)
                + ": dropped on reading");

    // Out is assigned only once the whole report is built, so an exception on the way leaves it
    // untouched.
    Out = Base + ": " + Plural(Check.Records, "record") + ", " + Plural(Check.LoadedUsers(), "user")
        + " as Nurvel reads it\n" + Findings + Base + ": "
        + (Count == 0 ? std::string("clean") : Plural(Count, "finding")) + "\n";
    return Count == 0 ? 0 : 1;
}
