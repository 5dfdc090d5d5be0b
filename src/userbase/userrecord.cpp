// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/userrecord.h"

#include "platform/codepages.h"
#include "userbase/dates.h"

namespace {

using TBufferConversion = void (*)(char *Data, std::size_t Size);

void ConvertField(void *Field, std::size_t Capacity, TBufferConversion Convert)
{
    auto *Bytes = static_cast<unsigned char *>(Field);
    const std::size_t N = std::min<std::size_t>(Bytes[0], Capacity);
    Convert(reinterpret_cast<char *>(Bytes + 1), N);
    Bytes[0] = static_cast<unsigned char>(N);
}

template<std::size_t C> void Convert(TText<C> &Text, TBufferConversion Conversion)
{
    ConvertField(&Text, C, Conversion);
}

void ConvertRecord(TUserRecord &Record, TBufferConversion Conversion)
{
    Convert(Record.Name, Conversion);
    Convert(Record.Location, Conversion);
    Convert(Record.Password, Conversion);
    Convert(Record.Comment, Conversion);
    Convert(Record.Organization, Conversion);
    Convert(Record.Alias, Conversion);
}

} // namespace

void OemToAnsiField(void *Field, std::size_t Capacity)
{
    ConvertField(Field, Capacity, OemToAnsiBuffer);
}

void AnsiToOemField(void *Field, std::size_t Capacity)
{
    ConvertField(Field, Capacity, AnsiToOemBuffer);
}

void OemToAnsiRecord(TUserRecord &Record)
{
    ConvertRecord(Record, OemToAnsiBuffer);
}

void AnsiToOemRecord(TUserRecord &Record)
{
    ConvertRecord(Record, AnsiToOemBuffer);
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
