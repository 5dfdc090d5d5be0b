// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/recordfile.h"

#include "platform/errors.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

constexpr std::size_t RecordSize = 624;

std::string Records(int Count, std::size_t Tail = 0)
{
    std::string Data;
    for (int I = 0; I < Count; ++I)
        Data += std::string(RecordSize, static_cast<char>('A' + I % 26));
    Data += std::string(Tail, '#');
    return Data;
}

TEST(RecordFile, ReadsRecordsToACleanEnd)
{
    TTempDir Dir;
    // More records than one buffer holds, so that records straddle buffer refills.
    for (const int Count : {0, 1, 3, 250}) {
        SCOPED_TRACE(Count);
        const std::string Path = Dir.File("users.brv");
        WriteFileBytes(Path, Records(Count));
        TRecordFile File(Path);
        EXPECT_EQ(File.Size(), static_cast<std::int64_t>(Count * RecordSize));
        char Buffer[RecordSize];
        int Read = 0;
        while (File.ReadRecord(Buffer, RecordSize)) {
            ASSERT_EQ(std::string(Buffer, RecordSize),
                      std::string(RecordSize, static_cast<char>('A' + Read % 26)));
            ++Read;
        }
        EXPECT_EQ(Read, Count);
        EXPECT_FALSE(File.ReadRecord(Buffer, RecordSize)) << "the end stays the end";
    }
}

TEST(RecordFile, ShortTailIsAReadError)
{
    TTempDir Dir;
    for (const std::size_t Tail : {std::size_t(1), RecordSize - 1}) {
        SCOPED_TRACE(Tail);
        WriteFileBytes(Dir.File("users.brv"), Records(2, Tail));
        TRecordFile File(Dir.File("users.brv"));
        char Buffer[RecordSize];
        EXPECT_TRUE(File.ReadRecord(Buffer, RecordSize));
        EXPECT_TRUE(File.ReadRecord(Buffer, RecordSize));
        try {
            File.ReadRecord(Buffer, RecordSize);
            ADD_FAILURE() << "no failure";
        } catch (const EInOutError &E) {
            EXPECT_STREQ(E.what(), "Read beyond end of file");
        }
    }
}

TEST(RecordFile, RefusesWhatIsNotAWritableRegularFile)
{
    TTempDir Dir;
    ASSERT_EQ(mkfifo(Dir.File("fifo").c_str(), 0600), 0);
    WriteFileBytes(Dir.File("readonly"), Records(1));
    // No write bit at all: read-only also for root, who could otherwise open it.
    ASSERT_EQ(chmod(Dir.File("readonly").c_str(), 0444), 0);
    struct TCase
    {
        std::string Path;
        const char *Message;
    };
    const TCase Cases[] = {
        {Dir.File("missing"), "No such file or directory"},
        {Dir.Path(), "Is a directory"},
        {Dir.File("fifo"), "Not a regular file"}, // and the open does not block
        {"/dev/null", "Not a regular file"},
        {Dir.File("readonly"), "Permission denied"},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Path);
        try {
            TRecordFile File(Case.Path);
            ADD_FAILURE() << "opened";
        } catch (const EInOutError &E) {
            EXPECT_STREQ(E.what(), Case.Message);
        }
    }

    // One write bit is enough.
    ASSERT_EQ(chmod(Dir.File("readonly").c_str(), 0644), 0);
    TRecordFile File(Dir.File("readonly"));
    EXPECT_EQ(File.Size(), static_cast<std::int64_t>(RecordSize));
}

} // namespace
