// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// nurvel-users diff and merge, run as a program.
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/clifixtures.h"
#include "cli/clirun.h"

namespace {

// Runs diff and merge as processes on small bases and checks exit status, output and written
// bytes. User builds a record, Write stores a list of them in the temporary directory and returns
// the path for the command line. For diff, status 0 means no difference and 1 a difference; for
// merge, 0 means written and 1 a conflict; 2 is a wrong command line or a missing base for both.
// Merged files are compared byte for byte with BaseBytes of the expected users, so their order
// counts too.
class DiffMerge : public ::testing::Test
{
protected:
    void SetUp() override { WriteFileBytes(Dir_.File("nurvel.ini"), CyrillicIni); }

    std::string Write(const char *Name, const std::vector<TUserRecord> &Users) const
    {
        WriteFileBytes(Dir_.File(Name), BaseBytes(Users));
        return Dir_.File(Name);
    }

    TTempDir Dir_;
    // Must stay declared after Dir_, since members are initialized in the order of declaration and
    // this one is built from it.
    TCliProgram Program_ {Dir_};
};

TUserRecord User(std::string_view Name, int Calls, std::string_view Comment = {})
{
    // The merge tests compare whole files, so equal arguments have to give equal records down to
    // the last byte.
    TUserRecord Record = UserNamed(Name);
    Record.NoCalls = Calls;
    Record.Comment.Assign(Comment);
    return Record;
}

TEST_F(DiffMerge, DiffListsUsersAndFieldsInEachFormat)
{
    TUserRecord Secret = User("Bob", 2);
    Secret.Password.Assign("old");
    const std::string Old = Write("old.brv", {User(OemIvanPetrov, 1), Secret, User("Cid", 3)});
    TUserRecord NewSecret = Secret;
    // The new password has another length, so the masked texts differ too: three stars for "old",
    // five for "newer".
    NewSecret.Password.Assign("newer");
    NewSecret.TimeUsedToday = 2019;
    const std::string New
        = Write("new.brv", {User(OemIvanPetrov, 5, "a, \"b\""), NewSecret, User("Dan", 1)});
    // Dan in Cid's place, a name the old base lacks: Cid renamed in place.
    TRunResult Text = Program_.Run({"diff", Old, New});
    EXPECT_EQ(Text.Status, 1) << Text.Err;
    // Fields follow in an order of their own, Comment before Calls, and a renamed user goes by the
    // new name in each of its lines. An empty old value leaves two spaces before the arrow.
    EXPECT_EQ(Text.Out,
              "changed \"" + Utf8IvanPetrov
                  + "\" Comment:  -> a, \"b\"\n"
                    "changed \""
                  + Utf8IvanPetrov
                  + "\" Calls: 1 -> 5\n"
                    "changed \"Bob\" Password: *** -> *****\n"
                    "changed \"Bob\" TimeUsedToday: 0 -> 2019\n"
                    "changed \"Dan\" Name: Cid -> Dan\n"
                    "changed \"Dan\" Calls: 3 -> 1\n");

    const TRunResult Csv = Program_.Run({"diff", Old, New, "--format", "csv"});
    EXPECT_EQ(Csv.Status, 1);
    // The header is 25 characters long and its CRLF ends at 27, so a search from 30 finds the end
    // of the first data row.
    EXPECT_EQ(Csv.Out.substr(0, Csv.Out.find("\r\n", 30)),
              "change,user,field,old,new\r\nchanged," + Utf8IvanPetrov
                  + ",Comment,,\"a, \"\"b\"\"\"");

    const TRunResult Json = Program_.Run({"diff", Old, New, "--format=json"});
    EXPECT_EQ(Json.Status, 1);
    const nlohmann::json Parsed = nlohmann::json::parse(Json.Out);
    // JSON has one element for each changed user with its fields inside, so the six text lines
    // become three elements. Values are strings, numbers included.
    ASSERT_EQ(Parsed.size(), 3u);
    EXPECT_EQ(Parsed[1]["user"], "Bob");
    EXPECT_EQ(Parsed[1]["fields"][1]["field"], "TimeUsedToday");
    EXPECT_EQ(Parsed[1]["fields"][1]["new"], "2019");
}

TEST_F(DiffMerge, DiffOfAddedRemovedAndSame)
{
    const std::string Old = Write("old.brv", {User("Ann", 1), User("Bob", 2)});
    // Ann and Bob have changed places, which is no difference as long as their names are found;
    // Eve alone is reported.
    const std::string New = Write("new.brv", {User("Bob", 2), User("Ann", 1), User("Eve", 1)});
    const std::string Less = Write("less.brv", {User("Ann", 1)});
    EXPECT_EQ(Program_.Run({"diff", Old, Old}).Status, 0);
    const TRunResult Reordered = Program_.Run({"diff", Old, New});
    EXPECT_EQ(Reordered.Status, 1);
    EXPECT_EQ(Reordered.Out, "added \"Eve\"\n");
    const TRunResult Removed = Program_.Run({"diff", Old, Less, "--format", "json"});
    EXPECT_EQ(Removed.Status, 1);
    // A removed user comes without a list of fields.
    EXPECT_EQ(nlohmann::json::parse(Removed.Out),
              nlohmann::json::parse(R"([{"change": "removed", "user": "Bob"}])"));
    // The bases are equal, yet the unknown format gives 2, so a script can tell an error from both
    // results of a comparison.
    EXPECT_EQ(Program_.Run({"diff", Old, Old, "--format", "xml"}).Status, 2);
    EXPECT_EQ(Program_.Run({"diff", Old, Dir_.File("missing.brv")}).Status, 2);
    EXPECT_EQ(Program_.Run({"merge", Old, Old, Dir_.File("missing.brv"), "--output", New}).Status,
              2);
}

TEST_F(DiffMerge, MergeWritesBothSidesChanges)
{
    const std::string Base = Write("base.brv", {User("Ann", 1), User("Bob", 2)});
    const std::string Mine = Write("mine.brv", {User("Ann", 1, "sysop"), User("Bob", 2)});
    // Ann is changed on both sides, but in different fields: the comment in MINE, Calls from 1 to
    // 4 in THEIRS. That merges without a conflict.
    const std::string Theirs
        = Write("theirs.brv", {User("Ann", 4), User("Bob", 5), User(OemIvanPetrov, 1)});
    const TRunResult Run
        = Program_.Run({"merge", Base, Mine, Theirs, "--output", Dir_.File("out.brv")});
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    // The added user counts as changed, so THEIRS has three: Ann, Bob and the new one.
    EXPECT_EQ(Run.Out, "Merged: 1 user changed in MINE, 3 in THEIRS.\n");
    EXPECT_EQ(ReadFileBytes(Dir_.File("out.brv")),
              BaseBytes({User("Ann", 4, "sysop"), User("Bob", 5), User(OemIvanPetrov, 1)}));
}

// As git's merge driver: %A is both MINE and the output; a conflict leaves it as it was.
TEST_F(DiffMerge, MergeConflictWritesNothingUnlessAPreferenceDecides)
{
    const std::string Base = Write("base.brv", {User("Ann", 1), User("Bob", 2)});
    const std::string Mine = Write("mine.brv", {User("Ann", 3), User("Bob", 2)});
    // Bob is missing here and unchanged in MINE, so his removal is no conflict. The one conflict
    // is Ann's Calls, and neither preferred result below has Bob.
    const std::string Theirs = Write("theirs.brv", {User("Ann", 9)});
    // Read before the run, because the same file is named as the output.
    const std::string MineBytes = ReadFileBytes(Mine);
    const TRunResult Refused = Program_.Run({"merge", Base, Mine, Theirs, "--output", Mine});
    EXPECT_EQ(Refused.Status, 1);
    EXPECT_EQ(Refused.Out, "");
    EXPECT_NE(Refused.Err.find("1 conflict; nothing written"), std::string::npos) << Refused.Err;
    EXPECT_NE(Refused.Err.find("\"Ann\" Calls: BASE \"1\", MINE \"3\", THEIRS \"9\""),
              std::string::npos)
        << Refused.Err;
    EXPECT_EQ(ReadFileBytes(Mine), MineBytes);

    struct TPreference
    {
        const char *Side;
        std::vector<TUserRecord> Result;
    };
    for (const TPreference &Preference :
         {TPreference {"mine", {User("Ann", 3)}}, TPreference {"theirs", {User("Ann", 9)}}}) {
        // The second round finds the first round's out.brv and has to replace it.
        const std::string Out = Dir_.File("out.brv");
        const TRunResult Run = Program_.Run(
            {"merge", Base, Mine, Theirs, "--output", Out, "--prefer", Preference.Side});
        EXPECT_EQ(Run.Status, 0) << Run.Err;
        EXPECT_EQ(ReadFileBytes(Out), BaseBytes(Preference.Result)) << Preference.Side;
    }
    // A merge without --output or with an unknown side is a wrong command line, status 2, and not
    // a conflict, status 1.
    EXPECT_EQ(Program_.Run({"merge", Base, Mine, Theirs}).Status, 2);
    EXPECT_EQ(
        Program_.Run({"merge", Base, Mine, Theirs, "--output", Mine, "--prefer", "both"}).Status,
        2);
}

} // namespace
