// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/qsort.h"

namespace {

// Positions are 16-bit signed throughout, as the grid's row indexes are.
std::int16_t Add16(int A, int B)
{
    return static_cast<std::int16_t>(A + B);
}

} // namespace

void TQSort::Sort(std::int16_t Start, std::int16_t Count)
{
    if (Count <= 1)
        return;
    Start_ = Start;
    auto Compare = [this](std::int16_t I, std::int16_t J) { return DoCompare(I, J); };
    auto Swap = [this](std::int16_t I, std::int16_t J) { DoSwap(I, J); };
    QuickSortSteps(0, Add16(Count, -1), Compare, Swap);
}

std::int16_t TQSort::DoCompare(std::int16_t I, std::int16_t J)
{
    std::int16_t Result = 0;
    if (OnCompare)
        OnCompare(*this, Add16(Start_, I), Add16(Start_, J), Result);
    return Result;
}

void TQSort::DoSwap(std::int16_t I, std::int16_t J)
{
    if (OnSwap)
        OnSwap(*this, Add16(Start_, I), Add16(Start_, J));
}
