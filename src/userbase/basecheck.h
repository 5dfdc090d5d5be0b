// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "userbase/users.h"

// What the user base file reader (brevandusers.h) would make of a file, found without opening
// it for writing and without changing it: the users it would load, the length bytes it would
// cut or read as their capacity, the duplicate names it would drop, and the reasons it would
// refuse the file as a whole and show an empty base. Record numbers are 0-based file positions.

struct TDamagedLength
{
    int Record = 0;
    const char *Field = ""; // the record field's name: "Name", "Address1", ...
    int Length = 0; // the length byte as stored
    int Capacity = 0;
    bool CutOnLoad = false; // one of the six converted fields, whose length byte the reader cuts
};

struct TDroppedDuplicate
{
    int Record = 0;
    int FirstRecord = 0; // the earlier record of that name, which the reader keeps
    std::string Name; // ANSI, as the reader would hold it
};

struct TBaseCheck
{
    std::int64_t Size = 0;
    int Records = 0; // whole 624-byte records
    int TrailingBytes = 0; // bytes after the last whole record: the reader refuses the file
    std::string NotWritable; // the system's reason when the file cannot be opened for writing
                             // too, as the reader opens it; empty when it can
    std::vector<TDamagedLength> DamagedLengths;
    std::vector<TDroppedDuplicate> Duplicates;
    int DistinctUsers = 0; // records less dropped duplicates
    // More records than a user list holds: the reader refuses such a size before reading,
    // and the check reads none of the records either.
    bool TooManyRecords = false;

    // The reader would show "Error while opening the file" and an empty base.
    bool Refused() const { return TrailingBytes != 0 || !NotWritable.empty() || TooManyRecords; }
    // The users the reader would load: none when it refuses the file.
    int LoadedUsers() const { return Refused() ? 0 : DistinctUsers; }
    bool Clean() const { return !Refused() && DamagedLengths.empty() && Duplicates.empty(); }
};

// Under the active code page pair. EInOutError with the system's message when Path cannot
// be read at all (missing, a directory, no read permission).
TBaseCheck CheckUserBase(const std::string &Path);
