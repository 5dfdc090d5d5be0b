// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The backup copy of the base: its bytes, its permission bits, and an older backup kept on failure.
#include "platform/backupfile.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/errors.h"
#include "support/tempdir.h"

namespace {

mode_t ModeOf(const std::string &Path)
{
    struct stat Info;
    EXPECT_EQ(stat(Path.c_str(), &Info), 0) << Path;
    return Info.st_mode & 07777;
}

TEST(BackupFile, CopiesTheBytesAndTheBitsOverAnOlderBackup)
{
    EXPECT_EQ(BackupFileName("/bbs/users.brv"), "/bbs/users.brv.bak");
    const std::string Bytes("\x01\x00\xff users \r\n\x1a", 13);
    for (const mode_t Mode : {mode_t {0600}, mode_t {0640}, mode_t {0444}}) {
        SCOPED_TRACE(Mode);
        for (const bool Older : {false, true}) {
            TTempDir Dir;
            const std::string Base = Dir.File("users.brv");
            const std::string Backup = BackupFileName(Base);
            WriteFileBytes(Base, Bytes);
            ASSERT_EQ(chmod(Base.c_str(), Mode), 0);
            if (Older) {
                WriteFileBytes(Backup, std::string(5000, 'o'));
                ASSERT_EQ(chmod(Backup.c_str(), 0666), 0);
            }
            WriteBackupCopy(Base, Backup);
            EXPECT_EQ(ReadFileBytes(Backup), Bytes);
            EXPECT_EQ(ModeOf(Backup), Mode);
            EXPECT_EQ(ReadFileBytes(Base), Bytes);
            EXPECT_EQ(ModeOf(Base), Mode);
            chmod(Base.c_str(), 0600);
            chmod(Backup.c_str(), 0600);
        }
    }
}

TEST(BackupFile, AFailureLeavesTheOlderBackupAndSaysWhy)
{
    TTempDir Dir;
    const std::string Backup = Dir.File("users.brv.bak");
    WriteFileBytes(Backup, "older");
    // No base to copy.
    EXPECT_THROW(WriteBackupCopy(Dir.File("users.brv"), Backup), EInOutError);
    EXPECT_EQ(ReadFileBytes(Backup), "older");
    // A directory where the backup goes cannot be replaced, not even by root.
    WriteFileBytes(Dir.File("users.brv"), "base");
    std::filesystem::create_directory(Dir.File("dir.bak"));
    EXPECT_THROW(WriteBackupCopy(Dir.File("users.brv"), Dir.File("dir.bak")), EInOutError);
    EXPECT_TRUE(std::filesystem::is_directory(Dir.File("dir.bak")));
    EXPECT_TRUE(std::filesystem::is_empty(Dir.File("dir.bak")));
    // Nothing left behind beside them.
    std::size_t Files = 0;
    for ([[maybe_unused]] const auto &Entry : std::filesystem::directory_iterator(Dir.Path()))
        ++Files;
    EXPECT_EQ(Files, 3u);
}

} // namespace
