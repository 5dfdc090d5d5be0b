// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// --where of list, remove and set, run as a program and checked by the bytes of the files:
// the dry run changes nothing, --yes writes the base and its backup, and a base changed by
// another program or a change that would make two names equal is not written.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "cli/basechange.h"
#include "cli/clifixtures.h"
#include "cli/clirun.h"
#include "cli/commanderror.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "fields/catalogue.h"
#include "fields/fieldcompare.h"
#include "fields/options.h"
#include "platform/codepages.h"
#include "userbase/brevandusers.h"

namespace {

class Where : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Nine users; their Calls tell the ones that change from the others.
        const char *Names[]
            = {"Anna", "Boris", "Clara", "Dmitri", "Egor", "Fedor", "Gleb", "Hanna", "Igor"};
        for (int I = 0; I < 9; ++I) {
            Records_.push_back(UserNamed(Names[I]));
            Records_.back().NoCalls = I % 3 == 0 ? 1 : 7;
            Records_.back().Location.Assign(I % 2 ? "b" : "a");
            Records_.back().Security = 10;
            Records_.back().LastDate = Stored(2018 + I % 3, 6, 1);
        }
        Bytes_ = BaseBytes(Records_);
        WriteFileBytes(Base_, Bytes_);
    }

    TRunResult Run(std::vector<std::string> Args) const { return Program_.Run(Args); }

    std::string Backup() const { return Base_ + ".bak"; }

    TTempDir Dir_;
    TCliProgram Program_ {Dir_};
    std::string Base_ = Dir_.File("users.brv");
    std::vector<TUserRecord> Records_;
    std::string Bytes_;
};

TEST_F(Where, ListSortsTheWholeBaseThenKeepsTheMatches)
{
    // The order of equal keys that the quicksort gives over all nine users, without those the
    // condition drops; sorting only the matches would order them otherwise.
    const auto Order = [&](const std::vector<int> &Kept) {
        TBrevandUsers Users;
        for (const int I : Kept) {
            auto Record = std::make_unique<TUserRecord>(Records_[static_cast<std::size_t>(I)]);
            Users.Add(Record);
        }
        Users.RowOrder.resize(static_cast<std::size_t>(Users.Count()));
        std::iota(Users.RowOrder.begin(), Users.RowOrder.end(), std::int16_t(0));
        const TFieldEntry &Location = FieldCatalogue.Entry(fiLocation);
        Users.SortByField(Location.Offset, FieldCompareFor(Location), true);
        std::vector<std::string> Names;
        for (const std::int16_t Index : Users.RowOrder)
            Names.emplace_back(Users.Get(Index)->Name.View());
        return Names;
    };
    std::string Expected = "Name\n";
    std::vector<std::string> MatchesSortedAlone = Order({1, 2, 4, 5, 7, 8});
    std::vector<std::string> Kept;
    for (const std::string &Name : Order({0, 1, 2, 3, 4, 5, 6, 7, 8}))
        if (Name != "Anna" && Name != "Dmitri" && Name != "Gleb") {
            Expected += Name + "\n";
            Kept.push_back(Name);
        }
    ASSERT_NE(Kept, MatchesSortedAlone) << "the users do not tell the two orders apart";

    const TRunResult Listed
        = Run({"list", Base_, "--fields", "Name", "--sort", "Location", "--where", "calls>1"});
    ASSERT_EQ(Listed.Status, 0) << Listed.Err;
    EXPECT_EQ(Listed.Out, Expected);
}

TEST_F(Where, RemoveListsWithoutYesAndWritesWithIt)
{
    const TRunResult Dry = Run({"remove", Base_, "--where", "calls=1 OR lastdate>=2020"});
    ASSERT_EQ(Dry.Status, 0) << Dry.Err;
    EXPECT_EQ(Dry.Out,
              "would remove 6 of 9 users (add --yes to remove them):\n"
              "Anna\nClara\nDmitri\nFedor\nGleb\nIgor\n");
    EXPECT_EQ(ReadFileBytes(Base_), Bytes_);
    EXPECT_FALSE(std::filesystem::exists(Backup()));

    const TRunResult Done = Run({"remove", Base_, "--where", "calls=1 OR lastdate>=2020", "--yes"});
    ASSERT_EQ(Done.Status, 0) << Done.Err;
    EXPECT_EQ(ReadFileBytes(Base_), BaseBytes({Records_[1], Records_[4], Records_[7]}));
    EXPECT_EQ(ReadFileBytes(Backup()), Bytes_);
}

