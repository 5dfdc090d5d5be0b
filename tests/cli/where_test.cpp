// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// --where of list, remove and set, run as a program and checked by the bytes of the files:
// the dry run changes nothing, --yes writes the base and its backup, what another program
// wrote meanwhile is merged in, and a conflict with it or a change that would make two names
// equal is not written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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
#include "platform/safefile_internal.h"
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

// What a BBS does after a call: the caller's record rewritten in place at its offset; a new
// caller's appended (Position -1).
void WriteAsTheBoard(const std::string &Path, int Position, const TUserRecord &Record)
{
    const int Fd = open(Path.c_str(), O_WRONLY | (Position < 0 ? O_APPEND : 0));
    ASSERT_GE(Fd, 0);
    const off_t At = Position < 0 ? 0 : static_cast<off_t>(Position) * UserRecordSize;
    const ssize_t Put
        = Position < 0 ? write(Fd, &Record, sizeof Record) : pwrite(Fd, &Record, sizeof Record, At);
    EXPECT_EQ(Put, static_cast<ssize_t>(sizeof Record));
    close(Fd);
}

// A command run in this process, so that the hooks reach it; Options.Backup as nurvel.ini
// would leave it.
struct TRunHere
{
    int Status = 0;
    std::string Out;
    std::string Err; // the command's error, else the notes on standard error
};

TRunHere RunHere(const std::vector<std::string> &Args)
{
    TRunHere Run;
    const TCommandLine Line = ParseCommandLine(Args);
    TOutput Out(TOutput::InMemory);
    ::testing::internal::CaptureStderr();
    try {
        Run.Status = Line.Run(Line, Out);
    } catch (const ECommandError &Error) {
        Run.Status = Error.Status;
        Run.Err = Error.what();
    }
    const std::string Notes = ::testing::internal::GetCapturedStderr();
    if (Run.Err.empty())
        Run.Err = Notes;
    Run.Out = Out.Text();
    return Run;
}

// Another program writes the base between the read and the write: the command merges that
// write in, and the file then holds both sides' changes; the backup holds the file as the
// other program left it, just before this write.
TEST_F(Where, AWriteOfAnotherProgramSinceTheReadIsMergedIn)
{
    TUserRecord Boris = Records_[1];
    Boris.NoCalls = 8;
    TUserRecord Clara = Records_[2];
    Clara.NoCalls = 9;
    const TUserRecord Zoe = UserNamed("Zoe");
    const struct
    {
        std::vector<std::string> Args;
        std::vector<std::pair<int, TUserRecord>> Theirs; // the other program's writes
        std::vector<TUserRecord> Result;
        const char *Out;
        const char *Note;
    } Cases[] = {
        {{"remove", Base_, "--where", "calls=1", "--yes"},
         {{1, Boris}, {-1, Zoe}},
         {Boris, Records_[2], Records_[4], Records_[5], Records_[7], Records_[8], Zoe},
         "removed 3 users from %s; the base as it was is %s.bak:\nAnna\nDmitri\nGleb\n",
         "its changes to 2 users"},
        // The same user, another field.
        {{"set", Base_, "--where", "location=a calls>1", "security=20", "--yes"},
         {{2, Clara}},
         {},
         "set Security to '20' for 3 users in %s; the base as it was is %s.bak:\n"
         "Clara: 10 -> 20\nEgor: 10 -> 20\nIgor: 10 -> 20\n",
         "its changes to 1 user"},
    };
    Options.Backup = true;
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Args[0]);
        WriteFileBytes(Base_, Bytes_);
        std::filesystem::remove(Backup());
        std::string Theirs;
        int Calls = 0;
        BeforeChangeWritten = [&](const std::string &Path) {
            if (Calls++ != 0)
                return;
            for (const auto &[Position, Record] : Case.Theirs)
                WriteAsTheBoard(Path, Position, Record);
            Theirs = ReadFileBytes(Path);
        };
        const TRunHere Run = RunHere(Case.Args);
        BeforeChangeWritten = nullptr;
        EXPECT_EQ(Run.Status, 0) << Run.Err;
        std::vector<TUserRecord> Expected = Case.Result;
        if (Expected.empty()) {
            Expected = Records_;
            Expected[2] = Clara;
            for (const int I : {2, 4, 8})
                Expected[static_cast<std::size_t>(I)].Security = 20;
        }
        EXPECT_EQ(ReadFileBytes(Base_), BaseBytes(Expected));
        EXPECT_EQ(ReadFileBytes(Backup()), Theirs);
        char Out[512];
        std::snprintf(Out, sizeof Out, Case.Out, Base_.c_str(), Base_.c_str());
        EXPECT_EQ(Run.Out, Out);
        EXPECT_EQ(Run.Err,
                  "nurvel-users: " + Base_ + " was changed by another program since it was read; "
                      + Case.Note + " are kept beside this command's\n");
    }
    Options.Backup = false;
}

