// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/safefile.h"

#include "platform/errors.h"
#include "platform/safefile_internal.h"
#include "support/filesizelimit.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Checks ReplaceFileContents and ReadWholeFile on real files, each test in a TTempDir of its own.
// A test prepares a file, saves over it, then compares the bytes, often the mode, and the sorted
// directory listing, where a leftover temporary would show as an extra name. Tests that need
// another account or a killed writer do that part in a forked child and judge it by its wait
// status. The ReplaceFileFaults fixture instead fills the table behind SafeFileCalls() with the
// TInjection wrappers, which count calls and fail a chosen one; that table is shared by the
// process, so TearDown must restore it.
std::vector<std::string> Entries(const std::string &Dir)
{
    std::vector<std::string> Names;
    for (const auto &Entry : fs::directory_iterator(Dir))
        Names.push_back(Entry.path().filename().string());
    // directory_iterator promises no order, so the names are sorted to compare with a fixed list.
    std::sort(Names.begin(), Names.end());
    return Names;
}

mode_t ModeOf(const std::string &Path)
{
    struct stat Info;
    // lstat does not follow a link, so a file that had turned into a link would show the link's
    // own mode.
    EXPECT_EQ(lstat(Path.c_str(), &Info), 0);
    // The mask keeps the set-id and sticky bits beside the nine permission bits and drops the file
    // type.
    return Info.st_mode & 07777;
}

TEST(ReplaceFileContents, ReplacesAndKeepsPermissionBits)
{
    TTempDir Dir;
    const std::string Path = Dir.File("users.brv");
    // 04751 has the set-user-id bit, which a copy of the nine permission bits alone would lose.
    // Each mode lets the owner write, so the next round can refill the file.
    for (const mode_t Mode :
         {mode_t(0600), mode_t(0640), mode_t(0755), mode_t(0200), mode_t(04751)}) {
        WriteFileBytes(Path, "old contents");
        ASSERT_EQ(chmod(Path.c_str(), Mode), 0);
        // The length is given because the literal holds a zero byte, at which a plain conversion
        // would stop: 3 + 1 + 5 + 1 = 10 bytes.
        const std::string Data("new\0bytes\xff", 10);
        ReplaceFileContents(Path, Data);
        EXPECT_EQ(ReadFileBytes(Path), Data);
        EXPECT_EQ(ModeOf(Path), Mode);
        EXPECT_EQ(Entries(Dir.Path()), std::vector<std::string> {"users.brv"});
    }
}

TEST(ReplaceFileContents, NewFileTakesTheUmask)
{
    TTempDir Dir;
    // The umask belongs to the whole process, so it is changed for this one save and put back
    // before anything is checked. A new file asks for 0666; without the bits of 027 that leaves
    // 0640.
    const mode_t Old = umask(027);
    ReplaceFileContents(Dir.File("new.ini"), "[startup]\n");
    umask(Old);
    EXPECT_EQ(ReadFileBytes(Dir.File("new.ini")), "[startup]\n");
    EXPECT_EQ(ModeOf(Dir.File("new.ini")), mode_t(0640));

    ReplaceFileContents(Dir.File("empty"), "");
    // ReadFileBytes throws for a missing file, so this also shows that empty data still creates
    // one.
    EXPECT_EQ(ReadFileBytes(Dir.File("empty")), "");
}

TEST(ReplaceFileContents, SymbolicLinkStaysALink)
{
    TTempDir Dir;
    fs::create_directory(Dir.File("data"));
    WriteFileBytes(Dir.File("data/users.brv"), "old");
    // The relative target is resolved from the link's own directory, not from the working
    // directory of the test.
    fs::create_symlink("data/users.brv", Dir.File("link"));
    ReplaceFileContents(Dir.File("link"), "new");
    // A rename onto the link's name would have put a regular file here and left the old bytes in
    // data/users.brv.
    EXPECT_TRUE(fs::is_symlink(Dir.File("link")));
    EXPECT_EQ(ReadFileBytes(Dir.File("data/users.brv")), "new");
    EXPECT_EQ(Entries(Dir.File("data")), std::vector<std::string> {"users.brv"});
}

