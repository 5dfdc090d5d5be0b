// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fields/catalogue.h"
#include "userbase/users.h"

// The users of a base in the grid's order with the grid's columns, for the output formats.

struct TListColumn
{
    std::string Header; // as the user or the options file spelled the field
    const TFieldEntry *Entry = nullptr;
};

struct TUserListing
{
    const TUsers *Users = nullptr;
    std::vector<std::int16_t> Order; // user-list indexes, in display order
    std::vector<TListColumn> Columns;
    bool NoneForEmpty = false; // the grid's "(none)" for an empty text (text format only)
};

std::string FormatAsText(const TUserListing &Listing);
// RFC 4180: a header row, CRLF line ends, quotes only where a field needs them.
std::string FormatAsCsv(const TUserListing &Listing);
// An array of objects, one per user, keys in column order.
std::string FormatAsJson(const TUserListing &Listing);

// The cell of one field of one user in UTF-8: the grid's text (a password as asterisks,
// dates in the short date format).
std::string CellText(const TUserRecord &Record, const TFieldEntry &Entry);
// A stored date as YYYY-MM-DD; empty when it has no calendar day.
std::string IsoDate(std::int32_t Stored);
// The stored value of a date or integer field.
std::int32_t FieldInteger(const TUserRecord &Record, const TFieldEntry &Entry);
