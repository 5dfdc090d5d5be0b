// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The list as a table for people: columns padded to their widest cell, numbers on the right.
#include <algorithm>
#include <string_view>

#include "cli/output.h"
#include "cli/userlisting.h"

namespace {

// Lays out a listing in two passes, because the width of a column is known only once its last cell
// has been seen. The first pass turns the fields into text, holds all cells in memory and records
// the widest of each column. The second pads the header and the rows to those widths, calling
// Out.Spill after each row.
constexpr std::string_view NoneText = "(none)";
constexpr std::string_view Gap = "  ";

// Every character of an ANSI page takes one column; count them, not their UTF-8 bytes.
std::size_t Columns(std::string_view Utf8)
{
    // Counts the bytes that do not continue a UTF-8 sequence: é is C3 A9, two bytes but one
    // column.
    return static_cast<std::size_t>(std::count_if(Utf8.begin(), Utf8.end(), [](char C) {
        return (static_cast<unsigned char>(C) & 0xC0) != 0x80;
    }));
}

void Pad(std::string &Out, std::string_view Cell, std::size_t Width, bool Right, bool Last)
{
    const std::size_t Fill = Width - std::min(Width, Columns(Cell));
    if (Right)
        Out.append(Fill, ' ');
    Out += Cell;
    // No fill after the last column, so rows do not end in padding.
    if (!Right && !Last)
        Out.append(Fill, ' ');
}

} // namespace

void FormatAsText(const TUserListing &Listing, TOutput &Out)
{
    const std::size_t ColumnCount = Listing.Columns.size();
    std::vector<std::string> Cells;
    Cells.reserve(Listing.Order.size() * ColumnCount);
    std::vector<std::size_t> Widths(ColumnCount);
    for (std::size_t C = 0; C < ColumnCount; ++C)
        Widths[C] = Columns(Listing.Columns[C].Header);
    for (const std::int16_t Index : Listing.Order) {
        const TUserRecord &Record = *Listing.Users->Get(Index);
        for (std::size_t C = 0; C < ColumnCount; ++C) {
            std::string Cell = CellText(Record, *Listing.Columns[C].Entry);
            // Replaced before measuring, so that the width allows for the six columns of (none).
            if (Cell.empty() && Listing.NoneForEmpty)
                Cell = NoneText;
            Widths[C] = std::max(Widths[C], Columns(Cell));
            Cells.push_back(std::move(Cell));
        }
    }

    std::string &Text = Out.Text();
    auto Row = [&](auto CellOf) {
        for (std::size_t C = 0; C < ColumnCount; ++C) {
            if (C > 0)
                Text += Gap;
            Pad(Text, CellOf(C), Widths[C], Listing.Columns[C].Entry->Kind == fkInteger,
                C + 1 == ColumnCount);
        }
        Text += '\n';
        Out.Spill();
    };
    Row([&](std::size_t C) -> std::string_view { return Listing.Columns[C].Header; });
    // Cells holds row after row: with 4 columns, row 2, column 1 is at 2 * 4 + 1 = 9.
    for (std::size_t R = 0; R < Listing.Order.size(); ++R)
        Row([&](std::size_t C) -> std::string_view { return Cells[R * ColumnCount + C]; });
}