TEST(ReplaceFileContents, FailureLeavesTheOldFileAndNoTemporary)
{
    TTempDir Dir;
    const std::string Path = Dir.File("users.brv");
    const std::string OldData(624, '\x5a');
    WriteFileBytes(Path, OldData);
    {
        // 4096 lies above the 624 old bytes and below the 100000 new ones, so the write starts and
        // then fails with EFBIG. The block ends the limit before the checks, because it holds for
        // every file the process writes.
        TFileSizeLimit Limit(4096);
        try {
            ReplaceFileContents(Path, std::string(100000, 'x'));
            FAIL() << "the write should fail";
        } catch (const EInOutError &E) {
            // The exception carries the system's text for EFBIG.
            EXPECT_STREQ(E.what(), "File too large");
        }
    }
    EXPECT_EQ(ReadFileBytes(Path), OldData);
    EXPECT_EQ(Entries(Dir.Path()), std::vector<std::string> {"users.brv"});
}

TEST(ReplaceFileContents, ImpossibleTargetsThrowTheSystemText)
{
    TTempDir Dir;
    WriteFileBytes(Dir.File("plain"), "x");
    fs::create_directory(Dir.File("folder"));
    struct TCase
    {
        std::string Path;
        const char *Message;
    };
    // The three cases are a parent that is a file, a parent that does not exist, and a target that
    // is a directory.
    const TCase Cases[] = {
        {Dir.File("plain/inside"), "Not a directory"},
        {Dir.File("missing/file"), "No such file or directory"},
        {Dir.File("folder"), "Is a directory"},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Path);
        try {
            ReplaceFileContents(Case.Path, "data");
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL
            // would return from the test.
            ADD_FAILURE() << "no failure";
        } catch (const EInOutError &E) {
            EXPECT_STREQ(E.what(), Case.Message);
        }
    }
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(Entries(Dir.Path()), (std::vector<std::string> {"folder", "plain"}));
    // A temporary made inside the target directory would be missed by the listing above, which
    // does not descend.
    EXPECT_TRUE(fs::is_empty(Dir.File("folder")));
    EXPECT_EQ(ReadFileBytes(Dir.File("plain")), "x");
}

// stat follows links, so a link and its target give the same number. A rename of a new file over
// the path changes the number even when bytes and mode are equal.
ino_t InodeOf(const std::string &Path)
{
    struct stat Info;
    EXPECT_EQ(stat(Path.c_str(), &Info), 0);
    return Info.st_ino;
}

// A base nobody may write stays as it is, also for root and also behind a link: the save
// fails as writing the file itself would.
TEST(ReplaceFileContents, AReadOnlyFileIsNotReplaced)
{
    TTempDir Dir;
    const std::string Path = Dir.File("users.brv");
    // The link may be made before its target exists; the first WriteFileBytes below creates
    // users.brv.
    fs::create_symlink("users.brv", Dir.File("link"));
    for (const mode_t Mode : {mode_t(0444), mode_t(0400), mode_t(0)}) {
        for (const std::string &Name : {Path, Dir.File("link")}) {
            // The mode is printed in decimal: 0444 shows as 292.
            SCOPED_TRACE(Name + " " + std::to_string(Mode));
            WriteFileBytes(Path, "old");
            ASSERT_EQ(chmod(Path.c_str(), Mode), 0);
            // Taken after the file is written and before the save, so that only the save can
            // account for a change.
            const ino_t Inode = InodeOf(Path);
            try {
                ReplaceFileContents(Name, "new");
                ADD_FAILURE() << "replaced";
            } catch (const EInOutError &E) {
                EXPECT_STREQ(E.what(), "Permission denied");
            }
            // The same inode shows that the old file itself is still there, not a copy with equal
            // contents.
            EXPECT_EQ(InodeOf(Path), Inode);
            EXPECT_EQ(ModeOf(Path), Mode);
            // Without this an ordinary account could not read a file of mode 0, nor could the next
            // round write it. It must follow the check of the mode.
            ASSERT_EQ(chmod(Path.c_str(), 0600), 0);
            EXPECT_EQ(ReadFileBytes(Path), "old");
            EXPECT_EQ(Entries(Dir.Path()), (std::vector<std::string> {"link", "users.brv"}));
        }
    }
}

