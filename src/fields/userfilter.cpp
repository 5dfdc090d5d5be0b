// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/userfilter.h"

#include <algorithm>
#include <cstdint>

#include "platform/ansitext.h"

// Goes back to zero rows. Starts_ must keep its single 0, because Rows() is its size less one and
// AddRow appends only the end of each row. An empty Firsts_ is the sign that the pair lists are
// not built.
void TUserFilterText::Clear()
{
    Text_.clear();
    Starts_.assign(1, 0);
    Firsts_.clear();
    Rows_.clear();
}

void TUserFilterText::Reserve(int Rows)
{
    // About a quarter of each field's capacity is used in a real base.
    Text_.reserve(static_cast<std::size_t>(Rows) * 48);
    // One entry more than there are rows, since the end of the last row is kept as well.
    Starts_.reserve(static_cast<std::size_t>(Rows) + 1);
}

// Dropping Firsts_ makes the next search of two or more characters rebuild the lists. The size is
// summed first so that the buffer grows once. A name 'Ann' and a location 'Rome' with the other
// fields empty take 11 bytes: seven letters and four terminators.
void TUserFilterText::AddRow(const TUserRecord *Record)
{
    Firsts_.clear();
    if (Record) {
        const std::string_view Fields[] = {Record->Name.View(), Record->Alias.View(),
                                           Record->Location.View(), Record->Organization.View()};
        std::size_t Size = Text_.size();
        for (const std::string_view Field : Fields)
            Size += Field.size() + 1;
        std::size_t At = Text_.size();
        Text_.resize(Size);
        const unsigned char *Upper = AnsiUpperTable();
        char *Out = Text_.data();
        for (const std::string_view Field : Fields) {
            for (const char C : Field)
                Out[At++] = static_cast<char>(Upper[static_cast<unsigned char>(C)]);
            Out[At++] = '\0';
        }
    }
    // Also done for a null Record, which gives an empty row and keeps row numbers in step with the
    // fill.
    Starts_.push_back(static_cast<std::uint32_t>(Text_.size()));
}

namespace {

// 'A' (65) and 'B' (66) give 16706. The casts to unsigned char in the callers keep the key within
// 0 to 65535.
std::size_t PairKey(unsigned char First, unsigned char Second)
{
    return 256 * std::size_t(First) + Second;
}

} // namespace

// Changes mutable members from a const method, so the first searches on one object must not run at
// the same time.
void TUserFilterText::BuildLists() const
{
    // Two passes over the text: count each pair's rows, then place them. A row enters a pair's
    // list once, however often it holds the pair.
    std::vector<std::uint32_t> Counts(Keys + 1, 0);
    std::vector<std::uint16_t> Last(Keys, 0); // 1 + the row last entered; rows fit 16 bits
    const auto EachPair = [&](auto &&Visit) {
        for (std::uint32_t Row = 0; Row + 1 < Starts_.size(); ++Row) {
            // Marks start at 1 so that 0 in Last can mean that no row was entered yet.
            const auto Mark = static_cast<std::uint16_t>(Row + 1);
            const std::uint32_t End = Starts_[Row + 1];
            for (std::uint32_t At = Starts_[Row] + 1; At < End; ++At) {
                const auto First = static_cast<unsigned char>(Text_[At - 1]);
                const auto Second = static_cast<unsigned char>(Text_[At]);
                // A 0 ends a field, so a pair with it would join two fields.
                if (First == 0 || Second == 0)
                    continue;
                const std::size_t Key = PairKey(First, Second);
                if (Last[Key] != Mark) {
                    Last[Key] = Mark;
                    Visit(Key, Row);
                }
            }
        }
    };
    EachPair([&](std::size_t Key, std::uint32_t) { ++Counts[Key + 1]; });
    Firsts_.assign(Keys + 1, 0);
    // Running sums turn counts into list starts: counts of 2, 0 and 3 give starts 0, 2, 2 and 5.
    for (std::size_t Key = 0; Key < Keys; ++Key)
        Firsts_[Key + 1] = Firsts_[Key] + Counts[Key + 1];
    Rows_.assign(Firsts_[Keys], 0);
    std::vector<std::uint32_t> Next(Firsts_.begin(), Firsts_.end() - 1);
    // Without this reset a pair held by just one row would find its mark already set, and the
    // second pass would leave that row out.
    std::fill(Last.begin(), Last.end(), 0);
    // Rows are visited in rising order, so each list is rising too, and so is what Verify makes of
    // it.
    EachPair([&](std::size_t Key, std::uint32_t Row) { Rows_[Next[Key]++] = Row; });
}

