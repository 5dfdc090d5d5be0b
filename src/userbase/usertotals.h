// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>

#include "userbase/users.h"

// The totals over a user base that the Information dialog shows. The sums are signed 32-bit
// and wrap around on overflow, like the counters they add up.
struct TUserTotals
{
    std::int32_t Calls = 0; // NoCalls
    std::int16_t Users = 0;
    std::int32_t MessagesPosted = 0; // MsgsPosted
    std::int32_t Downloads = 0; // files, not kilobytes
    std::int32_t Uploads = 0;
};

TUserTotals SumUserTotals(const TUsers &Users);
