// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/usertotals.h"

namespace {

// Unsigned arithmetic keeps the wrap-around defined.
void AddWrapping(std::int32_t &Sum, std::int32_t Value)
{
    // 2147483647 plus 1 becomes -2147483648 here, where a signed addition would be undefined
    // behaviour.
    Sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(Sum)
                                    + static_cast<std::uint32_t>(Value));
}

} // namespace

TUserTotals SumUserTotals(const TUsers &Users)
{
    TUserTotals Totals;
    Totals.Users = Users.Count();
    for (std::int16_t I = 0; I < Totals.Users; ++I) {
        const TUserRecord &User = *Users.Get(I);
        AddWrapping(Totals.Calls, User.NoCalls);
        AddWrapping(Totals.MessagesPosted, User.MsgsPosted);
        AddWrapping(Totals.Downloads, User.Downloads);
        AddWrapping(Totals.Uploads, User.Uploads);
    }
    return Totals;
}
