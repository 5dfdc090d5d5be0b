// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fields/catalogue.h"
#include "userbase/users.h"

class TOutput;

// The users of a base in the grid's order with the grid's columns, for the output formats.

struct TListColumn
{
    std::string Header; // as the user or the options file spelled the field
    const TFieldEntry *Entry = nullptr;
};

// The UTF-8 of each byte of the active ANSI code page, made once for a whole listing.
class TUtf8Table
{
public:
    TUtf8Table();
    // Appends the UTF-8 of the ANSI text.
    void Append(std::string &Out, std::string_view Ansi) const
    {
        for (const char C : Ansi) {
            const TEntry &Entry = Entries_[static_cast<unsigned char>(C)];
            Out.append(Entry.Bytes, Entry.Size);
        }
    }

private:
    struct TEntry
    {
        char Bytes[4];
        std::uint8_t Size;
    };
    std::array<TEntry, 256> Entries_ {};
};

struct TUserListing
{
    const TUsers *Users = nullptr;
    std::vector<std::int16_t> Order; // user-list indexes, in display order
    std::vector<TListColumn> Columns;
    bool NoneForEmpty = false; // the grid's "(none)" for an empty text (text format only)
    bool CsvLf = false; // CSV rows end in LF instead of CR LF
};

void FormatAsText(const TUserListing &Listing, TOutput &Out);
// RFC 4180: a header row, CRLF line ends (LF with CsvLf), quotes only where a field needs them.
void FormatAsCsv(const TUserListing &Listing, TOutput &Out);
// An array of objects, one per user, keys in column order.
void FormatAsJson(const TUserListing &Listing, TOutput &Out);
// The same objects, each on a line of its own and nothing around them.
void FormatAsJsonLines(const TUserListing &Listing, TOutput &Out);

// The cell of one field of one user in UTF-8: the grid's text (a password as asterisks,
// dates in the short date format).
std::string CellText(const TUserRecord &Record, const TFieldEntry &Entry);
// The cell of a text or integer field appended to Out, as CellText gives it.
void AppendCellText(std::string &Out, const TUserRecord &Record, const TFieldEntry &Entry,
                    const TUtf8Table &Utf8);
// A stored date as YYYY-MM-DD appended to Out; nothing when it has no calendar day. False then.
bool AppendIsoDate(std::string &Out, std::int32_t Stored);
// The stored value of a date or integer field.
std::int32_t FieldInteger(const TUserRecord &Record, const TFieldEntry &Entry);
