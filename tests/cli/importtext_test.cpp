// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// nurvel-users import-text against what would lose users: a file that is no text user file,
// sections that give no user, a base that is no regular file, a replaced base's backup, and
// text files larger than any full base gives.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "cli/clifixtures.h"
#include "cli/clirun.h"
#include "platform/codepages.h"
#include "userbase/brevandusers.h"
#include "userbase/textusers.h"

namespace {

// Runs import-text, and export-text where a text file is needed or written, and checks that users
// are not lost without a word. Tests write a text file and perhaps a base into the temporary
// directory, run the program and then look at three things: the exit status, the message on stderr
// and the files left behind. NamesIn reads a written base straight from its bytes, so the check
// does not go through the program's own reader. A refusal has status 1 and must leave the existing
// files as they were.
class ImportText : public ::testing::Test
{
protected:
    std::string File(const char *Name) const { return Dir_.File(Name); }
    bool Exists(const char *Name) const { return std::filesystem::exists(File(Name)); }

    // The names, in order, of the base file Name.
    std::vector<std::string> NamesIn(const char *Name) const
    {
        const std::string Bytes = ReadFileBytes(File(Name));
        std::vector<std::string> Names;
        // A record begins with its name: one length byte, then the characters. The cast matters
        // where char is signed, as a length above 127 would turn negative. The length is not held
        // against the name's capacity, so this suits only bases with intact lengths. A part of a
        // record at the end is left out.
        for (std::size_t At = 0; At + UserRecordSize <= Bytes.size(); At += UserRecordSize)
            Names.emplace_back(Bytes.substr(At + 1, static_cast<unsigned char>(Bytes[At])));
        return Names;
    }

