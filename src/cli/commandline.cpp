// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/commandline.h"

#include <algorithm>
#include <string_view>

#include "cli/commands.h"

namespace {

// The commands in the order --help lists them; a new command adds its line here.
const TCommandDef *const Commands[] = {
    &ListCommand,   &InfoCommand, &ExportTextCommand, &ImportTextCommand, &CheckCommand,
    &RemoveCommand, &SetCommand,  &DiffCommand,       &MergeCommand,
};

// Options every command takes, after its own in its help.
const TOptionDef CommonOptions[] = {
    {"codepages", "OEM/ANSI", "code pages: 437/1252, 850/1252, 852/1250 or 866/1251"},
};

// Searches the command's own options first, so one of these would win over a common option of the
// same name. The result points into Def or the common table and is not a copy; nullptr means that
// neither knows the name.
const TOptionDef *OptionOf(const TCommandDef &Def, std::string_view Name)
{
    auto Named = [&](const TOptionDef &Option) { return Name == Option.Name; };
    const auto It = std::find_if(Def.Options.begin(), Def.Options.end(), Named);
    if (It != Def.Options.end())
        return &*It;
    const auto *const Common
        = std::find_if(std::begin(CommonOptions), std::end(CommonOptions), Named);
    return Common == std::end(CommonOptions) ? nullptr : &*Common;
}

const TCommandDef *FindCommand(const std::string &Name)
{
    for (const TCommandDef *Def : Commands)
        if (Name == Def->Name)
            return Def;
    return nullptr;
}

// Used for running and for help alike, so "help" with an unknown command is a usage error too.
// Names must match exactly, letter case included.
const TCommandDef &DefinitionOf(const std::string &Command)
{
    if (const TCommandDef *Def = FindCommand(Command))
        return *Def;
    throw EUsageError("unknown command '" + Command + "'");
}

// The command's words, broken before 78 columns with Indent at the start of further lines.
std::string Synopsis(const TCommandDef &Def, std::size_t Start = 0, std::size_t Indent = 4)
{
    std::string Text = Def.Name;
    // Start is the width of what the caller prints before the synopsis, such as 20 for "Usage:
    // nurvel-users ", so that the first line breaks at the right place.
    std::size_t Column = Start + Text.size();
    auto Word = [&](const std::string &Next) {
        // The joining space counts. At column 70 a word of 7 characters ends at 78 and stays; one
        // of 8 moves to the next line.
        if (Column + 1 + Next.size() > 78) {
            Text += "\n" + std::string(Indent, ' ') + Next;
            Column = Indent + Next.size();
        } else {
            Text += " " + Next;
            Column += 1 + Next.size();
        }
    };
    for (const char *Operand : Def.Operands)
        Word(Operand);
    // An option and its value go in as one word, so a line never breaks between them.
    for (const TOptionDef &Option : Def.Options)
        Word(std::string("[--") + Option.Name
             + (Option.Value ? std::string(" ") + Option.Value : std::string()) + "]");
    return Text;
}

// Text flowed into lines of at most 78 columns: a single line break is a space, an empty line
// starts a new paragraph.
std::string Flowed(std::string_view Text)
{
    std::string Out;
    std::size_t Column = 0;
    std::size_t At = 0;
    while (At < Text.size()) {
        // Must come before the test for single white space, which would swallow both line breaks
        // and join the paragraphs.
        if (Text.compare(At, 2, "\n\n") == 0) {
            Out += "\n\n";
            Column = 0;
            At += 2;
            continue;
        }
        if (Text[At] == ' ' || Text[At] == '\n') {
            ++At;
            continue;
        }
        // The last word may run to the end of the text, where the search finds nothing and the
        // size takes its place.
        const std::size_t End = std::min(Text.find_first_of(" \n", At), Text.size());
        const std::string_view Word = Text.substr(At, End - At);
        // A word longer than 78 is not split: at column 0 it goes out whole on a line of its own.
        if (Column > 0 && Column + 1 + Word.size() > 78) {
            Out += '\n';
            Column = 0;
        } else if (Column > 0) {
            Out += ' ';
            ++Column;
        }
        Out += Word;
        Column += Word.size();
        At = End;
    }
    // The loop skips a single line break at the end of the text, so it is put back here. Empty
    // text stays empty.
    if (!Out.empty() && Out.back() != '\n')
        Out += '\n';
    return Out;
}

// The command a call for help names: "help list", "list --help", "--help list".
TCommandLine HelpFor(const std::vector<std::string> &Words)
{
    TCommandLine Line;
    Line.Help = true;
    for (const std::string &Word : Words) {
        if (Word == "--")
            break;
        if (Word.empty() || Word[0] == '-' || Word == "help")
            continue;
        // The first plain word decides and the rest is ignored. Without one, Def stays nullptr,
        // which stands for help on the whole program.
        Line.Def = &DefinitionOf(Word);
        break;
    }
    return Line;
}

} // namespace

