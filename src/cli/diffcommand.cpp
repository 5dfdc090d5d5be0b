// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// diff: what differs between two bases, per user and field.
#include <nlohmann/json.hpp>

#include "cli/commanderror.h"
#include "cli/commands.h"
#include "cli/loadforcompare.h"
#include "cli/programsetup.h"
#include "document/recordfields.h"
#include "document/userdiff.h"
#include "platform/codepages.h"

namespace {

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

const TRecordField &FieldOf(const TFieldChange &Change)
{
    return RecordFields()[static_cast<std::size_t>(Change.Field)];
}

// A field's value as a person reads it, in UTF-8: the grid's cell for a catalogue field.
std::string ValueText(std::string_view Bytes, const TRecordField &Field)
{
    return AnsiToUtf8(FieldValueString(Bytes, Field));
}

std::string CsvField(std::string_view Field)
{
    if (Field.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(Field);
    std::string Out = "\"";
    for (const char C : Field) {
        if (C == '"')
            Out += '"';
        Out += C;
    }
    return Out + '"';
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
            Out += Head + ",,\r\n";
            continue;
        }
        for (const TFieldChange &Field : Change.Fields)
            Out += Head + CsvField(FieldTitle(FieldOf(Field))) + ","
                + CsvField(ValueText(Field.Old, FieldOf(Field))) + ","
                + CsvField(ValueText(Field.New, FieldOf(Field))) + "\r\n";
    }
    return Out;
}

std::string AsJson(const std::vector<TUserChange> &Changes)
{
    nlohmann::ordered_json Users = nlohmann::ordered_json::array();
    for (const TUserChange &Change : Changes) {
        nlohmann::ordered_json User = nlohmann::ordered_json::object();
        User["change"] = KindWord(Change.Kind);
        User["user"] = AnsiToUtf8(Change.Name);
        if (Change.Kind == TUserChangeKind::Changed) {
            nlohmann::ordered_json Fields = nlohmann::ordered_json::array();
            for (const TFieldChange &Field : Change.Fields)
                Fields.push_back({{"field", FieldTitle(FieldOf(Field))},
                                  {"old", ValueText(Field.Old, FieldOf(Field))},
                                  {"new", ValueText(Field.New, FieldOf(Field))}});
            User["fields"] = std::move(Fields);
        }
        Users.push_back(std::move(User));
    }
    return Users.dump(2) + "\n";
}

} // namespace

int RunDiff(const TCommandLine &Line, std::string &Out)
{
    const std::string Format = Line.Value("format").value_or("text");
    if (Format != "text" && Format != "csv" && Format != "json")
        throw EUsageError("--format: text, csv or json, not '" + Format + "'");
    // An unreadable base is neither "same" nor "different": status 2, as diff(1) gives.
    const auto Old = LoadUserBaseOr2(Line.Operands[0]);
    const auto New = LoadUserBaseOr2(Line.Operands[1]);
    const std::vector<TUserChange> Changes = DiffUsers(*Old, *New, LinkByName(*Old, *New));
    Out = Format == "csv" ? AsCsv(Changes) : Format == "json" ? AsJson(Changes) : AsText(Changes);
    return Changes.empty() ? 0 : 1;
}
