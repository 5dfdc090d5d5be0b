// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The bash completion of nurvel-users, run by bash itself as the shell runs it on Tab.
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "cli/clirun.h"
#include "cli/fieldnames.h"

namespace {

// Generates a small bash script for a command line, runs it in a real bash and compares what the
// completion function leaves in COMPREPLY with what is expected. Complete builds and runs that
// script in the fixture's temporary directory and returns the offers as lines. Listed picks words
// out of help text by their indentation. The first test checks fixed command lines; the second
// takes its expectations from the program's own help and from FindCatalogueField, so a command,
// option or field known to one side only makes it fail.
const std::string Script = NURVEL_COMPLETION_DIR "/nurvel-users.bash";

class Completion : public ::testing::Test
{
protected:
    // What Tab offers after Words, the last being the word under the cursor.
    std::vector<std::string> Complete(const std::vector<std::string> &Words) const
    {
        // Words go into single quotes, so a word given to Complete must hold none itself.
        std::string Call = "source '" + Script + "'\nCOMP_WORDS=(nurvel-users";
        for (const std::string &Word : Words)
            Call += " '" + Word + "'";
        // COMP_WORDS[0] is the program's name, so the number of Words is the index of the last
        // one: {"list", "--sort", ""} gives COMP_CWORD=3. The cd lets relative file names complete
        // against the files a test has put in Dir_.
        Call += ")\nCOMP_CWORD=" + std::to_string(Words.size()) + "\ncd '" + Dir_.Path()
            + "'\n_nurvel_users\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
        WriteFileBytes(Dir_.File("call.bash"), Call);
        // Error messages join the output, so a complaint from bash turns up as an offer nobody
        // expects.
        const std::string Command = "bash --norc --noprofile '" + Dir_.File("call.bash") + "' 2>&1";
        FILE *Pipe = popen(Command.c_str(), "r");
        std::string Out;
        char Buffer[4096];
        for (std::size_t Got; (Got = std::fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;)
            Out.append(Buffer, Got);
        EXPECT_EQ(pclose(Pipe), 0) << Out;
        std::vector<std::string> Lines;
        // Empty lines are skipped because printf prints one when COMPREPLY has no elements; no
        // offers then give an empty vector.
        for (std::size_t Start = 0, End; (End = Out.find('\n', Start)) != std::string::npos;
             Start = End + 1)
            if (End > Start)
                Lines.push_back(Out.substr(Start, End - Start));
        return Lines;
    }

    // The lines of Text that start with Indent and a word, that word each.
    static std::set<std::string> Listed(const std::string &Text, const std::string &Indent)
    {
        std::set<std::string> Words;
        for (std::size_t Start = 0, End; (End = Text.find('\n', Start)) != std::string::npos;
             Start = End + 1) {
            const std::string Line = Text.substr(Start, End - Start);
            // A deeper indented line has a space after Indent and is passed over. Without a space
            // after the word, find gives npos, and substr cuts the huge count at the line's end.
            if (Line.rfind(Indent, 0) == 0 && Line.size() > Indent.size()
                && Line[Indent.size()] != ' ')
                Words.insert(
                    Line.substr(Indent.size(), Line.find(' ', Indent.size()) - Indent.size()));
        }
        return Words;
    }

    TTempDir Dir_;
};

TEST_F(Completion, OffersCommandsOptionsFieldsAndFiles)
{
    WriteFileBytes(Dir_.File("users.brv"), "");
    WriteFileBytes(Dir_.File("users.bbs"), "");
    using TWords = std::vector<std::string>;
    // A list of fields is completed as one word, so "Name,La" comes back with its "Name," in
    // front. The separate "=" is how bash splits --fields=Loc, since = is one of its word breaks.
    const struct
    {
        TWords Words;
        TWords Offered;
    } Cases[] = {
        {{"li"}, {"list"}},
        {{"list", "users.brv", "--fields", "Na"}, {"Name"}},
        {{"list", "users.brv", "--fields", "Name,La"}, {"Name,Lang", "Name,LastDate"}},
        {{"list", "users.brv", "--fields", "=", "Loc"}, {"Location"}},
        {{"list", "--sort", "no"}, {"NoCalls", "none"}},
        {{"list", "users.brv", "--format", "js"}, {"json", "jsonl"}},
        {{"list", "users.brv", "--d"}, {"--desc"}},
        {{"import-text", "--a"}, {"--allow-drop"}},
        {{"check", "users.b"}, {"users.bbs", "users.brv"}},
        {{"help", "ex"}, {"export-text"}},
        {{"--v"}, {"--version"}},
    };
    for (const auto &Case : Cases) {
        TWords Offered = Complete(Case.Words);
        // Byte order puts capitals first, so "NoCalls" comes before "none" in the expected lists.
        std::sort(Offered.begin(), Offered.end());
        EXPECT_EQ(Offered, Case.Offered) << Case.Words.back();
    }
}

TEST_F(Completion, KnowsWhatTheProgramKnows)
{
    TCliProgram Program(Dir_);
    const TRunResult Help = Program.Run({"--help"});
    ASSERT_EQ(Help.Status, 0);
    // The general help indents its commands and these two options alike, so the options are taken
    // out again.
    std::set<std::string> Commands = Listed(Help.Out, "  ");
    Commands.erase("--help");
    Commands.erase("--version");
    std::set<std::string> Offered;
    for (const std::string &Word : Complete({""}))
        if (Word[0] != '-')
            Offered.insert(Word);
    // The completion offers help as a command, though --help does not list it.
    Offered.erase("help");
    EXPECT_EQ(Offered, Commands);

    for (const std::string &Command : Commands) {
        const TRunResult CommandHelp = Program.Run({"help", Command});
        // The dashes are part of the indent here, so the set holds "sort" and not "--sort"; the
        // offers lose their first two characters to match.
        std::set<std::string> Options = Listed(CommandHelp.Out, "  --");
        std::set<std::string> OfferedOptions;
        for (const std::string &Word : Complete({Command, "--"}))
            OfferedOptions.insert(Word.substr(2));
        OfferedOptions.erase("help");
        EXPECT_EQ(OfferedOptions, Options) << Command;
    }

    // One name for each field, each one the program takes.
    std::set<int> Fields;
    for (const std::string &Name : Complete({"list", "--sort", ""}))
        if (Name != "none") {
            EXPECT_GE(FindCatalogueField(Name), 0) << Name;
            // The set holds catalogue indexes, so two spellings of one field would count once
            // towards the 22.
            Fields.insert(FindCatalogueField(Name));
        }
    EXPECT_EQ(Fields.size(), 22u);
}

} // namespace
