// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "cli/userlisting.h"
#include "fields/valuetext.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "userbase/dates.h"

// Turns stored record fields into UTF-8 output text by means of a table that holds, for each ANSI
// byte, its UTF-8 form and flags for CSV quoting and JSON escaping. A caller resolves a column
// once with CellSourceOf and then calls AppendCellText per record; the returned flags say whether
// the cell just appended still needs quoting or escaping. Dates go through TIsoDates instead,
// which remembers results by stored value and leaves the decoding to AppendIsoDate.
TUtf8Table::TUtf8Table()
{
    for (int Byte = 0; Byte < 256; ++Byte) {
        const std::string Utf8 = AnsiToUtf8(std::string(1, static_cast<char>(Byte)));
        TEntry &Entry = Entries_[static_cast<std::size_t>(Byte)];
        // UTF-8 takes at most 4 bytes for one character; the same limit bounds the copy below.
        Entry.Size = static_cast<std::uint8_t>(std::min<std::size_t>(Utf8.size(), 4));
        std::memcpy(Entry.Bytes, Utf8.data(), Entry.Size);
        // These are the four characters CsvField looks for. The two sets must agree, or a cell
        // that needs quotes would go out bare.
        const bool Quote = Byte == ',' || Byte == '"' || Byte == '\r' || Byte == '\n';
        const bool Escape = Byte < 0x20 || Byte == '"' || Byte == '\\';
        Entry.Flags = static_cast<std::uint8_t>((Quote ? CsvQuote : 0) | (Escape ? JsonEscape : 0));
    }
}

std::string CellText(const TUserRecord &Record, const TFieldEntry &Entry)
{
    return AnsiToUtf8(FieldValueText(Record, Entry));
}

TCellSource CellSourceOf(const TFieldEntry &Entry)
{
    TCellSource Source;
    Source.Entry = &Entry;
    if (Entry.Kind == fkText) {
        Source.Capacity = TextFieldCapacity(Entry.Offset);
        // Recognised by offset once per column, so that AppendCellText can mask the field for each
        // record.
        Source.Password = Entry.Offset == offsetof(TUserRecord, Password);
    }
    return Source;
}

std::uint8_t AppendCellText(std::string &Out, const TUserRecord &Record, const TCellSource &Source,
                            const TUtf8Table &Utf8)
{
    const TFieldEntry &Entry = *Source.Entry;
    const auto *Field = reinterpret_cast<const unsigned char *>(&Record) + Entry.Offset;
    if (Entry.Kind == fkInteger) {
        // The longest 32-bit value, -2147483648, has 11 characters, so the conversion cannot run
        // out of room.
        char Digits[16];
        const auto End = std::to_chars(Digits, Digits + sizeof Digits, FieldInteger(Record, Entry));
        Out.append(Digits, End.ptr);
        return 0;
    }
    if (Source.Capacity == 0) {
        // What the catalogue does not hold as a text: the general path, flags for all.
        Out += CellText(Record, Entry);
        // Flags set without need cost only a scan: CsvField returns a text with nothing to quote
        // unchanged.
        return TUtf8Table::CsvQuote | TUtf8Table::JsonEscape;
    }
    // The first byte is the length and the text follows it. A length byte of 200 in a field of
    // capacity 30 gives 30, so the read stays inside the field.
    const std::size_t Length = std::min<std::size_t>(Field[0], Source.Capacity);
    if (Source.Password) {
        Out.append(Length, '*');
        return 0;
    }
    return Utf8.Append(Out, {reinterpret_cast<const char *>(Field + 1), Length});
}

bool TIsoDates::Append(std::string &Out, std::int32_t Stored)
{
    // Values without a slot are decoded anew on each call.
    if (Stored < 0 || static_cast<std::size_t>(Stored) >= Slots_.size())
        return AppendIsoDate(Out, Stored);
    TSlot &Slot = Slots_[static_cast<std::size_t>(Stored)];
    // State 0 is not decoded yet, 1 has its text in the slot, 2 has no date. Failures are
    // remembered too.
    if (Slot.State == 0) {
        std::string Text;
        Slot.State = AppendIsoDate(Text, Stored) ? 1 : 2;
        if (Slot.State == 1)
            std::memcpy(Slot.Text, Text.data(), sizeof Slot.Text);
    }
    if (Slot.State == 2)
        return false;
    Out.append(Slot.Text, sizeof Slot.Text);
    return true;
}

bool AppendIsoDate(std::string &Out, std::int32_t Stored)
{
    // 365 is the first value decoded. Wherever the result is false, Out is unchanged.
    if (Stored <= 364)
        return false;
    TDateParts Parts;
    try {
        Parts = DecodeDate(StoredToDate(Stored));
    } catch (const EConvertError &) {
        return false;
    }
    if (Parts.Year < 0 || Parts.Year > 9999) {
        char Wide[32]; // a damaged value decodes to a year of seven digits
        // Seven digits of year make 13 characters, well within the buffer.
        const int Length = std::snprintf(Wide, sizeof Wide, "%04d-%02d-%02d", Parts.Year,
                                         Parts.Month, Parts.Day);
        Out.append(Wide, static_cast<std::size_t>(Length));
        return true;
    }
    // Year 2024 splits into 2, 0, 2 and 4. The array has no terminating zero, so its size is
    // exactly the ten characters to append.
    const char Text[] = {static_cast<char>('0' + Parts.Year / 1000),
                         static_cast<char>('0' + Parts.Year / 100 % 10),
                         static_cast<char>('0' + Parts.Year / 10 % 10),
                         static_cast<char>('0' + Parts.Year % 10),
                         '-',
                         static_cast<char>('0' + Parts.Month / 10),
                         static_cast<char>('0' + Parts.Month % 10),
                         '-',
                         static_cast<char>('0' + Parts.Day / 10),
                         static_cast<char>('0' + Parts.Day % 10)};
    Out.append(Text, sizeof Text);
    return true;
}

std::int32_t FieldInteger(const TUserRecord &Record, const TFieldEntry &Entry)
{
    // Copying the bytes works at any offset, where a cast pointer could be misaligned.
    std::int32_t Value;
    std::memcpy(&Value, reinterpret_cast<const unsigned char *>(&Record) + Entry.Offset,
                sizeof Value);
    return Value;
}