std::optional<std::string> TCommandLine::Value(const std::string &Name) const
{
    // An option given as "--format=" is present with an empty value, which differs from nullopt: a
    // caller's default does not replace it.
    const auto It = Values.find(Name);
    if (It == Values.end())
        return std::nullopt;
    return It->second;
}

// Goes over the words twice. The first pass looks only for help and version, so that these work
// even when other words are wrong; the second sorts the words into command, operands, flags and
// values.
TCommandLine ParseCommandLine(const std::vector<std::string> &Words)
{
    TCommandLine Line;
    for (const std::string &Word : Words) {
        // Behind "--" even "--help" is an operand. This pass does not know which words are option
        // values, so a "--help" in such a place counts as a call for help.
        if (Word == "--")
            break;
        Line.Help = Line.Help || Word == "--help" || Word == "-h";
        Line.Version = Line.Version || Word == "--version";
    }
    // The bare word "help" counts only in first place; later it is an ordinary operand, such as a
    // file name.
    if (Line.Help || (!Words.empty() && Words[0] == "help"))
        return HelpFor(Words);
    if (Line.Version)
        return Line;

    std::vector<std::string> Loose; // the command and its operands
    bool OptionsEnded = false;
    const TCommandDef *Def = nullptr;
    for (std::size_t I = 0; I < Words.size(); ++I) {
        const std::string &Word = Words[I];
        // "-" alone is an operand: standard input or output.
        if (OptionsEnded || Word.size() < 2 || Word[0] != '-') {
            Loose.push_back(Word);
            // The command is looked up as soon as it appears, because the options after it are
            // checked against its definition.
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
        // In "--format=csv" the sign is at 8, so 6 characters from position 2 give "format". Only
        // the first '=' separates; later ones belong to the value.
        const std::string Name
            = Word.substr(2, Equals == std::string::npos ? std::string::npos : Equals - 2);
        const TOptionDef *Option = OptionOf(*Def, Name);
        // A flag written with a value, such as --force=1, fails this test and the next and is
        // refused as unknown.
        if (Option && !Option->Value && Equals == std::string::npos) {
            Line.Flags.insert(Name);
        } else if (Option && Option->Value) {
            // An option given twice keeps its last value. The separate form takes the next word
            // whatever it looks like, even one that starts with '-', and steps over it.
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
    Line.Def = Def;
    Line.Command = Def->Name;
    Line.Run = Def->Run;
    // Def is set only when a first loose word exists, so skipping that word is valid here.
    Line.Operands.assign(Loose.begin() + 1, Loose.end());
    // Commands index Operands without a check of their own and rely on this count being exact.
    if (Line.Operands.size() != Def->Operands.size())
        throw EUsageError("usage: nurvel-users " + Synopsis(*Def, 20, 6));
    return Line;
}

std::string UsageText()
{
    std::string Text = "Usage: nurvel-users COMMAND BASE [ARGS]\n"
                       "Reads and writes a Brevand BBS user base file (users.brv) as Nurvel "
                       "does.\n"
                       "\n"
                       "Commands:\n";
    for (const TCommandDef *Def : Commands)
        Text += "  " + Synopsis(*Def, 2, 6) + "\n        " + Def->Summary + "\n";
    Text += "\n"
            "Options:\n"
            "  --help     this text; 'nurvel-users help COMMAND' or 'COMMAND --help' for\n"
            "             one command's options, arguments and an example\n"
            "  --version  the version\n"
            "\n"
            "Every command takes --codepages OEM/ANSI: BASE read and written under this\n"
            "code page pair, 437/1252, 850/1252, 852/1250 or 866/1251.\n"
            "A BASE or TEXTFILE of '-' is standard input (list, info, check, diff, merge,\n"
            "import-text) or standard output (export-text).\n"
            "The code pages, date format, display fields and sort order are Nurvel's: the\n"
            "locale's, and those of nurvel.ini in Nurvel's directory or ~/.config/nurvel/.\n"
            "The code pages are those Nurvel keeps for BASE, else a guess from its bytes.\n"
            "Exit status: 0 success, 1 failure, 2 a usage error.\n";
    return Text;
}

std::string CommandHelpText(const TCommandDef &Def)
{
    std::string Text = "Usage: nurvel-users " + Synopsis(Def, 20, 6) + "\n" + Def.Summary + "\n\n"
        + Flowed(Def.Details);
    Text += "\nOptions:\n";
    auto Listed = [&](const TOptionDef &Option) {
        std::string Left = std::string("  --") + Option.Name
            + (Option.Value ? std::string(" ") + Option.Value : std::string());
        // Help texts start at column 22, or two spaces after a longer left part: "  --codepages
        // OEM/ANSI" has 22 characters, so its help starts at 24.
        Left.resize(std::max<std::size_t>(Left.size() + 2, 22), ' ');
        Text += Left + Option.Help + "\n";
    };
    std::for_each(Def.Options.begin(), Def.Options.end(), Listed);
    std::for_each(std::begin(CommonOptions), std::end(CommonOptions), Listed);
    Text += std::string("\nExample:\n  ") + Def.Example + "\n";
    return Text;
}
