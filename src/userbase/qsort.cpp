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
    QuickSort(0, Add16(Count, -1));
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

void TQSort::QuickSort(std::int16_t L, std::int16_t R)
{
    do {
        std::int16_t I = L;
        std::int16_t J = R;
        std::int16_t P = static_cast<std::int16_t>(Add16(L, R) / 2);
        do {
            while (DoCompare(I, P) < 0)
                I = Add16(I, 1);
            while (DoCompare(P, J) < 0)
                J = Add16(J, -1);
            if (I <= J) {
                DoSwap(I, J);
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
                QuickSort(I, R);
            R = J;
        } else {
            if (L < J)
                QuickSort(L, J);
            L = I;
        }
    } while (L < R);
}
