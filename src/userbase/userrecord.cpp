// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/userrecord.h"

#include "platform/codepages.h"

#include "userbase/dates.h"
#include <bit>
#include <cstddef>

namespace {

void ConvertField(void *Field, std::size_t Capacity, const unsigned char *Table)
{
    auto *Bytes = static_cast<unsigned char *>(Field);
    const std::size_t N = std::min<std::size_t>(Bytes[0], Capacity);
    TranslateBytes(Table, reinterpret_cast<char *>(Bytes + 1), N);
    Bytes[0] = static_cast<unsigned char>(N);
}

// One field of a whole record, read eight bytes at a time over the full capacity whatever the
// length: a loop whose count varies from field to field costs a mispredicted branch or two per
// field, more than the work itself. The last word may reach past the field, never past the
// record; only the field's first N bytes with the high bit set are looked up and written.
// One field of a whole record. A loop whose count follows the length costs a mispredicted
// branch or two per field, more than the work itself, so the full capacity is tested for high
// bits at once, eight bytes a word; the last word may reach past the field, never past the
// record. Only a field with a high bit somewhere (in its text or its slack) goes through the
// bytes, and only its first N bytes with the high bit set are looked up and written.
template<std::size_t Offset, std::size_t C>
void ConvertInRecord(unsigned char *Record, const unsigned char *Table)
{
    constexpr std::size_t Words = (C + 7) / 8;
    static_assert(Offset + 1 + 8 * Words <= UserRecordSize);
    constexpr std::uint64_t HighBits = 0x8080808080808080ull;
    unsigned char *Chars = Record + Offset + 1;
    const std::size_t N = std::min<std::size_t>(Record[Offset], C);
    Record[Offset] = static_cast<unsigned char>(N);
    std::uint64_t Any = 0;
#pragma GCC unroll 16
    for (std::size_t K = 0; K < Words; ++K) {
        std::uint64_t Word;
        std::memcpy(&Word, Chars + 8 * K, sizeof Word);
        Any |= Word;
    }
    if ((Any & HighBits) == 0)
        return;
    for (std::size_t I = 0; I < N; ++I)
        if (Chars[I] & 0x80)
            Chars[I] = Table[Chars[I]];
}

void ConvertRecord(TUserRecord &Record, const unsigned char *Table)
{
    auto *Bytes = reinterpret_cast<unsigned char *>(&Record);
    ConvertInRecord<offsetof(TUserRecord, Name), 36>(Bytes, Table);
    ConvertInRecord<offsetof(TUserRecord, Location), 50>(Bytes, Table);
    ConvertInRecord<offsetof(TUserRecord, Password), 15>(Bytes, Table);
    ConvertInRecord<offsetof(TUserRecord, Comment), 80>(Bytes, Table);
    ConvertInRecord<offsetof(TUserRecord, Organization), 50>(Bytes, Table);
    ConvertInRecord<offsetof(TUserRecord, Alias), 15>(Bytes, Table);
}

} // namespace

void OemToAnsiField(void *Field, std::size_t Capacity)
{
    ConvertField(Field, Capacity, OemToAnsiTable());
}

void AnsiToOemField(void *Field, std::size_t Capacity)
{
    ConvertField(Field, Capacity, AnsiToOemTable());
}

void OemToAnsiRecord(TUserRecord &Record)
{
    ConvertRecord(Record, OemToAnsiTable());
}

void AnsiToOemRecord(TUserRecord &Record)
{
    ConvertRecord(Record, AnsiToOemTable());
}

void OemToAnsiRecords(TUserRecord *Records, std::size_t Count)
{
    const unsigned char *Table = OemToAnsiTable();
    for (std::size_t I = 0; I < Count; ++I)
        ConvertRecord(Records[I], Table);
}

void InitNewUser(TUserRecord &Record)
{
    std::memset(&Record, 0, sizeof Record);
    Record.Lang.Assign("ENGLISH");
    // One reading of the clock, so that both dates are the same day even at midnight.
    const std::int32_t Today = DateToStored(Now());
    Record.LastDate = Today;
    Record.FirstDate = Today;
    Record.BirthDate = DateToStored(EncodeDate(1977, 5, 9));
    Record.More = 1;
    Record.HotKeys = 1;
    Record.Protocol = 7;
    Record.Lines = 24;
    Record.Security = 1;
    Record.Emulation = 0;
}
