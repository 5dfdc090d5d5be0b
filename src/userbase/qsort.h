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
// The steps of that quicksort over the positions L .. R, for a caller that compares and swaps
// without TQSort's events. Compare(I, J) answers negative, 0 or positive; Swap(I, J) exchanges
// two positions. The same steps over comparisons of the same signs give the same order.
template<class TCompare, class TSwap>
void QuickSortSteps(std::int16_t L, std::int16_t R, TCompare &Compare, TSwap &Swap)
{
    // Positions are 16-bit signed throughout, as the grid's row indexes are.
    const auto Add16 = [](int A, int B) { return static_cast<std::int16_t>(A + B); };
    do {
        std::int16_t I = L;
        std::int16_t J = R;
        auto P = static_cast<std::int16_t>(Add16(L, R) / 2);
        do {
            while (Compare(I, P) < 0)
                I = Add16(I, 1);
            while (Compare(P, J) < 0)
                J = Add16(J, -1);
            if (I <= J) {
                Swap(I, J);
                // The pivot is compared where it lies, so follow it when it moves.
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                I = Add16(I, 1);
                J = Add16(J, -1);
            }
        } while (I <= J);
        // Recurse into the smaller part and loop on the larger, to bound the depth.
        if (Add16(J, -L) > Add16(R, -I)) {
            if (I < R)
                QuickSortSteps(I, R, Compare, Swap);
            R = J;
        } else {
            if (L < J)
                QuickSortSteps(L, J, Compare, Swap);
            L = I;
        }
    } while (L < R);
}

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

    std::int16_t Start_ = 0;
};
