// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "userbase/userrecord.h"

// The fields of a user record as the merge and the diff see them: every member of the record,
// each unnamed byte range (Reserved1, Reserved2) as one field. They cover the 624 bytes in
// file order without a gap, so two records are equal exactly when every field is.

enum class TRecordFieldKind : std::uint8_t {
    Text, // length byte, then the characters
    Signed, // little-endian, 1 or 4 bytes
    Unsigned, // little-endian, 1 or 2 bytes
    Boolean, // one byte, 0 false
    Bytes // carried as read
};

struct TRecordField
{
    const char *Name; // the record member's name: "NoCalls", "TimeUsedToday", "Reserved2"
    std::uint16_t Offset;
    std::uint16_t Size; // the text's length byte included
    TRecordFieldKind Kind;
    int CatalogueId; // its position in the field catalogue, or -1 outside it
};

// The 41 fields in file order.
std::span<const TRecordField> RecordFields();

// The field's bytes in Record.
std::string_view FieldBytes(const TUserRecord &Record, const TRecordField &Field);
// Whether the field holds the same bytes in both records.
bool SameField(const TUserRecord &A, const TUserRecord &B, const TRecordField &Field);

// The name a person reads: the catalogue's ("Calls", "Last date") for a catalogue field, the
// record member's otherwise.
std::string FieldTitle(const TRecordField &Field);
// The value of the field held in Bytes (FieldBytes of a record), in the program's ANSI text:
// a catalogue field as its grid cell (a password as asterisks), another text as it is, a
// number in decimal, a Boolean as 0 or 1, raw bytes in hex ("00 1f ..").
std::string FieldValueString(std::string_view Bytes, const TRecordField &Field);
