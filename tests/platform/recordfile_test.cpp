// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/recordfile.h"

#include "platform/errors.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// Files are built from whole records, each filled with a single letter, and read back through
// TRecordFile one at a time or in blocks. The letter follows from the position of the record, so a
// lost, repeated or shifted record shows up as a wrong letter. Bytes after the last whole record
// make a file that ends in mid-record, which has to be an error and not a normal end. The last
// test checks which paths the constructor refuses.
constexpr std::size_t RecordSize = 624;

// The letters start again at 'A' after 26 records. Tail adds '#' bytes that form no whole record:
// Records(2, 1) is 2 * 624 + 1 = 1249 bytes.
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
        // False means that the file ended exactly between two records; an end inside a record
        // throws instead.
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
    // The shortest and the longest incomplete record, 1 and 623 bytes.
    for (const std::size_t Tail : {std::size_t(1), RecordSize - 1}) {
        SCOPED_TRACE(Tail);
        WriteFileBytes(Dir.File("users.brv"), Records(2, Tail));
        TRecordFile File(Dir.File("users.brv"));
        char Buffer[RecordSize];
        // The whole records before the tail are still delivered; only the read that reaches the
        // tail fails.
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

TEST(RecordFile, ReadsManyRecordsAtOnce)
{
    TTempDir Dir;
    const struct
    {
        const char *Case;
        int Count; // in the file
        int First; // read one by one before
        std::size_t Tail;
        // Each list ends with 0, the result at the end of the file. After 3 single reads from 250
        // records, 247 remain and come as 100, 100 and 47.
        std::vector<std::size_t> Got; // by each ReadRecords of 100
    } Cases[] = {
        {"fewer than asked", 30, 0, 0, {30, 0}},
        {"exactly as many", 100, 0, 0, {100, 0}},
        {"more than asked", 250, 0, 0, {100, 100, 50, 0}},
        {"after single records", 250, 3, 0, {100, 100, 47, 0}},
        {"an empty file", 0, 0, 0, {0, 0}},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        WriteFileBytes(Dir.File("users.brv"), Records(Case.Count, Case.Tail));
        TRecordFile File(Dir.File("users.brv"));
        std::string Buffer(100 * RecordSize, '\0');
        // Single and block reads share one position in the file, so the blocks must continue where
        // these stop.
        for (int I = 0; I < Case.First; ++I)
            ASSERT_TRUE(File.ReadRecord(Buffer.data(), RecordSize));
        // Counts records over the whole file, not within a block, because the expected letter
        // depends on the position in the file.
        int Next = Case.First;
        for (const std::size_t Expected : Case.Got) {
            ASSERT_EQ(File.ReadRecords(Buffer.data(), RecordSize, 100), Expected);
            for (std::size_t I = 0; I < Expected; ++I, ++Next)
                ASSERT_EQ(Buffer.substr(I * RecordSize, RecordSize),
                          std::string(RecordSize, static_cast<char>('A' + Next % 26)));
        }
    }
    // The request for 200 covers all whole records and the extra byte, so the call throws instead
    // of returning 2 or 150.
    for (const int Count : {2, 150}) {
        SCOPED_TRACE(Count);
        WriteFileBytes(Dir.File("users.brv"), Records(Count, 1));
        TRecordFile File(Dir.File("users.brv"));
        std::string Buffer(200 * RecordSize, '\0');
        try {
            File.ReadRecords(Buffer.data(), RecordSize, 200);
            ADD_FAILURE() << "no failure";
        } catch (const EInOutError &E) {
            EXPECT_STREQ(E.what(), "Read beyond end of file");
        }
    }
}

TEST(RecordFile, RefusesWhatIsNotAWritableRegularFile)
{
    TTempDir Dir;
    // Opening a FIFO for reading normally waits for a writer, so a constructor that did so would
    // hang the test here.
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
    // The same file that was refused above now opens, so the mode alone decided.
    TRecordFile File(Dir.File("readonly"));
    EXPECT_EQ(File.Size(), static_cast<std::int64_t>(RecordSize));
}

} // namespace
