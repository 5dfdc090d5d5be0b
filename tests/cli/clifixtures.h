// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

// Small user bases built field by field, as their file bytes.
#include <cstring>
#include <string>
#include <vector>

#include "userbase/dates.h"
#include "userbase/userrecord.h"

// A zeroed record with a name (bytes as in the file) and the fields a test sets after.
inline TUserRecord UserNamed(std::string_view FileName)
{
    TUserRecord Record;
    std::memset(&Record, 0, sizeof Record);
    Record.Name.Assign(FileName);
    return Record;
}

inline std::string BaseBytes(const std::vector<TUserRecord> &Records)
{
    std::string Bytes;
    for (const TUserRecord &Record : Records)
        Bytes.append(reinterpret_cast<const char *>(&Record), sizeof Record);
    return Bytes;
}

inline std::int32_t Stored(int Year, int Month, int Day)
{
    return DateToStored(EncodeDate(Year, Month, Day));
}

// OEM 866 bytes and the UTF-8 of the same Cyrillic text.
inline const std::string OemIvanPetrov = "\x88\xA2\xA0\xAD \x8F\xA5\xE2\xE0\xAE\xA2";
inline const std::string Utf8IvanPetrov = "Иван Петров";

// The options file that makes the program read bases as 866 and hold them as 1251.
inline const std::string CyrillicIni = "[startup]\nOemCodePage=866\nAnsiCodePage=1251\n";
