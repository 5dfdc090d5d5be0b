// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The list as RFC 4180 CSV, in UTF-8: dates as YYYY-MM-DD (empty without a calendar day).
#include "cli/userlisting.h"

namespace {

// Writes the listing as a header row and then one row per user in the listing's order, each ending
// in CR LF. Headers and texts are quoted only where a character in them would break the row; dates
// need no such check, holding just digits and dashes or nothing.
void AppendField(std::string &Out, std::string_view Field)
{
    if (Field.find_first_of(",\"\r\n") == std::string_view::npos) {
        Out += Field;
        return;
    }
    // Quotes inside are doubled: the text 5" disk, old becomes "5"" disk, old".
    Out += '"';
    for (const char C : Field) {
        if (C == '"')
            Out += '"';
        Out += C;
    }
    Out += '"';
}

} // namespace

std::string FormatAsCsv(const TUserListing &Listing)
{
    std::string Out;
    // A rough guess at the size to save reallocations, not a limit: 10 users in 3 columns reserve
    // 544 bytes.
    Out.reserve(64 + Listing.Order.size() * Listing.Columns.size() * 16);
    for (std::size_t C = 0; C < Listing.Columns.size(); ++C) {
        if (C > 0)
            Out += ',';
        AppendField(Out, Listing.Columns[C].Header);
    }
    Out += "\r\n";
    for (const std::int16_t Index : Listing.Order) {
        const TUserRecord &Record = *Listing.Users->Get(Index);
        for (std::size_t C = 0; C < Listing.Columns.size(); ++C) {
            if (C > 0)
                Out += ',';
            const TFieldEntry &Entry = *Listing.Columns[C].Entry;
            if (Entry.Kind == fkDate)
                Out += IsoDate(FieldInteger(Record, Entry));
            else
                AppendField(Out, CellText(Record, Entry));
        }
        Out += "\r\n";
    }
    return Out;
}
