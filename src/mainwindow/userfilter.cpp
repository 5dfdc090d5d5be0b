// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/userfilter.h"

#include <algorithm>

#include "platform/ansitext.h"

void TUserFilterText::Clear()
{
    Text_.clear();
    // Starts_ holds one entry more than there are rows: row R runs from Starts_[R] to Starts_[R +
    // 1], and the leading 0 opens the first.
    Starts_.assign(1, 0);
}

void TUserFilterText::Reserve(int Rows)
{
    // About a quarter of each field's capacity is used in a real base.
    Text_.reserve(static_cast<std::size_t>(Rows) * 48);
    Starts_.reserve(static_cast<std::size_t>(Rows) + 1);
}

void TUserFilterText::AddRow(const TUserRecord *Record)
{
    // A null record still gets its entry in Starts_, as an empty row, so that later rows keep
    // their numbers.
    if (Record) {
        const unsigned char *Upper = AnsiUpperTable();
        for (const std::string_view Field :
             {Record->Name.View(), Record->Alias.View(), Record->Location.View(),
              Record->Organization.View()}) {
            for (const char C : Field)
                Text_.push_back(static_cast<char>(Upper[static_cast<unsigned char>(C)]));
            // Ends each field, empty ones too, so that a needle without a zero byte cannot match
            // across two fields or rows.
            Text_.push_back('\0');
        }
    }
    Starts_.push_back(static_cast<std::uint32_t>(Text_.size()));
}

// The text is upper-cased and the search exact, so Needle must come upper-cased by the same table.
std::vector<int> TUserFilterText::Match(std::string_view Needle) const
{
    std::vector<int> Rows;
    const std::string_view All(Text_);
    std::size_t At = All.find(Needle);
    // With Starts_ 0, 7, 7, 12 a match at 7 finds the entry 12 at position 3, hence row 2; the
    // empty row 1 is passed over.
    while (At != std::string_view::npos) {
        // The row that holds the match; the search goes on at the next row.
        const auto Next = std::upper_bound(Starts_.begin(), Starts_.end(), At);
        Rows.push_back(static_cast<int>(Next - Starts_.begin()) - 1);
        if (Next == Starts_.end())
            break;
        At = All.find(Needle, *Next);
    }
    return Rows;
}

std::vector<int> TUserFilterText::Match(std::string_view Needle,
                                        const std::vector<int> &Within) const
{
    std::vector<int> Rows;
    const std::string_view All(Text_);
    for (const int Row : Within) {
        // Keeps Starts_[Row + 1] below within bounds; the rows that match keep the order of
        // Within.
        if (Row < 0 || Row >= this->Rows())
            continue;
        const std::uint32_t Begin = Starts_[static_cast<std::size_t>(Row)];
        if (All.substr(Begin, Starts_[static_cast<std::size_t>(Row) + 1] - Begin).find(Needle)
            != std::string_view::npos)
            Rows.push_back(Row);
    }
    return Rows;
}
