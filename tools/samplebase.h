// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "userbase/userrecord.h"

// A deterministic base of fictional users with varied fields (English- and Russian-language
// users, names in the ANSI page's letters, counters, dates, flags), the same for the same
// Count and Seed. Records are ANSI, as in memory; names are unique without regard to case.
std::vector<std::unique_ptr<TUserRecord>> MakeSampleUsers(int Count, std::uint32_t Seed);
