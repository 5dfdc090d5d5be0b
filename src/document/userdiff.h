// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "userbase/users.h"

// Which record of one list each user of another list continues. Links[I] is the position in
// the first list of the record that user I of the second list comes from, or -1 for a user
// the second list added. No position of the first list appears twice.
using TUserLinks = std::vector<std::int16_t>;

// Links of Other to Base for two lists without handles in common (two files): by name
// without regard to case, then, for a user of Other whose name Base does not have (a rename
// in place), a base record whose name no user of Other has, between the same neighbours
// linked by name, with more than half of its fields alike; the most alike of several.
TUserLinks LinkByName(const TUsers &Base, const TUsers &Other);

// One field that differs; Old and New are the field's bytes (fields/recordfields.h).
struct TFieldChange
{
    int Field = -1; // index into RecordFields
    std::string Old;
    std::string New;
};

enum class TUserChangeKind : std::uint8_t { Added, Removed, Changed };

struct TUserChange
{
    TUserChangeKind Kind = TUserChangeKind::Changed;
    std::string Name; // the user's name in New, or in Old for a removed user (ANSI)
    std::int16_t Old = -1; // position in Old, -1 for an added user
    std::int16_t New = -1; // position in New, -1 for a removed user
    std::vector<TFieldChange> Fields; // the fields that differ; empty for Added and Removed
};

// What differs between Old and New, users linked by Links (of New to Old): the changed and
// added users in New's order, then the removed ones in Old's order. Empty when the two hold
// the same users with the same bytes (their order aside).
std::vector<TUserChange> DiffUsers(const TUsers &Old, const TUsers &New, const TUserLinks &Links);
