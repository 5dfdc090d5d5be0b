// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/basecheck.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/codepages.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "support/tempdir.h"
#include "userbase/brevandusers.h"

namespace {

constexpr std::size_t NameAt = 0, FlagsAt = 498, AliasAt = 534;

// A record with every length byte valid, the name given in OEM 866.
std::string RecordBytes(std::string_view OemName)
{
    std::string Record(UserRecordSize, '\x5A');
    for (const std::size_t Offset : {0, 37, 88, 139, 190, 241, 292, 373, 389, 405, 421, 498, 534})
        Record[Offset] = 1;
    Record[NameAt] = static_cast<char>(OemName.size());
    Record.replace(NameAt + 1, OemName.size(), OemName);
    return Record;
}

class BaseCheck : public ::testing::Test
{
protected:
    void SetUp() override { SelectCodePages({866, 1251}); }
    void TearDown() override { SelectCodePages({437, 1252}); }

    std::string Write(const std::string &Bytes)
    {
        const std::string Path = Dir_.File("users.brv");
        WriteFileBytes(Path, Bytes);
        return Path;
    }

    // The users the real reader loads from Path: their file positions, found by name.
    std::vector<std::string> Loaded(const std::string &Path)
    {
        TBrevandUsers Users;
        TDocumentState Document;
        Document.HasFileName = true;
        const TMessageHook Previous = SetMessageHook([](const std::string &) {});
        Users.LoadFromFile(Path, Document);
        SetMessageHook(Previous);
        std::vector<std::string> Names;
        for (std::int16_t I = 0; I < Users.Count(); ++I)
            Names.emplace_back(Users.Get(I)->Name.View());
        return Names;
    }

    TTempDir Dir_;
};

TEST_F(BaseCheck, FindsWhatTheReaderWouldChangeAndAgreesWithIt)
{
    // ИВАН and Иван (OEM 866) are one name without regard to case once read as ANSI 1251.
    std::string Bytes = RecordBytes("\x88\x82\x80\x8D") + RecordBytes("Olga")
        + RecordBytes("\x88\xA2\xA0\xAD") + RecordBytes("olga") + RecordBytes("Petr");
    Bytes[1 * UserRecordSize + NameAt] = 40; // cut to 36
    Bytes[4 * UserRecordSize + FlagsAt] = static_cast<char>(200); // kept, read as 35
    Bytes[4 * UserRecordSize + AliasAt] = 16; // cut to 15
    const std::string Path = Write(Bytes);

    const TBaseCheck Check = CheckUserBase(Path);
    EXPECT_EQ(Check.Records, 5);
    EXPECT_EQ(Check.TrailingBytes, 0);
    EXPECT_TRUE(Check.NotWritable.empty());
    EXPECT_FALSE(Check.Refused());
    EXPECT_FALSE(Check.Clean());

    ASSERT_EQ(Check.DamagedLengths.size(), 3u);
    const auto Damage = [&](std::size_t I) {
        const TDamagedLength &D = Check.DamagedLengths[I];
        return std::to_string(D.Record) + " " + D.Field + " " + std::to_string(D.Length) + "/"
            + std::to_string(D.Capacity) + (D.CutOnLoad ? " cut" : " kept");
    };
    EXPECT_EQ(Damage(0), "1 Name 40/36 cut");
    EXPECT_EQ(Damage(1), "4 Flags 200/35 kept");
    EXPECT_EQ(Damage(2), "4 Alias 16/15 cut");

    // Record 1's damaged name is read as 36 characters, so olga does not repeat it.
    ASSERT_EQ(Check.Duplicates.size(), 1u);
    EXPECT_EQ(Check.Duplicates[0].Record, 2);
    EXPECT_EQ(Check.Duplicates[0].FirstRecord, 0);
    EXPECT_EQ(Check.Duplicates[0].Name, "\xC8\xE2\xE0\xED"); // Иван in ANSI 1251

    EXPECT_EQ(Check.LoadedUsers(), 4);
    EXPECT_EQ(static_cast<int>(Loaded(Path).size()), Check.LoadedUsers());
}

TEST_F(BaseCheck, FilesTheReaderRefusesAsAWhole)
{
    {
        const std::string Path = Write(RecordBytes("Olga") + "x");
        const TBaseCheck Check = CheckUserBase(Path);
        EXPECT_EQ(Check.Records, 1);
        EXPECT_EQ(Check.TrailingBytes, 1);
        EXPECT_TRUE(Check.Refused());
        EXPECT_EQ(Check.LoadedUsers(), 0);
        EXPECT_TRUE(Loaded(Path).empty());
    }
    {
        // The reader opens a base for writing too; a file without write bits is refused,
        // also when the tests run as root.
        const std::string Path = Write(RecordBytes("Olga"));
        chmod(Path.c_str(), 0444);
        const TBaseCheck Check = CheckUserBase(Path);
        EXPECT_FALSE(Check.NotWritable.empty());
        EXPECT_EQ(Check.LoadedUsers(), 0);
        EXPECT_TRUE(Loaded(Path).empty());
        chmod(Path.c_str(), 0644);
    }
    {
        const std::string Path = Write("");
        const TBaseCheck Check = CheckUserBase(Path);
        EXPECT_TRUE(Check.Clean());
        EXPECT_EQ(Check.Records, 0);
    }
    EXPECT_THROW(CheckUserBase(Dir_.File("missing.brv")), EInOutError);
    EXPECT_THROW(CheckUserBase(Dir_.Path()), EInOutError);
}

TEST_F(BaseCheck, OneUserMoreThanAListHolds)
{
    for (const int Users : {TUsers::MostUsers, TUsers::MostUsers + 1}) {
        std::string Bytes;
        Bytes.reserve(static_cast<std::size_t>(Users) * UserRecordSize);
        for (int I = 0; I < Users; ++I)
            Bytes += RecordBytes("U" + std::to_string(I));
        const std::string Path = Write(Bytes);
        const TBaseCheck Check = CheckUserBase(Path);
        EXPECT_EQ(Check.Records, Users);
        EXPECT_EQ(Check.TooManyRecords, Users > TUsers::MostUsers);
        EXPECT_EQ(static_cast<int>(Loaded(Path).size()), Check.LoadedUsers()) << Users;
    }
}

} // namespace
