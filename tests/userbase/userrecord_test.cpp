// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/userrecord.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/codepages.h"
#include "userbase/dates.h"

namespace {

class UserRecordTest : public ::testing::Test
{
protected:
    // Cyrillic: OEM 866 'А' is 0x80, ANSI 1251 'А' is 0xC0.
    void SetUp() override { SelectCodePages({866, 1251}); }
    void TearDown() override { SelectCodePages({437, 1252}); }
};

// The converted fields: offset of the length byte and capacity.
struct TFieldPlace
{
    std::size_t Offset;
    std::size_t Capacity;
};
// A field takes its length byte and Capacity characters, so the first covers bytes 0 to 36 and the
// second starts at 37. Bytes 139 to 291, between the third and the fourth field, are not
// converted.
constexpr TFieldPlace ConvertedFields[]
    = {{0, 36}, {37, 50}, {88, 50}, {292, 80}, {373, 15}, {534, 15}};

// The length byte itself does not count: for the first field, offsets 1 to 36 give true and 0
// gives false.
bool InConvertedChars(std::size_t Offset)
{
    for (const auto &Field : ConvertedFields)
        if (Offset > Field.Offset && Offset <= Field.Offset + Field.Capacity)
            return true;
    return false;
}

bool IsConvertedLength(std::size_t Offset)
{
    for (const auto &Field : ConvertedFields)
        if (Offset == Field.Offset)
            return true;
    return false;
}

// With length 3, the first three characters change from 0x80.. to 0xC0.. and the two behind them
// stay. A length of 0x28, which is 40, is treated as the capacity 5 and stored as 5. The guard
// byte at index 6 must never change.
TEST_F(UserRecordTest, FieldConversionTouchesOnlyTheTextWithinTheCapacity)
{
    // Each buffer: the field (length byte, 5 character bytes), then a guard byte.
    const struct
    {
        const char *Name;
        std::string In;
        std::string OemToAnsi;
    } Cases[] = {
        {"text and slack", std::string("\x03\x80\x81\x82\x83\x84\x85", 7),
         std::string("\x03\xC0\xC1\xC2\x83\x84\x85", 7)},
        {"full", std::string("\x05\x80\x81\x82\x83\x84\x85", 7),
         std::string("\x05\xC0\xC1\xC2\xC3\xC4\x85", 7)},
        {"length above the capacity", std::string("\x28\x80\x81\x82\x83\x84\x85", 7),
         std::string("\x05\xC0\xC1\xC2\xC3\xC4\x85", 7)},
        {"empty", std::string("\x00\x80\x81\x82\x83\x84\x85", 7),
         std::string("\x00\x80\x81\x82\x83\x84\x85", 7)},
        {"ASCII",
         std::string("\x05"
                     "Ab 1\x00\x80",
                     7),
         std::string("\x05"
                     "Ab 1\x00\x80",
                     7)},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::string Field = Case.In;
        OemToAnsiField(Field.data(), 5);
        EXPECT_EQ(Field, Case.OemToAnsi);

        std::string Back = Case.OemToAnsi;
        AnsiToOemField(Back.data(), 5);
        std::string Expected = Case.In;
        // The way back restores the characters but not an excessive length: once 0x28 has been cut
        // to 5, the original value is gone.
        Expected[0] = Case.OemToAnsi[0];
        EXPECT_EQ(Back, Expected);
    }
}

TEST_F(UserRecordTest, RecordConversionCoversExactlyTheSixFields)
{
    // Every byte 0x80 (OEM 'А'): every length byte is above its capacity, so the six fields are
    // converted whole and the others stay as read.
    const struct
    {
        void (*Convert)(TUserRecord &);
        // As length bytes, 0x80 and 0xC0 are 128 and 192, both above the largest capacity of 80.
        // Each converted field is therefore processed to its end and its length byte set to the
        // capacity.
        unsigned char From, To;
    } Directions[] = {{OemToAnsiRecord, 0x80, 0xC0}, {AnsiToOemRecord, 0xC0, 0x80}};
    for (const auto &Direction : Directions) {
        std::array<unsigned char, UserRecordSize> Bytes;
        Bytes.fill(Direction.From);
        TUserRecord Record;
        std::memcpy(&Record, Bytes.data(), UserRecordSize);
        Direction.Convert(Record);
        std::memcpy(Bytes.data(), &Record, UserRecordSize);
        for (std::size_t I = 0; I < UserRecordSize; ++I) {
            if (IsConvertedLength(I)) {
                // The search cannot fail, since IsConvertedLength has just found this offset in
                // the same table.
                const auto Field
                    = std::find_if(std::begin(ConvertedFields), std::end(ConvertedFields),
                                   [&](const TFieldPlace &F) { return F.Offset == I; });
                EXPECT_EQ(Bytes[I], Field->Capacity) << "length byte at " << I;
            } else {
                // This branch also covers the length bytes of the other text fields, which must
                // keep their excessive value.
                EXPECT_EQ(Bytes[I], InConvertedChars(I) ? Direction.To : Direction.From)
                    << "byte " << I;
            }
        }
    }
}

TEST_F(UserRecordTest, RecordConversionIsTheFieldConversionOfTheSixFields)
{
    // Records with ASCII and OEM characters in texts, slack and other fields, and lengths from
    // 0 to above the capacity: converting a run of whole records must give exactly the bytes of
    // the six field conversions.
    std::uint32_t Random = 12345;
    // The comma first advances the state, wrapping at 32 bits, then returns its upper half, as the
    // low bits of such a generator repeat quickly.
    const auto Next = [&] { return Random = Random * 1103515245u + 12345u, Random >> 16; };
    constexpr int Count = 200;
    std::vector<TUserRecord> Records(Count);
    std::vector<TUserRecord> Expected(Count);
    for (int R = 0; R < Count; ++R) {
        auto *Bytes = reinterpret_cast<unsigned char *>(&Records[R]);
        // A quarter of the records are pure ASCII, a quarter have about 2 percent high bytes and
        // the rest about 30, so runs without anything to convert occur as well as dense ones.
        const int HighPercent = R % 4 == 0 ? 0 : R % 4 == 1 ? 2 : 30;
        for (std::size_t I = 0; I < UserRecordSize; ++I)
            Bytes[I] = static_cast<unsigned char>(Next() % 100 < static_cast<unsigned>(HighPercent)
                                                      ? 0x80 + Next() % 0x80
                                                      : 0x20 + Next() % 0x5F);
        // Written after the random fill, which would otherwise overwrite the lengths. For a
        // capacity of 36 the values run from 0 to 39, so some exceed it.
        for (const TFieldPlace &Field : ConvertedFields)
            Bytes[Field.Offset] = static_cast<unsigned char>(Next() % (Field.Capacity + 4));
        Expected[R] = Records[R];
        for (const TFieldPlace &Field : ConvertedFields)
            OemToAnsiField(reinterpret_cast<unsigned char *>(&Expected[R]) + Field.Offset,
                           Field.Capacity);
    }
    OemToAnsiRecords(Records.data(), Records.size());
    for (int R = 0; R < Count; ++R)
        ASSERT_EQ(std::memcmp(&Records[R], &Expected[R], UserRecordSize), 0) << "record " << R;

    for (int R = 0; R < Count; ++R) {
        // The way back starts from the records just converted, whose lengths no longer exceed the
        // capacities.
        TUserRecord Plain = Records[R];
        for (const TFieldPlace &Field : ConvertedFields)
            AnsiToOemField(reinterpret_cast<unsigned char *>(&Plain) + Field.Offset,
                           Field.Capacity);
        AnsiToOemRecord(Records[R]);
        ASSERT_EQ(std::memcmp(&Records[R], &Plain, UserRecordSize), 0) << "record " << R;
    }
}

TEST_F(UserRecordTest, NewUserDefaults)
{
    TUserRecord Record;
    // InitNewUser must set every byte: one it left out would keep 0xAA and differ from the
    // expected record, which is zero except for the values filled in below.
    std::memset(&Record, 0xAA, sizeof Record);
    const std::int32_t Before = DateToStored(Now());
    InitNewUser(Record);
    const std::int32_t After = DateToStored(Now());

    std::array<unsigned char, UserRecordSize> Bytes;
    std::memcpy(Bytes.data(), &Record, UserRecordSize);
    std::array<unsigned char, UserRecordSize> Expected {};
    // The literal is split because \x07E would be read as one longer escape. The 8 bytes are the
    // length 7 and the letters.
    std::memcpy(&Expected[421],
                "\x07"
                "ENGLISH",
                8);
    // The date is taken from the record and checked against the clock readings on both sides of
    // the call, so midnight passing in between does no harm. Both date fields must then hold the
    // same day.
    const std::int32_t Today = Record.LastDate;
    EXPECT_TRUE(Today == Before || Today == After);
    std::memcpy(&Expected[462], &Today, 4);
    std::memcpy(&Expected[466], &Today, 4);
    // 77 years of 365 days make 28105, the 19 leap days from 1904 to 1976 bring 28124, and 128
    // days lead from 1 January to 9 May 1977.
    const std::int32_t May1977 = 28252; // the days from 1 January 1900 to 9 May 1977
    std::memcpy(&Expected[470], &May1977, 4);
    Expected[487] = 1; // More
    Expected[488] = 1; // HotKeys
    Expected[489] = 7; // Protocol
    Expected[490] = 24; // Lines
    // The high byte at 494 stays zero from the initialisation of Expected.
    Expected[493] = 1; // Security, low byte first
    for (std::size_t I = 0; I < UserRecordSize; ++I)
        EXPECT_EQ(Bytes[I], Expected[I]) << "byte " << I;
}

} // namespace