// A write that lands after the save's check, while the new file is flushed, is found by the
// last look before the rename and merged in too.
TEST_F(Where, AWriteJustBeforeTheRenameIsMergedIn)
{
    TUserRecord Boris = Records_[1];
    Boris.NoCalls = 8;
    static std::function<void()> AtFlush;
    int Flushes = 0;
    AtFlush = [&] {
        if (Flushes++ == 0)
            WriteAsTheBoard(Base_, 1, Boris);
    };
    SafeFileCalls().Fsync = [](int Fd) {
        AtFlush();
        return SystemSafeFileCalls().Fsync(Fd);
    };
    const TRunHere Run = RunHere({"remove", Base_, "--where", "name=anna", "--yes"});
    SafeFileCalls() = SystemSafeFileCalls();
    AtFlush = nullptr;
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    std::vector<TUserRecord> Expected(Records_.begin() + 1, Records_.end());
    Expected[0] = Boris;
    EXPECT_EQ(ReadFileBytes(Base_), BaseBytes(Expected));
    EXPECT_GE(Flushes, 2) << "written once only";
    EXPECT_NE(Run.Err.find("its changes to 1 user are kept"), std::string::npos) << Run.Err;
}

// Where both sides changed one thing, the command cannot ask: it names the users and fields,
// and the file stays as the other program wrote it, without a backup.
TEST_F(Where, AConflictingWriteOfAnotherProgramStopsTheChange)
{
    TUserRecord Clara = Records_[2];
    Clara.Security = 40;
    TUserRecord Anna = Records_[0];
    Anna.NoCalls = 2;
    const struct
    {
        std::vector<std::string> Args;
        TUserRecord Theirs;
        int Position;
        bool Always; // the other program writes again before every attempt
        std::string Err;
    } Cases[] = {
        {{"set", Base_, "--where", "calls>1", "security=30", "--yes"},
         Clara,
         2,
         false,
         Base_
             + " was changed by another program since it was read, in what this command "
               "changes too: 1 conflict; nothing written:\n"
               "  \"Clara\" Security: as read \"10\", this command \"30\", another program "
               "\"40\""},
        {{"remove", Base_, "--where", "name=anna", "--yes"},
         Anna,
         0,
         false,
         Base_
             + " was changed by another program since it was read, in what this command "
               "changes too: 1 conflict; nothing written:\n"
               "  \"Anna\": removed by this command, changed by another program"},
        {{"remove", Base_, "--where", "name=igor", "--yes"},
         Anna,
         -1,
         true,
         Base_
             + " kept being changed by another program while it was written; nothing "
               "written"},
    };
    Options.Backup = true;
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Err);
        WriteFileBytes(Base_, Bytes_);
        int Calls = 0;
        BeforeChangeWritten = [&](const std::string &Path) {
            if (Case.Always || Calls++ == 0) {
                TUserRecord Record = Case.Theirs;
                if (Case.Always)
                    Record.Name.Assign("New " + std::to_string(Calls++));
                WriteAsTheBoard(Path, Case.Position, Record);
            }
        };
        const TRunHere Run = RunHere(Case.Args);
        BeforeChangeWritten = nullptr;
        EXPECT_EQ(Run.Status, 1);
        EXPECT_EQ(Run.Err, Case.Err);
        EXPECT_EQ(Run.Out, "");
        std::string Expected = Bytes_;
        if (Case.Always)
            for (int I = 0; I < Calls; ++I) {
                TUserRecord Record = Case.Theirs;
                Record.Name.Assign("New " + std::to_string(I));
                Expected += BaseBytes({Record});
            }
        else
            Expected.replace(static_cast<std::size_t>(Case.Position) * UserRecordSize,
                             UserRecordSize, BaseBytes({Case.Theirs}));
        EXPECT_EQ(ReadFileBytes(Base_), Expected);
        EXPECT_FALSE(std::filesystem::exists(Backup()));
    }
    Options.Backup = false;
}

// The command cannot ask whether to go on without its backup: it stops.
TEST_F(Where, ABackupThatCannotBeWrittenStopsTheChange)
{
    std::filesystem::create_directory(Backup());
    const TRunResult Refused = Run({"set", Base_, "--where", "name=anna", "security=5", "--yes"});
    EXPECT_EQ(Refused.Status, 1);
    const std::string &Err = Refused.Err;
    const std::string Start = "nurvel-users: cannot write the backup " + Backup() + ": ";
    EXPECT_EQ(Err.substr(0, Start.size()), Start) << Err;
    const std::string End = "; nothing written\n";
    EXPECT_EQ(Err.substr(Err.size() - std::min(Err.size(), End.size())), End);
    EXPECT_EQ(Refused.Out, "");
    EXPECT_EQ(ReadFileBytes(Base_), Bytes_);
}

} // namespace