std::pair<const std::uint32_t *, const std::uint32_t *>
TUserFilterText::Listed(std::size_t Key) const
{
    return {Rows_.data() + Firsts_[Key], Rows_.data() + Firsts_[Key + 1]};
}

// Holding one pair of the needle does not prove that a row holds all of it, so each candidate's
// text is searched. A candidate beyond the current rows is skipped, and the order of the
// candidates is kept.
template<class It>
std::vector<int> TUserFilterText::Verify(std::string_view Needle, It Begin, It End) const
{
    std::vector<int> Rows;
    const std::string_view All(Text_);
    for (It Candidate = Begin; Candidate != End; ++Candidate) {
        const auto Row = static_cast<std::size_t>(*Candidate);
        if (Row + 1 >= Starts_.size())
            continue;
        if (All.substr(Starts_[Row], Starts_[Row + 1] - Starts_[Row]).find(Needle)
            != std::string_view::npos)
            Rows.push_back(static_cast<int>(Row));
    }
    return Rows;
}

// A pair that occurs nowhere has an empty list, which ends the search at once. The pointers lead
// into Rows_ and hold only until the lists are built again.
std::pair<const std::uint32_t *, const std::uint32_t *>
TUserFilterText::Rarest(std::string_view Needle) const
{
    if (Firsts_.empty())
        BuildLists();
    // Every row that holds the needle is listed under each of its pairs.
    auto Best = Listed(
        PairKey(static_cast<unsigned char>(Needle[0]), static_cast<unsigned char>(Needle[1])));
    for (std::size_t I = 2; I < Needle.size(); ++I) {
        const auto List = Listed(PairKey(static_cast<unsigned char>(Needle[I - 1]),
                                         static_cast<unsigned char>(Needle[I])));
        if (List.second - List.first < Best.second - Best.first)
            Best = List;
    }
    return Best;
}

std::vector<int> TUserFilterText::Scan(char C) const
{
    // One character: a pass of memchr over the whole text, which is quick where it is rare
    // and cheap beside the many rows it shows where it is common.
    std::vector<int> Rows;
    const std::string_view All(Text_);
    std::size_t At = All.find(C);
    while (At != std::string_view::npos) {
        // The first start beyond At belongs to the following row. With starts 0, 11, 11 and 20, a
        // hit at 12 finds 20 and gives row 2, passing over the empty row 1. The search then goes
        // on at that start, so a row is entered once.
        const auto Next = std::upper_bound(Starts_.begin(), Starts_.end(), At);
        Rows.push_back(static_cast<int>(Next - Starts_.begin()) - 1);
        if (Next == Starts_.end())
            break;
        At = All.find(C, *Next);
    }
    return Rows;
}

std::vector<int> TUserFilterText::Match(std::string_view Needle) const
{
    if (Needle.empty() || Needle.find('\0') != std::string_view::npos)
        return {};
    if (Needle.size() == 1)
        return Scan(Needle[0]);
    const auto Best = Rarest(Needle);
    return Verify(Needle, Best.first, Best.second);
}

std::vector<int> TUserFilterText::Match(std::string_view Needle,
                                        const std::vector<int> &Within) const
{
    if (Needle.empty() || Needle.find('\0') != std::string_view::npos)
        return {};
    if (Needle.size() > 1) {
        const auto Best = Rarest(Needle);
        // Whichever is shorter is checked, the pair's list or Within; both contain every row that
        // can match.
        if (Best.second - Best.first < static_cast<std::ptrdiff_t>(Within.size()))
            return Verify(Needle, Best.first, Best.second);
    }
    return Verify(Needle, Within.begin(), Within.end());
}
