// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "userbase/userrecord.h"

// What the grid's filter looks in: for each row of a fill, in the fill's order, the Name,
// Alias, Location and Organization of its user, upper-cased by the platform's ANSI
// upper-casing, so that a text matches in any letter case the code page knows ("ё" and "Ё"
// under 1251). All rows sit in one buffer, each field ended by a character 0, which no typed
// text holds: one scan of the buffer serves every row, and no match runs across two fields.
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
    // The same, looking only at the rows of Within (rising): every row that holds a text also
    // holds each part of it, so a longer text needs only the matches of a shorter one.
    std::vector<int> Match(std::string_view Needle, const std::vector<int> &Within) const;

private:
    std::string Text_;
    std::vector<std::uint32_t> Starts_ {0}; // row k is Text_[Starts_[k], Starts_[k + 1])
};
