// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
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

// The UTF-8 of each byte of the active ANSI code page, made once for a whole listing, with
// what the byte asks of the formats.
class TUtf8Table
{
public:
    enum : std::uint8_t {
        CsvQuote = 1, // , " CR LF: the CSV field goes between quotes
        JsonEscape = 2, // a control character, " or \: the JSON string needs escapes
    };
    TUtf8Table();
    // Appends the UTF-8 of the ANSI text; the flags of its bytes, or-ed.
    // Ansi is a field's text, at most 255 bytes.
    std::uint8_t Append(std::string &Out, std::string_view Ansi) const
    {
        char Utf8[255 * 4];
        char *End = Utf8;
        std::uint8_t Flags = 0;
        for (const char C : Ansi.substr(0, 255)) {
            const TEntry &Entry = Entries_[static_cast<unsigned char>(C)];
            std::memcpy(End, Entry.Bytes, 4); // all four: a fixed-size copy is one move
            End += Entry.Size;
            Flags |= Entry.Flags;
        }
        Out.append(Utf8, static_cast<std::size_t>(End - Utf8));
        return Flags;
    }

private:
    struct TEntry
    {
        char Bytes[4];
        std::uint8_t Size;
        std::uint8_t Flags;
    };
    std::array<TEntry, 256> Entries_ {};
};

// Where a column's cells come from, worked out once for all rows.
struct TCellSource
{
    const TFieldEntry *Entry = nullptr;
    std::size_t Capacity = 0; // of a text field; 0 for a text the catalogue does not hold
    bool Password = false; // shown as asterisks
};
TCellSource CellSourceOf(const TFieldEntry &Entry);

// The ISO texts of the stored dates a listing meets, each worked out once: a base has far
// fewer distinct dates than date cells. Kept by value for the days up to the year 2079.
class TIsoDates
{
public:
    // Appends YYYY-MM-DD; false, and nothing appended, for a date without a calendar day.
    bool Append(std::string &Out, std::int32_t Stored);

private:
    struct TSlot
    {
        std::uint8_t State = 0; // 0 not worked out yet, 1 a date, 2 no calendar day
        char Text[10];
    };
    std::vector<TSlot> Slots_ = std::vector<TSlot>(1 << 16);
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
// Field as one CSV field: between quotes, its quotes doubled, where it holds , " CR or LF.
std::string CsvField(std::string_view Field);
// An array of objects, one per user, keys in column order.
void FormatAsJson(const TUserListing &Listing, TOutput &Out);
// The same objects, each on a line of its own and nothing around them.
void FormatAsJsonLines(const TUserListing &Listing, TOutput &Out);
// Text (UTF-8) as a JSON string, quoted and escaped; bytes that are no UTF-8 as U+FFFD.
void AppendJsonString(std::string &Out, std::string_view Text);

// The cell of one field of one user in UTF-8: the grid's text (a password as asterisks,
// dates in the short date format).
std::string CellText(const TUserRecord &Record, const TFieldEntry &Entry);
// The cell of a text or integer field appended to Out, as CellText gives it; the flags of
// TUtf8Table for what it holds (an integer needs neither quotes nor escapes).
std::uint8_t AppendCellText(std::string &Out, const TUserRecord &Record, const TCellSource &Source,
                            const TUtf8Table &Utf8);
// A stored date as YYYY-MM-DD appended to Out; nothing when it has no calendar day. False then.
bool AppendIsoDate(std::string &Out, std::int32_t Stored);
// The stored value of a date or integer field.
std::int32_t FieldInteger(const TUserRecord &Record, const TFieldEntry &Entry);
