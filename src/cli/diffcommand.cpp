// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// diff: what differs between two bases, per user and field.
#include "cli/commanderror.h"
#include "cli/commands.h"
#include "cli/loadforcompare.h"
#include "cli/output.h"
#include "cli/programsetup.h"
#include "cli/userlisting.h"
#include "document/userdiff.h"
#include "fields/recordfields.h"
#include "platform/codepages.h"

namespace {

// Compares two user bases and prints the changes as text, CSV or JSON. RunDiff checks the call,
// loads both bases, pairs their users by name and hands the list from DiffUsers to one of three
// formatters. These walk the same list in its order and share the helpers for field titles and
// values, so the formats agree in content. An added or removed user is written by name alone, a
// changed one field by field. The exit status depends on whether the list is empty, not on the
// format.
const char *KindWord(TUserChangeKind Kind)
{
    switch (Kind) {
    case TUserChangeKind::Added:
        return "added";
    case TUserChangeKind::Removed:
        return "removed";
    case TUserChangeKind::Changed:
        break;
    }
    return "changed";
}

// Change.Field is a position in RecordFields and is used as it comes, so it must lie within that
// table.
const TRecordField &FieldOf(const TFieldChange &Change)
{
    return RecordFields[static_cast<std::size_t>(Change.Field)];
}

// A field's value as a person reads it, in UTF-8: the grid's cell for a catalogue field.
std::string ValueText(std::string_view Bytes, const TRecordField &Field)
{
    return AnsiToUtf8(FieldValueString(Bytes, Field));
}

std::string AsText(const std::vector<TUserChange> &Changes)
{
    std::string Out;
    for (const TUserChange &Change : Changes) {
        const std::string User = "\"" + AnsiToUtf8(Change.Name) + "\"";
        if (Change.Kind != TUserChangeKind::Changed) {
            Out += std::string(KindWord(Change.Kind)) + " " + User + "\n";
            continue;
        }
        // Each line repeats the user, so it can be read or searched for alone: changed "Ann"
        // Calls: 5 -> 6.
        for (const TFieldChange &Field : Change.Fields)
            Out += "changed " + User + " " + FieldTitle(FieldOf(Field)) + ": "
                + ValueText(Field.Old, FieldOf(Field)) + " -> "
                + ValueText(Field.New, FieldOf(Field)) + "\n";
    }
    return Out;
}

std::string AsCsv(const std::vector<TUserChange> &Changes)
{
    std::string Out = "change,user,field,old,new\r\n";
    for (const TUserChange &Change : Changes) {
        const std::string Head
            = std::string(KindWord(Change.Kind)) + "," + CsvField(AnsiToUtf8(Change.Name)) + ",";
        if (Change.Kind != TUserChangeKind::Changed) {
            // Head already ends in a comma, so these two make three empty cells and the row keeps
            // the header's five columns: added,Ann,,,
            Out += Head + ",,\r\n";
            continue;
        }
        // Title and values are quoted one by one, since each may hold a comma or a quote of its
        // own.
        for (const TFieldChange &Field : Change.Fields)
            Out += Head + CsvField(FieldTitle(FieldOf(Field))) + ","
                + CsvField(ValueText(Field.Old, FieldOf(Field))) + ","
                + CsvField(ValueText(Field.New, FieldOf(Field))) + "\r\n";
    }
    return Out;
}

// An array of objects, two spaces a level, a member a line.
std::string AsJson(const std::vector<TUserChange> &Changes)
{
    // The code below would put the closing bracket on a line of its own even with nothing inside.
    if (Changes.empty())
        return "[]\n";
    std::string Out = "[";
    // Indent also carries the separator: the first member of an object passes only a line break,
    // later ones a comma before it.
    auto Member = [&](const char *Indent, const char *Key, std::string_view Value) {
        Out += Indent;
        AppendJsonString(Out, Key);
        Out += ": ";
        AppendJsonString(Out, Value);
    };
    for (std::size_t I = 0; I < Changes.size(); ++I) {
        const TUserChange &Change = Changes[I];
        // The comma goes before each object but the first, because JSON allows none after the
        // last.
        Out += I == 0 ? "\n  {" : ",\n  {";
        Member("\n    ", "change", KindWord(Change.Kind));
        Member(",\n    ", "user", AnsiToUtf8(Change.Name));
        // Added and removed users have no "fields" member at all, so a reader of the output must
        // not expect it in each object.
        if (Change.Kind == TUserChangeKind::Changed) {
            Out += ",\n    \"fields\": [";
            for (std::size_t F = 0; F < Change.Fields.size(); ++F) {
                const TFieldChange &Field = Change.Fields[F];
                Out += F == 0 ? "\n      {" : ",\n      {";
                Member("\n        ", "field", FieldTitle(FieldOf(Field)));
                Member(",\n        ", "old", ValueText(Field.Old, FieldOf(Field)));
                Member(",\n        ", "new", ValueText(Field.New, FieldOf(Field)));
                Out += "\n      }";
            }
            Out += Change.Fields.empty() ? "]" : "\n    ]";
        }
        Out += "\n  }";
    }
    return Out + "\n]\n";
}

int RunDiff(const TCommandLine &Line, TOutput &Out)
{
    // Standard input can be read only once, so '-' for both bases has to be refused before the
    // first is loaded.
    RefuseStandardInputTwice(Line);
    const std::string Format = Line.Value("format").value_or("text");
    // Checked before loading, so that a mistyped format is reported without reading either base.
    if (Format != "text" && Format != "csv" && Format != "json")
        throw EUsageError("--format: text, csv or json, not '" + Format + "'");
    // An unreadable base is neither "same" nor "different": status 2, as diff(1) gives.
    const auto Old = LoadUserBaseOr2(Line.Operands[0]);
    const auto New = LoadUserBaseOr2(Line.Operands[1]);
    // The order of the bases matters: OLD comes first, and swapping them would turn added users
    // into removed ones.
    const std::vector<TUserChange> Changes = DiffUsers(*Old, *New, LinkByName(*Old, *New));
    Out << (Format == "csv"        ? AsCsv(Changes)
                : Format == "json" ? AsJson(Changes)
                                   : AsText(Changes));
    // Here 1 means that the bases differ, not that the command failed.
    return Changes.empty() ? 0 : 1;
}

} // namespace

// The two operand names make ParseCommandLine insist on exactly two, which RunDiff relies on when
// it takes Operands[1].
const TCommandDef DiffCommand = {
    "diff",
    {"OLD", "NEW"},
    "what differs between two bases, user by user and field by field",
    "Users are matched by name, letter case ignored. Each user added to or removed from\n"
    "OLD is one line, each field changed one more: \"changed NAME FIELD: OLD -> NEW\",\n"
    "with the values as Nurvel shows them. Exit status 0 when the bases hold the same\n"
    "users, 1 when they differ, 2 when one cannot be read, as diff(1) gives.\n\n"
    "Both files are opened for reading only; one of them may be '-', standard input.\n",
    {{"format", "text|csv|json", "the output format (text)"}},
    "nurvel-users diff users.brv.bak users.brv",
    RunDiff,
};