TEST_F(Where, SetListsWithoutYesAndWritesByTheDialogsRules)
{
    const TRunResult Dry = Run({"set", Base_, "--where", "location=a calls>1", "security=-1"});
    ASSERT_EQ(Dry.Status, 0) << Dry.Err;
    EXPECT_EQ(Dry.Out,
              "would set Security to '-1' for 3 of 9 users (add --yes to change them):\n"
              "Clara: 10 -> -1\nEgor: 10 -> -1\nIgor: 10 -> -1\n");
    EXPECT_EQ(ReadFileBytes(Base_), Bytes_);
    EXPECT_FALSE(std::filesystem::exists(Backup()));

    const TRunResult Done
        = Run({"set", Base_, "--where", "location=a calls>1", "security=-1", "--yes"});
    ASSERT_EQ(Done.Status, 0) << Done.Err;
    std::vector<TUserRecord> Expected = Records_;
    Expected[2].Security = 0xFFFF;
    Expected[4].Security = 0xFFFF;
    Expected[8].Security = 0xFFFF;
    EXPECT_EQ(ReadFileBytes(Base_), BaseBytes(Expected));
    EXPECT_EQ(ReadFileBytes(Backup()), Bytes_);

    // Users that have the value already are not changed, nor counted as changed.
    const TRunResult Again = Run({"set", Base_, "--where", "location=a", "security=65535"});
    EXPECT_EQ(Again.Out,
              "would set Security to '65535' for 2 of 9 users (3 more already have it) "
              "(add --yes to change them):\nAnna: 10 -> -1\nGleb: 10 -> -1\n");

    // A name is capitalised as the dialogs do it.
    const TRunResult Named
        = Run({"set", Base_, "--where", "name=anna", "name=anna  karenina", "--yes"});
    ASSERT_EQ(Named.Status, 0) << Named.Err;
    Expected[0].Name.Assign("Anna Karenina");
    EXPECT_EQ(ReadFileBytes(Base_), BaseBytes(Expected));
}

TEST_F(Where, BackupOffInTheOptionsWritesNone)
{
    WriteFileBytes(Dir_.File("nurvel.ini"), "[startup]\nBackup=0\n");
    const TRunResult Done = Run({"remove", Base_, "--where", "name=anna", "--yes"});
    ASSERT_EQ(Done.Status, 0) << Done.Err;
    EXPECT_EQ(ReadFileBytes(Base_), Bytes_.substr(UserRecordSize));
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

TEST_F(Where, RefusalsWriteNothing)
{
    const struct
    {
        std::vector<std::string> Args;
        int Status;
        const char *Err;
    } Cases[] = {
        {{"remove", Base_, "--where", "calz<3", "--yes"},
         2,
         "nurvel-users: --where: no field named 'calz' (at 1)\n"},
        {{"remove", Base_, "--yes"}, 2, "nurvel-users: remove needs --where EXPR\n"},
        {{"list", Base_, "--where", "(calls<3"},
         2,
         "nurvel-users: --where: the '(' here has no ')' (at 1)\n"},
        {{"set", Base_, "--where", "calls=1", "calls=0", "--yes"},
         2,
         "nurvel-users: Calls cannot be set: the edit dialogs only show it\n"},
        {{"set", Base_, "--where", "calls=1", "lines=many", "--yes"},
         2,
         "nurvel-users: Lines: 'many' is not a number\n"},
        {{"set", Base_, "--where", "calls=1", "colour=red", "--yes"},
         2,
         "nurvel-users: no field named 'colour'\n"},
        {{"set", Base_, "--where", "calls=1", "security", "--yes"},
         2,
         "nurvel-users: set takes FIELD=VALUE, not 'security'\n"},
        {{"set", Base_, "--where", "calls=1", "name=Olga", "--yes"},
         1,
         "nurvel-users: the new name 'Olga' would be the name of 3 users; nothing written\n"},
        {{"set", Base_, "--where", "name=anna", "name=BORIS", "--yes"},
         1,
         "nurvel-users: a user named 'Boris' is already in the base; nothing written\n"},
        {{"set", Base_, "--where", "name=anna", "birthday=1900-02-01", "--yes"},
         1,
         "nurvel-users: Birthday: Invalid argument to date encode\n"},
    };
    for (const auto &Case : Cases) {
        const TRunResult Refused = Run(Case.Args);
        EXPECT_EQ(Refused.Status, Case.Status) << Case.Err;
        // A usage error adds a line that points to --help.
        const std::size_t Hint = Refused.Err.find("Try '");
        EXPECT_EQ(Refused.Err.substr(0, Hint), Case.Err);
        EXPECT_EQ(Refused.Out, "");
        EXPECT_EQ(ReadFileBytes(Base_), Bytes_) << Case.Err;
        EXPECT_FALSE(std::filesystem::exists(Backup())) << Case.Err;
    }
}

TEST_F(Where, ABaseChangedSinceItWasReadIsNotWritten)
{
    // Another program writes the base between the read and the write.
    const std::string Theirs = BaseBytes({Records_[3]});
    BeforeChangeWritten = [&](const std::string &Path) { WriteFileBytes(Path, Theirs); };
    Options.Backup = true;
    const TCommandLine Line = ParseCommandLine({"remove", Base_, "--where", "calls=1", "--yes"});
    TOutput Out(TOutput::InMemory);
    try {
        Line.Run(Line, Out);
        ADD_FAILURE() << "written";
    } catch (const ECommandError &Error) {
        EXPECT_EQ(std::string(Error.what()),
                  Base_ + " was changed by another program since it was read; nothing written");
    }
    BeforeChangeWritten = nullptr;
    Options.Backup = false;
    EXPECT_EQ(ReadFileBytes(Base_), Theirs);
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

} // namespace