// Saved by root, a base of the BBS's account stays the BBS's, with its set-id bits.
TEST(ReplaceFileContents, RootKeepsOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another account";
    TTempDir Dir;
    const std::string Path = Dir.File("users.brv");
    WriteFileBytes(Path, "old");
    // chown takes plain numbers, so no account with these ids has to exist.
    ASSERT_EQ(chown(Path.c_str(), 4321, 8765), 0);
    // The mode is set after the owner, since chown may clear set-id bits.
    ASSERT_EQ(chmod(Path.c_str(), 02660), 0);
    ReplaceFileContents(Path, "new");
    struct stat Info;
    ASSERT_EQ(stat(Path.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_uid, uid_t(4321));
    EXPECT_EQ(Info.st_gid, gid_t(8765));
    EXPECT_EQ(Info.st_mode & 07777, mode_t(02660));
    EXPECT_EQ(ReadFileBytes(Path), "new");
}

// Saved by another account that may write the base through its group, the base becomes that
// account's, but keeps its group and mode; the save succeeds.
TEST(ReplaceFileContents, WithoutRootTheGroupIsKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play another account";
    TTempDir Dir;
    // mkdtemp makes the directory with mode 0700; the child's account needs write access to create
    // the new file and rename it.
    ASSERT_EQ(chmod(Dir.Path().c_str(), 0777), 0);
    const std::string Path = Dir.File("users.brv");
    WriteFileBytes(Path, "old");
    ASSERT_EQ(chown(Path.c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(Path.c_str(), 0664), 0);
    // Giving up root cannot be undone, so a child does it, and this process stays root to inspect
    // and remove the files.
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        // The order matters: setgroups and setgid need root, so setuid comes last. Account 5555 is
        // not the owner 4321 and gets its write access from group 8765 through the 0664 mode.
        const gid_t Groups[] = {8765};
        if (setgroups(1, Groups) != 0 || setgid(5555) != 0 || setuid(5555) != 0)
            _exit(2);
        try {
            ReplaceFileContents(Path, "new");
        } catch (...) {
            // _exit skips destructors and exit handlers, so the child neither removes the parent's
            // temporary directory nor goes on with the test program.
            _exit(1);
        }
        _exit(0);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    // WEXITSTATUS has a meaning only for a child that exited by itself.
    ASSERT_TRUE(WIFEXITED(Status));
    ASSERT_EQ(WEXITSTATUS(Status), 0) << "1: the save failed; 2: no other account";
    struct stat Info;
    ASSERT_EQ(stat(Path.c_str(), &Info), 0);
    // The new file belongs to the account that created it. Without root it cannot be given back to
    // 4321, but a member of group 8765 may set that group.
    EXPECT_EQ(Info.st_uid, uid_t(5555));
    EXPECT_EQ(Info.st_gid, gid_t(8765));
    EXPECT_EQ(Info.st_mode & 07777, mode_t(0664));
    EXPECT_EQ(ReadFileBytes(Path), "new");
}

// A save killed in the middle leaves its new file; the next save of that base removes it once
// its writer is gone, and leaves those of running writers and of other files alone.
TEST(ReplaceFileContents, ANewFileLeftByAKilledSaveIsRemoved)
{
    TTempDir Dir;
    const std::string Path = Dir.File("users.brv");
    WriteFileBytes(Path, "old");
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        // Only the child's copy of the table changes. The save has opened its new file by the time
        // it writes, and SIGKILL cannot be caught, so no cleanup runs; the return only satisfies
        // the signature.
        SafeFileCalls().Write = [](int, const void *, size_t) -> ssize_t {
            raise(SIGKILL);
            return -1;
        };
        ReplaceFileContents(Path, "never written");
        // Reached only if the save returns without being killed; WIFSIGNALED below then fails.
        _exit(0);
    }
    int Status = 0;
    // Waiting also reaps the child; until then its process number would still be in use.
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFSIGNALED(Status));
    // The new file is named after its base and the process number of its writer.
    const std::string Left = "users.brv.nurvel-" + std::to_string(Child) + ".tmp";
    EXPECT_EQ(Entries(Dir.Path()), (std::vector<std::string> {"users.brv", Left}));

    // The parent's number stands for a writer that still runs. Other has a dead writer but another
    // base, and x1 is no process number; of the four, only Left may go.
    const std::string Running = "users.brv.nurvel-" + std::to_string(getppid()) + ".tmp";
    const std::string Other = "other.brv.nurvel-" + std::to_string(Child) + ".tmp";
    for (const std::string &Name : {Running, Other, std::string("users.brv.nurvel-x1.tmp")})
        WriteFileBytes(Dir.File(Name), "");
    ReplaceFileContents(Path, "new");
    EXPECT_EQ(ReadFileBytes(Path), "new");
    // Sorted by bytes: the bare name precedes its longer forms, and a digit precedes the x of x1.
    EXPECT_EQ(Entries(Dir.Path()),
              (std::vector<std::string> {Other, "users.brv", Running, "users.brv.nurvel-x1.tmp"}));
}

