// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/userlisting.h"

#include <cstdio>
#include <cstring>

#include "fields/valuetext.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "userbase/dates.h"

// Turns single fields of a user record into the values the list formats print. Texts come out as
// UTF-8; a date takes two steps, its stored number being read first and then turned into
// YYYY-MM-DD, with an empty string where there is no date to show.
std::string CellText(const TUserRecord &Record, const TFieldEntry &Entry)
{
    return AnsiToUtf8(FieldValueText(Record, Entry));
}

std::string IsoDate(std::int32_t Stored)
{
    if (Stored <= 364)
        return {};
    try {
        const TDateParts Parts = DecodeDate(StoredToDate(Stored));
        char Text[32];
        std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", Parts.Year, Parts.Month, Parts.Day);
        return Text;
    } catch (const EConvertError &) {
        return {}; // a year beyond 9999
    }
}

std::int32_t FieldInteger(const TUserRecord &Record, const TFieldEntry &Entry)
{
    std::int32_t Value;
    // Copied byte by byte because a field may start at any offset in the record, where reading
    // through a cast pointer could be misaligned.
    std::memcpy(&Value, reinterpret_cast<const unsigned char *>(&Record) + Entry.Offset,
                sizeof Value);
    return Value;
}
