// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <functional>

// A quicksort that knows nothing of the data: it works on positions and asks its owner to
// compare and to swap them. The order it leaves equal keys in is part of the grid's behaviour,
// so the steps are exactly those the grid has always shown: the pivot is not copied out but
// followed as it moves, equal keys stop both scans and are swapped, and the loop goes on with
// the larger part after recursing into the smaller one.
class TQSort
{
public:
    // Sets Result negative when the item at I sorts before the item at J, 0 when equal.
    using TCompareProc
        = std::function<void(TQSort &Sender, std::int16_t I, std::int16_t J, std::int16_t &Result)>;
    using TSwapProc = std::function<void(TQSort &Sender, std::int16_t I, std::int16_t J)>;

    TCompareProc OnCompare; // unset: every pair compares equal
    TSwapProc OnSwap; // unset: nothing is swapped

    // Sorts the positions Start .. Start + Count - 1; nothing when Count <= 1.
    void Sort(std::int16_t Start, std::int16_t Count);

private:
    std::int16_t DoCompare(std::int16_t I, std::int16_t J);
    void DoSwap(std::int16_t I, std::int16_t J);
    void QuickSort(std::int16_t L, std::int16_t R);

    std::int16_t Start_ = 0;
};
