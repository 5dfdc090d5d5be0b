// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The list as RFC 4180 CSV, in UTF-8: dates as YYYY-MM-DD (empty without a calendar day).
#include <vector>

#include "cli/output.h"
#include "cli/userlisting.h"

namespace {

// Quotes the field appended to Out from Start on, if it needs them.
void QuoteFrom(std::string &Out, std::size_t Start)
{
    // Needs its own copy, because the field is a view into Out, which is cut back before the
    // quoted form is added.
    std::string Quoted = CsvField(std::string_view(Out).substr(Start));
    Out.resize(Start);
    Out += Quoted;
}

} // namespace

std::string CsvField(std::string_view Field)
{
    if (Field.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(Field);
    std::string Out = "\"";
    for (const char C : Field) {
        // A quote inside the field is doubled: a"b becomes "a""b".
        if (C == '"')
            Out += '"';
        Out += C;
    }
    return Out + '"';
}

// Resolves each column once while writing the header, then walks the records in Listing.Order.
// Sources runs parallel to Listing.Columns, so commas and cells line up with the headers.
void FormatAsCsv(const TUserListing &Listing, TOutput &Out)
{
    const std::string_view LineEnd = Listing.CsvLf ? "\n" : "\r\n";
    const TUtf8Table Utf8;
    TIsoDates Dates;
    std::vector<TCellSource> Sources;
    std::string &Text = Out.Text();
    for (std::size_t C = 0; C < Listing.Columns.size(); ++C) {
        if (C > 0)
            Text += ',';
        const std::size_t Start = Text.size();
        Text += Listing.Columns[C].Header;
        QuoteFrom(Text, Start);
        Sources.push_back(CellSourceOf(*Listing.Columns[C].Entry));
    }
    Text += LineEnd;
    for (const std::int16_t Index : Listing.Order) {
        const TUserRecord &Record = *Listing.Users->Get(Index);
        for (std::size_t C = 0; C < Sources.size(); ++C) {
            if (C > 0)
                Text += ',';
            const TCellSource &Source = Sources[C];
            if (Source.Entry->Kind == fkDate) {
                // The result can be ignored: without a date nothing is appended and the cell stays
                // empty between its commas. Digits and '-' need no quoting.
                Dates.Append(Text, FieldInteger(Record, *Source.Entry));
            } else {
                const std::size_t Start = Text.size();
                if (AppendCellText(Text, Record, Source, Utf8) & TUtf8Table::CsvQuote)
                    QuoteFrom(Text, Start);
            }
        }
        Text += LineEnd;
        // Called only between rows, so no Start position is held across it.
        Out.Spill();
    }
}