// Wrappers around the system calls of a save that fail the call numbered FailAt (from 1) with
// Error, or cut writes short.
struct TInjection
{
    // The state is static because the wrappers in Table capture nothing. 0 fails no call, since
    // the count is at least 1 when it is compared.
    static inline int FailAt = 0;
    static inline int Error = 0;
    static inline std::size_t ShortWrite = 0; // write at most this much; 0: no limit
    static inline std::vector<std::string> Calls;

    // Records the call first and compares afterwards, so the first call has number 1. A name is
    // recorded whether or not the call fails.
    static bool Fails(const char *Name)
    {
        Calls.emplace_back(Name);
        if (static_cast<int>(Calls.size()) != FailAt)
            return false;
        // Set last, so that nothing between here and the caller's look at errno, such as the
        // allocation in Calls, overwrites it.
        errno = Error;
        return true;
    }
    static TSafeFileCalls Table()
    {
        // The wrappers are matched to the fields of TSafeFileCalls by position, so their order
        // must follow that struct.
        return {
            [](const char *P, int F, mode_t M) -> int {
                return Fails("open") ? -1 : open(P, F, M);
            },
            [](int Fd, const void *D, size_t N) -> ssize_t {
                return Fails("write") ? -1 : write(Fd, D, ShortWrite ? std::min(N, ShortWrite) : N);
            },
            [](int Fd, uid_t U, gid_t G) -> int { return Fails("fchown") ? -1 : fchown(Fd, U, G); },
            [](int Fd, mode_t M) -> int { return Fails("fchmod") ? -1 : fchmod(Fd, M); },
            [](int Fd) -> int { return Fails("fsync") ? -1 : fsync(Fd); },
            [](int Fd) -> int {
                if (Fails("close")) {
                    close(Fd); // Linux releases the descriptor also when close reports an error
                    return -1;
                }
                return close(Fd);
            },
            [](const char *A, const char *B) -> int { return Fails("rename") ? -1 : rename(A, B); },
        };
    }
};

class ReplaceFileFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SafeFileCalls() = TInjection::Table();
        TInjection::FailAt = 0;
        TInjection::ShortWrite = 0;
    }
    void TearDown() override { SafeFileCalls() = SystemSafeFileCalls(); }

    // Runs one save over the old bytes; its error message, or "" for success.
    std::string Save()
    {
        // An earlier save may have replaced the file, so each starts from the old bytes again.
        // This write uses a stream, not the table, and is not counted.
        WriteFileBytes(Path, OldData);
        TInjection::Calls.clear();
        try {
            ReplaceFileContents(Path, NewData);
        } catch (const EInOutError &E) {
            return E.what();
        }
        return "";
    }

    TTempDir Dir;
    // Members are initialized in the order declared, so Dir must stand before Path.
    const std::string Path = Dir.File("users.brv");
    const std::string OldData = std::string(624 * 2, '\x11');
    // 1872 bytes against the old 1248, with another fill byte, so a mixture of the two matches
    // neither.
    const std::string NewData = std::string(624 * 3, '\x22');
};

