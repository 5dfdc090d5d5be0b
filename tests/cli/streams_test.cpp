// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// nurvel-users as scripts use it: a base the account may only read, '-' for standard input
// and output, and output that the system does not take.
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "cli/clifixtures.h"
#include "cli/clirun.h"
#include "platform/codepages.h"
#include "samplebase.h"

namespace {

// Runs nurvel-users as a separate program on a small base in a temporary directory, then judges it
// by exit status, captured output and the files it leaves. SetUp writes the two-user base anew for
// each test, so a test may change its mode or overwrite it.
class Streams : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TUserRecord Anna = UserNamed("Anna");
        // These 7 calls are the whole total that info reports in the standard input test; Boris
        // adds none.
        Anna.NoCalls = 7;
        WriteFileBytes(Base_, BaseBytes({Anna, UserNamed("Boris")}));
    }

    std::string File(const char *Name) const { return Dir_.File(Name); }
    // Returns a sorted set, since directory iteration has no fixed order and two snapshots must
    // compare equal whatever it was.
    std::set<std::string> Entries() const
    {
        std::set<std::string> Names;
        for (const auto &Entry : std::filesystem::directory_iterator(Dir_.Path()))
            Names.insert(Entry.path().filename().string());
        return Names;
    }

    // Must stay the first member: Program_ and Base_ are initialised from it, in declaration
    // order.
    TTempDir Dir_;
    TCliProgram Program_ {Dir_};
    std::string Base_ = Dir_.File("users.brv");
};

TEST_F(Streams, ReadingCommandsTakeABaseTheAccountMayOnlyRead)
{
    ASSERT_EQ(chmod(Base_.c_str(), 0444), 0);
    // Each row looks for one piece of output, so check runs twice, once for its verdict and once
    // for its note.
    const struct
    {
        std::vector<std::string> Args;
        const char *Out;
    } Cases[] = {
        {{"list", Base_, "--fields", "Name", "--format", "csv"}, "Name\r\nAnna\r\nBoris\r\n"},
        {{"info", Base_}, "Total Users                2\n"},
        {{"check", Base_}, ": clean\n"},
        {{"check", Base_}, "note: cannot be opened for writing"},
        {{"export-text", Base_, File("users.bbs")}, ""},
    };
    for (const auto &Case : Cases) {
        const TRunResult Run = Program_.Run(Case.Args);
        EXPECT_EQ(Run.Status, 0) << Case.Args[0] << Run.Err;
        EXPECT_NE(Run.Out.find(Case.Out), std::string::npos) << Run.Out;
    }
    // export-text wrote to a file, so its result is looked for there; Boris is the second record,
    // so the export got past the first.
    EXPECT_NE(ReadFileBytes(File("users.bbs")).find("Name=Boris"), std::string::npos);
    // Reading changed nothing about the base.
    struct stat Status;
    ASSERT_EQ(stat(Base_.c_str(), &Status), 0);
    // The mask drops the file type bits; without it a regular file would give 0100444, not 0444.
    EXPECT_EQ(Status.st_mode & 07777, 0444u);
}

TEST_F(Streams, DashIsStandardInputAndOutput)
{
    // Taken before any command runs, as the state that the last check returns to.
    const std::set<std::string> Before = Entries();
    // The export to a named file is the reference for the export to '-'.
    const TRunResult ToFile = Program_.Run({"export-text", Base_, File("users.bbs")});
    ASSERT_EQ(ToFile.Status, 0) << ToFile.Err;
    const std::string Text = ReadFileBytes(File("users.bbs"));
    std::filesystem::remove(File("users.bbs"));

    TRunResult Run = Program_.Run({"export-text", Base_, "-"});
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_TRUE(Run.Out == Text);
    EXPECT_FALSE(std::filesystem::exists(File("-")));

    const TRunResult FromFile = Program_.Run({"list", Base_, "--format", "json"});
    // After the arguments come the environment, the file that receives standard output (none here,
    // so it is captured) and the file fed as standard input.
    Run = Program_.Run({"list", "-", "--format", "json"}, {"LC_ALL=C.UTF-8"}, {}, Base_);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Out, FromFile.Out);

    Run = Program_.Run({"info", "-"}, {"LC_ALL=C.UTF-8"}, {}, Base_);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    // rfind with position 0 matches only at the very start, so this checks the opening lines and
    // leaves the rest of the report open.
    EXPECT_EQ(Run.Out.rfind("Information for standard input\nTotal Calls                7\n", 0),
              0u)
        << Run.Out;

    Run = Program_.Run({"check", "-"}, {"LC_ALL=C.UTF-8"}, {}, Base_);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Out,
              "standard input: 2 records, 2 users as Nurvel reads it\n"
              "standard input: clean\n");

    WriteFileBytes(File("users.bbs"), Text);
    Run = Program_.Run({"import-text", File("again.brv"), "-"}, {"LC_ALL=C.UTF-8"}, {},
                       File("users.bbs"));
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    // Export followed by import must give back the base byte for byte.
    EXPECT_TRUE(ReadFileBytes(File("again.brv")) == ReadFileBytes(Base_));

    // Standard input that is not what the command reads is refused as a file would be.
    WriteFileBytes(File("short.brv"), std::string(100, 'x'));
    Run = Program_.Run({"list", "-"}, {"LC_ALL=C.UTF-8"}, {}, File("short.brv"));
    // The command line itself is valid, so the status is 1 and not the 2 of a usage error.
    EXPECT_EQ(Run.Status, 1);
    EXPECT_NE(Run.Err.find("standard input: its size, 100 bytes"), std::string::npos) << Run.Err;
    Run = Program_.Run({"import-text", File("new.brv"), "-"}, {"LC_ALL=C.UTF-8"}, {}, Base_);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_NE(Run.Err.find("standard input is not a text user file"), std::string::npos) << Run.Err;
    // A refused import must not leave its target behind, not even empty.
    EXPECT_FALSE(std::filesystem::exists(File("new.brv")));

    // Nothing is left behind in the scratch directory.
    std::set<std::string> After = Entries();
    // Takes out what the test itself wrote or asked for; any other new name, such as a leftover
    // temporary file, makes the sets differ.
    for (const char *Made : {"users.bbs", "again.brv", "short.brv"})
        After.erase(Made);
    EXPECT_EQ(After, Before);
}

TEST_F(Streams, OutputTheSystemDoesNotTakeIsAFailure)
{
    std::string Bytes;
    for (const auto &User : MakeSampleUsers(2000, 5)) {
        // Converts the record in place, so it has to come before the append that copies its bytes.
        AnsiToOemRecord(*User);
        Bytes.append(reinterpret_cast<const char *>(User.get()), UserRecordSize);
    }
    WriteFileBytes(Base_, Bytes);
    // Each larger than the output buffer, so that the first writes happen while formatting.
    const std::vector<std::string> Commands[] = {
        {"list", Base_, "--format", "csv"},   {"list", Base_, "--format", "json"},
        {"list", Base_, "--format", "jsonl"}, {"list", Base_},
        {"export-text", Base_, "-"},
    };
    for (const auto &Args : Commands) {
        // On Linux every write to /dev/full fails with ENOSPC, which gives the system message
        // expected below.
        const TRunResult Run = Program_.Run(Args, {"LC_ALL=C.UTF-8"}, "/dev/full");
        EXPECT_EQ(Run.Status, 1) << Args.back();
        EXPECT_NE(Run.Err.find("cannot write the output: No space left on device"),
                  std::string::npos)
            << Run.Err;
    }
}

} // namespace