    TTempDir Dir_;
    TCliProgram Program_ {Dir_};
};

TEST_F(ImportText, AFileThatIsNoTextUserFileIsRefusedAndNothingWritten)
{
    const std::string Base = BaseBytes({UserNamed("Anna"), UserNamed("Boris")});
    const struct
    {
        const char *Why;
        // The last case passes its length, 36, because a string built from the bare literal would
        // end at the NUL: 7 + 13 + 8 bytes for the first three lines, then "Name=A", the NUL and
        // the line feed.
        std::string Bytes;
    } Cases[] = {
        {"the base itself, arguments swapped", Base},
        {"a text without INI sections", "hello\nworld\n"},
        {"INI without [Info]", "[User0]\nName=Anna\n"},
        {"[Info] without UsersCount", "[Info]\nCount=1\n[User0]\nName=Anna\n"},
        {"an empty file", ""},
        {"INI text with a NUL byte", std::string("[Info]\nUsersCount=1\n[User0]\nName=A\0\n", 36)},
    };
    for (const auto &Case : Cases) {
        // Both files are written anew for each case, so that damage done in one round cannot show
        // up in the next.
        WriteFileBytes(File("users.brv"), Base);
        WriteFileBytes(File("users.brv.bak"), Case.Bytes);
        // As a script mistypes it: the backup named as the text file, --force given.
        const TRunResult Run
            = Program_.Run({"import-text", "--force", File("users.brv"), File("users.brv.bak")});
        EXPECT_EQ(Run.Status, 1) << Case.Why;
        EXPECT_NE(Run.Err.find(File("users.brv.bak")), std::string::npos) << Case.Why << Run.Err;
        EXPECT_NE(Run.Err.find("nothing written"), std::string::npos) << Case.Why << Run.Err;
        // The comparison stands inside EXPECT_TRUE so that a failure prints the case's reason and
        // not the bytes of a binary base.
        EXPECT_TRUE(ReadFileBytes(File("users.brv")) == Base) << Case.Why;
        // The text file has the very name of the base's backup. An import that made its backup
        // before checking the text would overwrite its own input here.
        EXPECT_TRUE(ReadFileBytes(File("users.brv.bak")) == Case.Bytes) << Case.Why;
    }
}

TEST_F(ImportText, SectionsThatGiveNoUserAreListedAndStopTheWrite)
{
    // Listed holds parts of messages that must appear both when the import refuses and when
    // --allow-drop lets it go on. 2147483648 is one more than a signed 32-bit number holds and
    // makes the whole count unusable, so no user is taken. 2147483647 still counts: the two
    // sections present are taken, and the gap is reported as one range instead of line by line. In
    // the last case User3 stands before User2 in the file, yet the base is ordered by section
    // number: A, C, D.
    const struct
    {
        const char *Why;
        std::string Text;
        std::vector<std::string> Listed; // each on stderr
        std::vector<std::string> Written; // the names with --allow-drop
    } Cases[] = {
        {"one name three times, in other letter cases",
         "[Info]\nUsersCount=3\n[User0]\nName=Bob\n[User1]\nName=BOB\n[User2]\nName=bob\n",
         {"User1 \"BOB\": the name repeats that of User0", "User2 \"bob\": the name repeats"},
         {"Bob"}},
        {"a count above 32 bits",
         "[Info]\nUsersCount=2147483648\n[User0]\nName=A\n[User1]\nName=B\n",
         {"User0: UsersCount \"2147483648\" is not a number of users", "User1: UsersCount"},
         {}},
        {"a negative count",
         "[Info]\nUsersCount=-1\n[User0]\nName=A\n",
         {"User0: UsersCount \"-1\" is not a number of users"},
         {}},
        {"a count of 2^31-1 over two sections",
         "[Info]\nUsersCount=2147483647\n[User0]\nName=A\n[User1]\nName=B\n",
         {"User2 to User2147483646: missing"},
         {"A", "B"}},
        {"a section missing in the middle",
         "[Info]\nUsersCount=4\n[User0]\nName=A\n[User3]\nName=D\n[User2]\nName=C\n",
         {"User1: missing"},
         {"A", "C", "D"}},
    };
    for (const auto &Case : Cases) {
        WriteFileBytes(File("users.bbs"), Case.Text);
        // The previous case has left a base of this name. It has to go, or the run without --force
        // would meet an existing base and the check that nothing was written would mean nothing.
        std::filesystem::remove(File("new.brv"));
        TRunResult Run = Program_.Run({"import-text", File("new.brv"), File("users.bbs")});
        EXPECT_EQ(Run.Status, 1) << Case.Why;
        EXPECT_FALSE(Exists("new.brv")) << Case.Why;
        // The refusal has to name the option that would let the import go on.
        EXPECT_NE(Run.Err.find("--allow-drop"), std::string::npos) << Case.Why << Run.Err;
        for (const std::string &Line : Case.Listed)
            EXPECT_NE(Run.Err.find(Line), std::string::npos) << Case.Why << "\n" << Run.Err;

        // The same import with consent: it succeeds, but the dropped sections are still listed, so
        // the option does not silence the report.
        Run = Program_.Run({"import-text", "--allow-drop", File("new.brv"), File("users.bbs")});
        EXPECT_EQ(Run.Status, 0) << Case.Why << Run.Err;
        for (const std::string &Line : Case.Listed)
            EXPECT_NE(Run.Err.find(Line), std::string::npos) << Case.Why << "\n" << Run.Err;
        // Where the count itself is unusable, Written has no names and the base holds no users.
        EXPECT_EQ(NamesIn("new.brv"), Case.Written) << Case.Why;
    }
}

TEST_F(ImportText, LeftoversOfAShorterSaveAndMissingKeysAreNoDrops)
{
    // Nurvel's save of fewer users leaves the later sections; UsersCount says to skip them.
    WriteFileBytes(File("users.bbs"),
                   "[Info]\nUsersCount=2\n[User0]\nName=A\n[User1]\n[User2]\nName=Old\n");
    // No --allow-drop is given, so status 0 shows that nothing counted as a drop. User1 lies
    // within the count and has no Name key: it becomes a user with an empty name. User2 lies
    // beyond the count of 2 and is passed over without a message.
    const TRunResult Run = Program_.Run({"import-text", File("new.brv"), File("users.bbs")});
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Err, "");
    EXPECT_EQ(NamesIn("new.brv"), (std::vector<std::string> {"A", ""}));
}

