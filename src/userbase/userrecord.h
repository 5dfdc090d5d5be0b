// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

static_assert(std::endian::native == std::endian::little,
              "user records are stored least significant byte first");

// A length-prefixed text of capacity C: one length byte, then C character bytes. The bytes
// after the text (the slack) mean nothing but are carried through every operation; a length
// byte above C, found only in damaged files, counts as C wherever the text is read.
template<std::size_t C> struct TText
{
    static constexpr std::size_t Capacity = C;
    std::uint8_t Length;
    char Chars[C];

    std::size_t Size() const { return std::min<std::size_t>(Length, C); }
    std::string_view View() const { return {Chars, Size()}; }
    // Stores Text cut to the capacity; the slack after it is left as it was.
    void Assign(std::string_view Text)
    {
        const std::size_t N = std::min(Text.size(), C);
        if (N > 0) // an empty view may have no data at all
            std::memcpy(Chars, Text.data(), N);
        Length = static_cast<std::uint8_t>(N);
    }
};

#pragma pack(push, 1)
// The user record of the BBS, exactly as it lies in the user base file.
struct TUserRecord
{
    TText<36> Name;
    TText<50> Location;
    TText<50> Organization;
    TText<50> Address1;
    TText<50> Address2;
    TText<50> Address3;
    TText<80> Comment;
    TText<15> Password;
    TText<15> HPhone;
    TText<15> BPhone;
    TText<8> Lang;
    std::int32_t LastRead;
    std::int32_t NoCalls;
    std::int32_t Uploads;
    std::int32_t Downloads;
    std::int32_t UploadsK;
    std::int32_t DownloadsK;
    std::int32_t TodayK;
    std::int32_t MsgsPosted;
    std::int32_t LastDate; // stored dates (dates.h)
    std::int32_t FirstDate;
    std::int32_t BirthDate;
    std::int32_t TimeUsedToday; // seconds; the dialogs show minutes
    std::int32_t TotalTime;
    std::uint16_t MsgArea;
    std::uint16_t FileArea;
    std::uint8_t TimeCount;
    std::uint8_t More;
    std::uint8_t HotKeys;
    std::uint8_t Protocol;
    std::uint8_t Lines;
    std::uint8_t Reserved1[2];
    std::uint16_t Security;
    std::int8_t Emulation;
    std::uint8_t ReReadLimit;
    std::uint8_t Frames;
    TText<35> Flags;
    TText<15> Alias;
    std::uint8_t Guest;
    std::uint8_t Reserved2[73];
};
#pragma pack(pop)

inline constexpr std::size_t UserRecordSize = 624;

static_assert(sizeof(TUserRecord) == UserRecordSize);
static_assert(offsetof(TUserRecord, Name) == 0);
static_assert(offsetof(TUserRecord, Location) == 37);
static_assert(offsetof(TUserRecord, Organization) == 88);
static_assert(offsetof(TUserRecord, Address1) == 139);
static_assert(offsetof(TUserRecord, Address2) == 190);
static_assert(offsetof(TUserRecord, Address3) == 241);
static_assert(offsetof(TUserRecord, Comment) == 292);
static_assert(offsetof(TUserRecord, Password) == 373);
static_assert(offsetof(TUserRecord, HPhone) == 389);
static_assert(offsetof(TUserRecord, BPhone) == 405);
static_assert(offsetof(TUserRecord, Lang) == 421);
static_assert(offsetof(TUserRecord, LastRead) == 430);
static_assert(offsetof(TUserRecord, NoCalls) == 434);
static_assert(offsetof(TUserRecord, Uploads) == 438);
static_assert(offsetof(TUserRecord, Downloads) == 442);
static_assert(offsetof(TUserRecord, UploadsK) == 446);
static_assert(offsetof(TUserRecord, DownloadsK) == 450);
static_assert(offsetof(TUserRecord, TodayK) == 454);
static_assert(offsetof(TUserRecord, MsgsPosted) == 458);
static_assert(offsetof(TUserRecord, LastDate) == 462);
static_assert(offsetof(TUserRecord, FirstDate) == 466);
static_assert(offsetof(TUserRecord, BirthDate) == 470);
static_assert(offsetof(TUserRecord, TimeUsedToday) == 474);
static_assert(offsetof(TUserRecord, TotalTime) == 478);
static_assert(offsetof(TUserRecord, MsgArea) == 482);
static_assert(offsetof(TUserRecord, FileArea) == 484);
static_assert(offsetof(TUserRecord, TimeCount) == 486);
static_assert(offsetof(TUserRecord, More) == 487);
static_assert(offsetof(TUserRecord, HotKeys) == 488);
static_assert(offsetof(TUserRecord, Protocol) == 489);
static_assert(offsetof(TUserRecord, Lines) == 490);
static_assert(offsetof(TUserRecord, Reserved1) == 491);
static_assert(offsetof(TUserRecord, Security) == 493);
static_assert(offsetof(TUserRecord, Emulation) == 495);
static_assert(offsetof(TUserRecord, ReReadLimit) == 496);
static_assert(offsetof(TUserRecord, Frames) == 497);
static_assert(offsetof(TUserRecord, Flags) == 498);
static_assert(offsetof(TUserRecord, Alias) == 534);
static_assert(offsetof(TUserRecord, Guest) == 550);
static_assert(offsetof(TUserRecord, Reserved2) == 551);

// Converts the N = min(length byte, Capacity) characters of the text field that starts at
// Field (its length byte) in place, and sets the length byte to N. Nothing outside the field
// is read or written; the slack stays.
void OemToAnsiField(void *Field, std::size_t Capacity);
void AnsiToOemField(void *Field, std::size_t Capacity);

// The six fields held OEM in files and ANSI in memory, in the order the reader and writer
// treat them: Name, Location, Password, Comment, Organization, Alias.
void OemToAnsiRecord(TUserRecord &Record);
void AnsiToOemRecord(TUserRecord &Record);
// OemToAnsiRecord of Count records in a row, under one fetch of the conversion table.
void OemToAnsiRecords(TUserRecord *Records, std::size_t Count);

// The defaults of a new user: all bytes zero, Lang "ENGLISH", LastDate and FirstDate today,
// BirthDate 9 May 1977, More and HotKeys on, Protocol 7, Lines 24, Security 1, Emulation 0.
void InitNewUser(TUserRecord &Record);
