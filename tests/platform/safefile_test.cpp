// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/safefile.h"

#include "platform/errors.h"
#include "support/filesizelimit.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const std::string &Dir)
{
    std::vector<std::string> Names;
    for (const auto &Entry : fs::directory_iterator(Dir))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

mode_t ModeOf(const std::string &Path)
{
    struct stat Info;
    EXPECT_EQ(lstat(Path.c_str(), &Info), 0);
    return Info.st_mode & 07777;
}

TEST(ReplaceFileContents, ReplacesAndKeepsPermissionBits)
{
    TTempDir Dir;
    const std::string Path = Dir.File("users.brv");
    for (const mode_t Mode : {mode_t(0600), mode_t(0640), mode_t(0755), mode_t(0444)}) {
        WriteFileBytes(Path, "old contents");
        ASSERT_EQ(chmod(Path.c_str(), Mode), 0);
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
    const mode_t Old = umask(027);
    ReplaceFileContents(Dir.File("new.ini"), "[startup]\n");
    umask(Old);
    EXPECT_EQ(ReadFileBytes(Dir.File("new.ini")), "[startup]\n");
    EXPECT_EQ(ModeOf(Dir.File("new.ini")), mode_t(0640));

    ReplaceFileContents(Dir.File("empty"), "");
    EXPECT_EQ(ReadFileBytes(Dir.File("empty")), "");
}

TEST(ReplaceFileContents, SymbolicLinkStaysALink)
{
    TTempDir Dir;
    fs::create_directory(Dir.File("data"));
    WriteFileBytes(Dir.File("data/users.brv"), "old");
    fs::create_symlink("data/users.brv", Dir.File("link"));
    ReplaceFileContents(Dir.File("link"), "new");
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
        TFileSizeLimit Limit(4096);
        try {
            ReplaceFileContents(Path, std::string(100000, 'x'));
            FAIL() << "the write should fail";
        } catch (const EInOutError &E) {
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
    const TCase Cases[] = {
        {Dir.File("plain/inside"), "Not a directory"},
        {Dir.File("missing/file"), "No such file or directory"},
        {Dir.File("folder"), "Is a directory"},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Path);
        try {
            ReplaceFileContents(Case.Path, "data");
            ADD_FAILURE() << "no failure";
        } catch (const EInOutError &E) {
            EXPECT_STREQ(E.what(), Case.Message);
        }
    }
    EXPECT_EQ(Entries(Dir.Path()), (std::vector<std::string> {"folder", "plain"}));
    EXPECT_TRUE(fs::is_empty(Dir.File("folder")));
    EXPECT_EQ(ReadFileBytes(Dir.File("plain")), "x");
}

TEST(ReadWholeFile, ReadsRegularFilesOnly)
{
    TTempDir Dir;
    std::string Big;
    for (int I = 0; I < 200000; ++I)
        Big += static_cast<char>(I * 7);
    WriteFileBytes(Dir.File("big"), Big);
    EXPECT_EQ(ReadWholeFile(Dir.File("big")), Big);
    WriteFileBytes(Dir.File("empty"), "");
    EXPECT_EQ(ReadWholeFile(Dir.File("empty")), "");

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