TEST_F(ImportText, NothingButARegularFileIsReplaced)
{
    WriteFileBytes(File("users.bbs"), "[Info]\nUsersCount=1\n[User0]\nName=A\n");
    // Opening a FIFO waits for the other end, so a program that opened it before looking at its
    // type would hang here instead of failing.
    ASSERT_EQ(mkfifo(File("fifo.brv").c_str(), 0600), 0);
    std::vector<std::string> Bases = {File("fifo.brv")};
    // A device node of this directory's own, where the system lets the test make one.
    if (mknod(File("null.brv").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        Bases.push_back(File("null.brv"));
    std::filesystem::create_directory(File("dir.brv"));
    Bases.push_back(File("dir.brv"));
    // The export needs a valid base to read, so that its refusal can only concern the output.
    WriteFileBytes(File("sample.brv"), BaseBytes({UserNamed("Old")}));
    for (const std::string &Special : Bases) {
        // Neither as the base an import writes nor as the text file an export writes.
        for (const std::vector<std::string> &Args :
             {std::vector<std::string> {"import-text", "--force", Special, File("users.bbs")},
              {"export-text", File("sample.brv"), Special}}) {
            const TRunResult Run = Program_.Run(Args);
            EXPECT_EQ(Run.Status, 1) << Args[0] << " " << Special;
            EXPECT_NE(Run.Err.find(Special + " is not a regular file"), std::string::npos)
                << Run.Err;
            struct stat Status;
            // A write through a temporary file and a rename would put a regular file in place of
            // the node, so the type is looked at again after the run. lstat looks at the path
            // itself and would not follow a link left there.
            ASSERT_EQ(lstat(Special.c_str(), &Status), 0) << Special;
            EXPECT_FALSE(S_ISREG(Status.st_mode)) << Special;
            EXPECT_FALSE(std::filesystem::exists(Special + ".bak")) << Special;
        }
    }
    // A base without any write permission, which the window would not open either.
    WriteFileBytes(File("locked.brv"), BaseBytes({UserNamed("Kept")}));
    // Root may write to a file of mode 0444, so under root the refusal can come only from looking
    // at the mode, not from a failed open.
    ASSERT_EQ(chmod(File("locked.brv").c_str(), 0444), 0);
    const TRunResult Locked
        = Program_.Run({"import-text", "--force", File("locked.brv"), File("users.bbs")});
    EXPECT_EQ(Locked.Status, 1);
    EXPECT_NE(Locked.Err.find("locked.brv is read-only"), std::string::npos) << Locked.Err;
    EXPECT_EQ(NamesIn("locked.brv"), std::vector<std::string> {"Kept"});
    // A link to a regular file is a base like any other.
    WriteFileBytes(File("real.brv"), BaseBytes({UserNamed("Old")}));
    std::filesystem::create_symlink(File("real.brv"), File("link.brv"));
    const TRunResult Run
        = Program_.Run({"import-text", "--force", File("link.brv"), File("users.bbs")});
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    // The new user is read through the real file's name: the import has to follow the link and
    // write its target, not put a new file in the link's place.
    EXPECT_EQ(NamesIn("real.brv"), std::vector<std::string> {"A"});
}

TEST_F(ImportText, AReplacedBaseIsBackedUpFirst)
{
    // Two old users against one new one, so the old and the new base differ in size as well as in
    // names.
    const std::string Old = BaseBytes({UserNamed("Old one"), UserNamed("Old two")});
    WriteFileBytes(File("users.bbs"), "[Info]\nUsersCount=1\n[User0]\nName=New\n");
    const struct
    {
        const char *Ini;
        bool BackedUp;
    } Cases[] = {{"", true}, {"[startup]\nBackup=1\n", true}, {"[startup]\nBackup=0\n", false}};
    for (const auto &Case : Cases) {
        WriteFileBytes(File("nurvel.ini"), Case.Ini);
        // The round before has replaced the base and may have left a backup. Without the fresh
        // base and the removal, the Backup=0 case would find the earlier backup and fail.
        WriteFileBytes(File("users.brv"), Old);
        std::filesystem::remove(File("users.brv.bak"));
        const TRunResult Run
            = Program_.Run({"import-text", "--force", File("users.brv"), File("users.bbs")});
        ASSERT_EQ(Run.Status, 0) << Run.Err;
        EXPECT_EQ(NamesIn("users.brv"), std::vector<std::string> {"New"});
        EXPECT_EQ(Exists("users.brv.bak"), Case.BackedUp) << Case.Ini;
        if (Case.BackedUp) {
            // The backup must hold the whole base from before the import, byte for byte.
            EXPECT_TRUE(ReadFileBytes(File("users.brv.bak")) == Old);
        }
    }
    // A new base has nothing to back up.
    const TRunResult Run = Program_.Run({"import-text", File("fresh.brv"), File("users.bbs")});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_FALSE(Exists("fresh.brv.bak"));
}

TEST_F(ImportText, ATextFileLargerThanAnyFullBaseGivesIsRefusedUnread)
{
    // 64 MiB, 67108864 bytes. A file of exactly this size is still read, one byte more is refused
    // by its size alone.
    constexpr off_t Limit = off_t {64} << 20;
    const struct
    {
        off_t Size;
        const char *Message;
    } Cases[] = {
        {off_t {1} << 30, "larger than any text user file of 16368 users"}, // 1 GiB, sparse
        {Limit + 1, "larger than any text user file"},
        {Limit, "holds NUL bytes"}, // read, and refused for what it holds
    };
    for (const auto &Case : Cases) {
        // O_TRUNC empties the file of the case before; ftruncate then stretches it to the wanted
        // size without writing data. The stretch reads as zero bytes, which is why the file at the
        // limit is refused for NUL bytes.
        const int Fd = open(File("huge.bbs").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(Fd, 0);
        ASSERT_EQ(ftruncate(Fd, Case.Size), 0);
        close(Fd);
        const TRunResult Run = Program_.Run({"import-text", File("new.brv"), File("huge.bbs")});
        EXPECT_EQ(Run.Status, 1) << Case.Size;
        EXPECT_NE(Run.Err.find(Case.Message), std::string::npos) << Case.Size << Run.Err;
        EXPECT_FALSE(Exists("new.brv"));
    }
}

TEST_F(ImportText, TheLargestFileNurvelWritesIsTaken)
{
    // A full base with every text at its capacity in characters that need escapes, and
    // comments of line breaks only, which give the most Comment2... keys.
    SelectCodePages({437, 1252});
    std::string Bytes;
    for (int I = 0; I < TUsers::MostUsers; ++I) {
        // The first six characters are a number, 100000 for the first user and 100001 for the
        // second, so the names differ. Equal names would be dropped as repeats. The other 30
        // characters stay backslashes.
        TUserRecord Record
            = UserNamed(std::string(36, '\\').replace(0, 6, std::to_string(100000 + I)));
        for (TText<50> *Text : {&Record.Location, &Record.Organization, &Record.Address1,
                                &Record.Address2, &Record.Address3})
            Text->Assign(std::string(50, '\\'));
        std::string Comment;
        // 40 line breaks of two bytes each make 80 bytes of comment.
        for (int Line = 0; Line < 40; ++Line)
            Comment += "\r\n";
        Record.Comment.Assign(Comment);
        Record.Password.Assign(std::string(15, '\\'));
        Record.HPhone.Assign(std::string(15, '\\'));
        Record.BPhone.Assign(std::string(15, '\\'));
        Record.Lang.Assign(std::string(8, '\\'));
        Record.Flags.Assign(std::string(35, '\\'));
        Record.Alias.Assign(std::string(15, '\\'));
        // INT32_MIN is the longest 32-bit number in decimal: "-2147483648" has 11 characters, one
        // more than INT32_MAX. The fields below likewise get values with the most characters for
        // their width: 65535, 255 and -128.
        Record.LastRead = Record.NoCalls = Record.Uploads = Record.Downloads = INT32_MIN;
        Record.UploadsK = Record.DownloadsK = Record.TodayK = Record.MsgsPosted = INT32_MIN;
        Record.LastDate = Record.FirstDate = Record.BirthDate = INT32_MIN;
        Record.TimeUsedToday = Record.TotalTime = INT32_MIN;
        Record.MsgArea = Record.FileArea = Record.Security = 65535;
        Record.Protocol = Record.Lines = 255;
        Record.Emulation = -128;
        Bytes += BaseBytes({Record});
    }
    WriteFileBytes(File("full.brv"), Bytes);
    TRunResult Run = Program_.Run({"export-text", File("full.brv"), File("full.bbs")});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    const auto Size = std::filesystem::file_size(File("full.bbs"));
    // The same 64 MiB at which the import refuses a file unread, so the largest export must stay
    // below it.
    EXPECT_LT(Size, std::uintmax_t {64} << 20);
    Run = Program_.Run({"import-text", File("again.brv"), File("full.bbs")});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    // Equal size means equally many records, as a base is a row of records of fixed length. With
    // status 0 and no --allow-drop, no user was lost on the way. The contents are not compared
    // here.
    EXPECT_EQ(std::filesystem::file_size(File("again.brv")), Bytes.size());
}

} // namespace
