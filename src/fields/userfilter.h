// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "userbase/userrecord.h"

// What the grid's filter looks in: for each row of a fill, in the fill's order, the Name,
// Alias, Location and Organization of its user, upper-cased by the platform's ANSI
// upper-casing, so that a text matches in any letter case the code page knows ("ё" and "Ё"
// under 1251). All rows sit in one buffer, each field ended by a character 0, which no typed
// text holds, so no match runs across two fields. For each pair of adjacent characters the
// rows that hold it are listed, built at the first search of two characters or more: such a
// search looks only at the rows of the needle's rarest pair, so a keystroke costs about what
// the rows it may show cost, not a pass over every user.
class TUserFilterText
{
public:
    void Clear();
    void Reserve(int Rows);
    // The next row; nullptr for a row without a user (it never matches).
    void AddRow(const TUserRecord *Record);
    int Rows() const { return static_cast<int>(Starts_.size()) - 1; }

    // The rows whose text holds Needle (upper-cased ANSI, not empty), rising.
    std::vector<int> Match(std::string_view Needle) const;
    // The same, where Within (rising) holds every row that can match: every row that holds a
    // text also holds each part of it, so a longer text needs only the matches of a shorter one.
    std::vector<int> Match(std::string_view Needle, const std::vector<int> &Within) const;

private:
    // A pair of characters is the key 256 * first + second.
    static constexpr std::size_t Keys = std::size_t {256} * 256;
    void BuildLists() const;
    // The rows that hold the character C.
    std::vector<int> Scan(char C) const;
    // The shortest list among the needle's pairs (Needle at least two characters).
    std::pair<const std::uint32_t *, const std::uint32_t *> Rarest(std::string_view Needle) const;
    // The rows listed for Key.
    std::pair<const std::uint32_t *, const std::uint32_t *> Listed(std::size_t Key) const;
    // The rows of Candidates whose text holds Needle.
    template<class It> std::vector<int> Verify(std::string_view Needle, It Begin, It End) const;

    std::string Text_;
    std::vector<std::uint32_t> Starts_ {0}; // row k is Text_[Starts_[k], Starts_[k + 1])
    // The lists, one after another: key k's rows are Rows_[Firsts_[k], Firsts_[k + 1]).
    mutable std::vector<std::uint32_t> Firsts_;
    mutable std::vector<std::uint32_t> Rows_;
};
