// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <charconv>
#include <cstddef>
#include <cstring>

#include "cli/userlisting.h"
#include "fields/valuetext.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "userbase/dates.h"

TUtf8Table::TUtf8Table()
{
    for (int Byte = 0; Byte < 256; ++Byte) {
        const std::string Utf8 = AnsiToUtf8(std::string(1, static_cast<char>(Byte)));
        TEntry &Entry = Entries_[static_cast<std::size_t>(Byte)];
        Entry.Size = static_cast<std::uint8_t>(std::min<std::size_t>(Utf8.size(), 4));
        std::memcpy(Entry.Bytes, Utf8.data(), Entry.Size);
    }
}

std::string CellText(const TUserRecord &Record, const TFieldEntry &Entry)
{
    return AnsiToUtf8(FieldValueText(Record, Entry));
}

void AppendCellText(std::string &Out, const TUserRecord &Record, const TFieldEntry &Entry,
                    const TUtf8Table &Utf8)
{
    const auto *Field = reinterpret_cast<const unsigned char *>(&Record) + Entry.Offset;
    if (Entry.Kind == fkInteger) {
        char Digits[16];
        const auto End = std::to_chars(Digits, Digits + sizeof Digits, FieldInteger(Record, Entry));
        Out.append(Digits, End.ptr);
        return;
    }
    const std::size_t Capacity = TextFieldCapacity(Entry.Offset);
    if (Entry.Kind != fkText || Capacity == 0) {
        Out += CellText(Record, Entry); // what the catalogue does not hold
        return;
    }
    const std::size_t Length = std::min<std::size_t>(Field[0], Capacity);
    if (Entry.Offset == offsetof(TUserRecord, Password))
        Out.append(Length, '*');
    else
        Utf8.Append(Out, {reinterpret_cast<const char *>(Field + 1), Length});
}

bool AppendIsoDate(std::string &Out, std::int32_t Stored)
{
    if (Stored <= 364)
        return false;
    TDateParts Parts;
    try {
        Parts = DecodeDate(StoredToDate(Stored));
    } catch (const EConvertError &) {
        return false; // a year beyond 9999
    }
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
    std::int32_t Value;
    std::memcpy(&Value, reinterpret_cast<const unsigned char *>(&Record) + Entry.Offset,
                sizeof Value);
    return Value;
}