TEST_F(ReplaceFileFaults, EachCallFailsInTurn)
{
    for (const int Error : {EIO, ENOSPC}) {
        TInjection::Error = Error;
        std::vector<std::string> Seen;
        // Each round fails one call later. The loop ends when the save makes fewer calls than
        // FailAt: with the ten listed below, round 11 runs through without a failure.
        for (int FailAt = 1;; ++FailAt) {
            TInjection::FailAt = FailAt;
            const std::string Message = Save();
            if (static_cast<int>(TInjection::Calls.size()) < FailAt) {
                EXPECT_EQ(Message, "") << "no call failed";
                EXPECT_EQ(ReadFileBytes(Path), NewData);
                break;
            }
            const auto Rename
                = std::find(TInjection::Calls.begin(), TInjection::Calls.end(), "rename");
            // True when rename came before the failing call. As call 7 it has index 6: for FailAt
            // 7, 6 < 6 is false and the old file must stand; for FailAt 8, 6 < 7 is true. Without
            // a rename the distance is the number of calls, which is at least FailAt, so the
            // result is false.
            const bool Renamed = Rename - TInjection::Calls.begin() < FailAt - 1;
            Seen.push_back(TInjection::Calls[static_cast<std::size_t>(FailAt - 1)]
                           + (Renamed ? " of the directory" : ""));
            SCOPED_TRACE(Seen.back() + ": " + std::strerror(Error));
            EXPECT_NE(Message, "") << "a failed call reported success";
            EXPECT_NE(Message.find(std::strerror(Error)), std::string::npos) << Message;
            EXPECT_EQ(Entries(Dir.Path()), std::vector<std::string> {"users.brv"});
            if (Renamed) {
                // The new file is in place; the message says that only its durability failed.
                EXPECT_EQ(ReadFileBytes(Path), NewData);
                // rfind from position 0 tests whether the message starts with this text.
                EXPECT_EQ(Message.rfind("The file was replaced, but", 0), 0u) << Message;
            } else {
                EXPECT_EQ(ReadFileBytes(Path), OldData);
            }
        }
        // Names the full sequence, so a step that is dropped, added or moved fails here even if
        // each failure is handled well.
        EXPECT_EQ(Seen,
                  (std::vector<std::string> {"open", "write", "fchown", "fchmod", "fsync", "close",
                                             "rename", "open of the directory",
                                             "fsync of the directory", "close of the directory"}));
    }
}

TEST_F(ReplaceFileFaults, ShortWrites)
{
    // The system may take fewer bytes than asked; the rest is written by the next call.
    TInjection::ShortWrite = 1000;
    EXPECT_EQ(Save(), "");
    EXPECT_EQ(ReadFileBytes(Path), NewData);
    // The 1872 bytes go out as 1000 and 872.
    EXPECT_EQ(std::count(TInjection::Calls.begin(), TInjection::Calls.end(), "write"), 2);

    // A disk that fills up: a short write, then ENOSPC.
    TInjection::FailAt = 3; // open, the short write, the failing write
    TInjection::Error = ENOSPC;
    // The rename was never reached, so the message is the bare system text without the note that
    // the file was replaced.
    EXPECT_EQ(Save(), std::strerror(ENOSPC));
    EXPECT_EQ(TInjection::Calls[2], "write");
    EXPECT_EQ(ReadFileBytes(Path), OldData);
    EXPECT_EQ(Entries(Dir.Path()), std::vector<std::string> {"users.brv"});
}

TEST(ReadWholeFile, ReadsRegularFilesOnly)
{
    TTempDir Dir;
    std::string Big;
    // The factor is odd, so the bytes run through all 256 values, zero and line ends included,
    // before they repeat.
    for (int I = 0; I < 200000; ++I)
        Big += static_cast<char>(I * 7);
    WriteFileBytes(Dir.File("big"), Big);
    EXPECT_EQ(ReadWholeFile(Dir.File("big")), Big);
    WriteFileBytes(Dir.File("empty"), "");
    EXPECT_EQ(ReadWholeFile(Dir.File("empty")), "");

    // An ordinary open of a FIFO for reading waits for a writer. There is none here, so such an
    // open would hang the test.
    ASSERT_EQ(mkfifo(Dir.File("fifo").c_str(), 0600), 0);
    struct TCase
    {
        std::string Path;
        const char *Message;
    };
    const TCase Cases[] = {
        {Dir.File("missing"), "No such file or directory"},
        {Dir.Path(), "Is a directory"},
        {Dir.File("fifo"), "Not a regular file"},
        {"/dev/null", "Not a regular file"},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Path);
        try {
            ReadWholeFile(Case.Path);
            ADD_FAILURE() << "no failure";
        } catch (const EInOutError &E) {
            EXPECT_STREQ(E.what(), Case.Message);
        }
    }
}

} // namespace
