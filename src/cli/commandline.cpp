// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/commandline.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "cli/commands.h"

namespace {

struct TCommandDef
{
    const char *Name;
    std::initializer_list<const char *> Operands;
    std::initializer_list<const char *> ValueOptions;
    std::initializer_list<const char *> FlagOptions;
    TCommandProc Run;
};

const TCommandDef Commands[] = {
    {"list", {"BASE"}, {"fields", "sort", "format"}, {"desc"}, RunList},
    {"info", {"BASE"}, {}, {}, RunInfo},
    {"export-text", {"BASE", "TEXTFILE"}, {}, {}, RunExportText},
    {"import-text", {"BASE", "TEXTFILE"}, {}, {"force"}, RunImportText},
    {"check", {"BASE"}, {}, {}, RunCheck},
    {"diff", {"OLD", "NEW"}, {"format"}, {}, RunDiff},
    {"merge", {"BASE", "MINE", "THEIRS"}, {"output", "prefer"}, {}, RunMerge},
};

bool Contains(std::initializer_list<const char *> Names, std::string_view Name)
{
    return std::any_of(Names.begin(), Names.end(),
                       [&](const char *Candidate) { return Name == Candidate; });
}

const TCommandDef &DefinitionOf(const std::string &Command)
{
    for (const TCommandDef &Def : Commands)
        if (Command == Def.Name)
            return Def;
    throw EUsageError("unknown command '" + Command + "'");
}

} // namespace

std::optional<std::string> TCommandLine::Value(const std::string &Name) const
{
    const auto It = Values.find(Name);
    if (It == Values.end())
        return std::nullopt;
    return It->second;
}

TCommandLine ParseCommandLine(const std::vector<std::string> &Words)
{
    TCommandLine Line;
    for (const std::string &Word : Words) {
        if (Word == "--")
            break;
        Line.Help = Line.Help || Word == "--help" || Word == "-h";
        Line.Version = Line.Version || Word == "--version";
    }
    if (Line.Help || Line.Version)
        return Line;

    std::vector<std::string> Loose; // the command and its operands
    bool OptionsEnded = false;
    const TCommandDef *Def = nullptr;
    for (std::size_t I = 0; I < Words.size(); ++I) {
        const std::string &Word = Words[I];
        if (OptionsEnded || Word.size() < 2 || Word[0] != '-') {
            Loose.push_back(Word);
            if (Loose.size() == 1)
                Def = &DefinitionOf(Word);
            continue;
        }
        if (Word == "--") {
            OptionsEnded = true;
            continue;
        }
        if (!Def)
            throw EUsageError("option '" + Word + "' before the command");
        if (Word.rfind("--", 0) != 0)
            throw EUsageError("unknown option '" + Word + "' for " + Def->Name);
        const std::size_t Equals = Word.find('=');
        const std::string Name
            = Word.substr(2, Equals == std::string::npos ? std::string::npos : Equals - 2);
        if (Contains(Def->FlagOptions, Name) && Equals == std::string::npos) {
            Line.Flags.insert(Name);
        } else if (Contains(Def->ValueOptions, Name)) {
            if (Equals != std::string::npos)
                Line.Values[Name] = Word.substr(Equals + 1);
            else if (I + 1 < Words.size())
                Line.Values[Name] = Words[++I];
            else
                throw EUsageError("option '--" + Name + "' needs a value");
        } else {
            throw EUsageError("unknown option '" + Word + "' for " + Def->Name);
        }
    }
    if (!Def)
        throw EUsageError("no command given");
    Line.Command = Def->Name;
    Line.Run = Def->Run;
    Line.Operands.assign(Loose.begin() + 1, Loose.end());
    if (Line.Operands.size() != Def->Operands.size()) {
        std::string Expected;
        for (const char *Operand : Def->Operands)
            Expected += std::string(" ") + Operand;
        throw EUsageError(std::string(Def->Name) + " takes" + Expected);
    }
    return Line;
}

std::string UsageText()
{
    return "Usage: nurvel-users COMMAND BASE [ARGS]\n"
           "Reads and writes the user base file (users.brv) of a Brevand BBS, as Nurvel does.\n"
           "\n"
           "Commands:\n"
           "  list BASE [--fields F,F...] [--sort FIELD|none] [--desc] [--format text|csv|json]\n"
           "        the users as Nurvel's grid shows them; fields by catalogue name\n"
           "        (Name, Location, \"Voice phone\", Calls, \"Last date\", ...; case and\n"
           "        spaces do not matter, record field names such as LastDate work too)\n"
           "  info BASE\n"
           "        the totals of Nurvel's Information dialog\n"
           "  export-text BASE TEXTFILE\n"
           "        writes the users of BASE to the text user file TEXTFILE\n"
           "  import-text BASE TEXTFILE [--force]\n"
           "        writes BASE from the text user file; an existing BASE only with --force\n"
           "  check BASE\n"
           "        reports what Nurvel's reader would change in BASE; exit status 0 clean,\n"
           "        1 findings, 2 unreadable\n"
           "\n"
           "Options:\n"
           "  --help     this text\n"
           "  --version  the version\n"
           "\n"
           "The code pages, date format, display fields and sort order are Nurvel's: the\n"
           "locale's, and those of nurvel.ini in Nurvel's directory or ~/.config/nurvel/.\n"
           "Exit status: 0 success, 1 failure, 2 a usage error.\n";
}
