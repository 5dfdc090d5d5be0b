// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/qsort.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "userbase/brevandusers.h"

namespace {

// The sort key of these tests: NoCalls, compared as a 32-bit integer.
constexpr std::int32_t KeyOffset = offsetof(TUserRecord, NoCalls);
// Counts the calls of CompareKey across tests, so a test that reads it or sets FailAfter has to
// reset it first.
int Comparisons = 0;
// Compared with the count before it is raised: 3 makes the fourth comparison throw, and -1 is not
// met by a count that starts at 0.
int FailAfter = -1; // fail on this comparison, or never

// The keys arrive as byte addresses inside a record, so they are copied out with memcpy, which
// needs no alignment. The result is -1, 0 or 1 and not a difference, since the difference of two
// 32-bit keys may not fit in 16 bits. The order is ascending here, and the list's SortSign turns
// it round.
std::int16_t CompareKey(const unsigned char *A, const unsigned char *B)
{
    if (Comparisons++ == FailAfter)
        throw std::runtime_error("comparison failed");
    std::int32_t X;
    std::int32_t Y;
    std::memcpy(&X, A, 4);
    std::memcpy(&Y, B, 4);
    return static_cast<std::int16_t>(X < Y ? -1 : X > Y ? 1 : 0);
}

std::int16_t CompareExtreme(const unsigned char *, const unsigned char *)
{
    return -32768;
}

void FillUsers(TUsers &Users, const std::vector<std::int32_t> &Keys)
{
    for (std::size_t I = 0; I < Keys.size(); ++I) {
        auto User = std::make_unique<TUserRecord>();
        // Reversed digits: names that differ early keep the name checks of a full list quick.
        const std::string Digits = std::to_string(I);
        User->Name.Assign(std::string(Digits.rbegin(), Digits.rend()));
        User->NoCalls = Keys[I];
        ASSERT_TRUE(Users.Add(User));
    }
    Users.RowOrder.resize(Keys.size());
    std::iota(Users.RowOrder.begin(), Users.RowOrder.end(), std::int16_t {0});
}

// The result lists user indexes by row: keys 3, 1, 2 give 1, 2, 0 in ascending order, because user
// 1 has the smallest key.
std::vector<std::int16_t> SortedOrder(const std::vector<std::int32_t> &Keys, bool Ascending)
{
    TBrevandUsers Users;
    FillUsers(Users, Keys);
    Users.SortByField(KeyOffset, CompareKey, Ascending);
    return Users.RowOrder;
}

using TOrder = std::vector<std::int16_t>;

TEST(SortByField, OrdersOfTheKnownCases)
{
    // Equal keys come out in the order these exact quicksort steps leave them, which the grid
    // has always shown; b, a, b, a stands for a text key.
    const struct
    {
        const char *Case;
        std::vector<std::int32_t> Keys;
        TOrder Ascending, Descending;
    } Cases[] = {
        {"no users", {}, {}, {}},
        {"one user", {5}, {0}, {0}},
        {"distinct keys", {3, 1, 2}, {1, 2, 0}, {0, 2, 1}},
        {"two equal keys", {7, 7}, {1, 0}, {1, 0}},
        {"three equal keys", {7, 7, 7}, {2, 1, 0}, {2, 1, 0}},
        {"four equal keys", {7, 7, 7, 7}, {2, 3, 0, 1}, {2, 3, 0, 1}},
        {"b, a, b, a", {2, 1, 2, 1}, {3, 1, 0, 2}, {2, 0, 3, 1}},
        {"2, 1, 2, 1, 2", {2, 1, 2, 1, 2}, {3, 1, 4, 0, 2}, {2, 4, 0, 3, 1}},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        EXPECT_EQ(SortedOrder(Case.Keys, true), Case.Ascending);
        EXPECT_EQ(SortedOrder(Case.Keys, false), Case.Descending);
    }
}

TEST(SortByField, NoComparisonForFewerThanTwoUsers)
{
    for (const auto &Keys : {std::vector<std::int32_t> {}, std::vector<std::int32_t> {1}}) {
        Comparisons = 0;
        SortedOrder(Keys, true);
        EXPECT_EQ(Comparisons, 0);
    }
}

TEST(SortByField, LargeBasesSortFully)
{
    const int N = 16368;
    // Sorted, reversed and constant input are classic hard cases for a quicksort. The fourth input
    // is pseudo-random with a fixed start, so each run sees the same keys. Its unsigned arithmetic
    // wraps by definition, and the shift takes the upper half, as the low bits of such a generator
    // repeat quickly. The keys are 0 to 999, so each occurs about 16 times.
    std::vector<std::vector<std::int32_t>> Inputs(4, std::vector<std::int32_t>(N));
    std::uint32_t State = 12345;
    for (int I = 0; I < N; ++I) {
        Inputs[0][I] = I; // sorted
        Inputs[1][I] = N - I; // reversed
        Inputs[2][I] = 42; // all equal
        State = State * 1103515245u + 12345u;
        Inputs[3][I] = static_cast<std::int32_t>(State >> 16) % 1000; // many duplicates
    }
    TBrevandUsers Users;
    FillUsers(Users, Inputs[0]); // once: a full list is slow to build through Add
    for (const auto &Keys : Inputs) {
        for (int I = 0; I < N; ++I)
            Users.Get(static_cast<std::int16_t>(I))->NoCalls = Keys[static_cast<std::size_t>(I)];
        for (const bool Ascending : {true, false}) {
            // Without this reset the descending pass would start from the ascending result and no
            // longer test the input pattern.
            Users.RowOrder.resize(N);
            std::iota(Users.RowOrder.begin(), Users.RowOrder.end(), std::int16_t {0});
            Users.SortByField(KeyOffset, CompareKey, Ascending);
            const TOrder Order = Users.RowOrder;
            // Sorting a copy of the order must give 0 to N - 1. The key check below cannot show
            // this alone: an order that repeats one user and loses another could still have its
            // keys in sequence.
            TOrder Sorted = Order;
            std::sort(Sorted.begin(), Sorted.end());
            TOrder Identity(N);
            std::iota(Identity.begin(), Identity.end(), std::int16_t {0});
            ASSERT_EQ(Sorted, Identity) << "RowOrder stays a permutation";
            for (int K = 1; K < N; ++K) {
                const auto Previous = Keys[static_cast<std::size_t>(Order[K - 1])];
                const auto Current = Keys[static_cast<std::size_t>(Order[K])];
                ASSERT_TRUE(Ascending ? Previous <= Current : Previous >= Current) << K;
            }
        }
    }
}

TEST(SortByField, SetsTheSortStateAndPassesAFailureOn)
{
    TBrevandUsers Users;
    FillUsers(Users, {5, 4, 3, 2, 1});
    Comparisons = 0;
    FailAfter = 3;
    // The fourth comparison throws in the middle of the sort. The added 0x10000 lies above the low
    // 16 bits and must not show up in SortOffset. The sort state is set before the first
    // comparison, so it stays in place after the failure, and the checks further down build on it.
    EXPECT_THROW(Users.SortByField(0x10000 + KeyOffset, CompareKey, false), std::runtime_error);
    // The variable is shared, so leaving it at 3 could make a later sort throw.
    FailAfter = -1;
    EXPECT_EQ(Users.SortOffset, KeyOffset) << "the low 16 bits of the offset";
    EXPECT_EQ(Users.SortSign, -1);
    EXPECT_EQ(Users.SortCompare, &CompareKey);
    TOrder Sorted = Users.RowOrder;
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(Sorted, (TOrder {0, 1, 2, 3, 4})) << "a partly sorted permutation is left";

    // The sign is applied in 16-bit arithmetic: -32768 stays -32768 when negated.
    Users.SortCompare = CompareExtreme;
    std::int16_t Result = 0;
    Users.UsersCompare(0, 1, Result);
    EXPECT_EQ(Result, -32768);

    // Row 1 now shows user 3, so the key address must lie in that user's record, at the offset
    // left by the sort above. Swapping rows 0 and 4 then exchanges only the entries 4 and 0 in
    // RowOrder.
    Users.RowOrder = {4, 3, 2, 1, 0};
    EXPECT_EQ(Users.SortKeyPtr(1),
              reinterpret_cast<const unsigned char *>(Users.Get(3)) + KeyOffset);
    Users.UsersSwap(0, 4);
    EXPECT_EQ(Users.RowOrder, (TOrder {0, 3, 2, 1, 4}));
    EXPECT_EQ(std::int32_t {Users.Get(0)->NoCalls}, 5) << "the list itself is not reordered";
}

TEST(QSort, SortsTheRangeFromStart)
{
    // The items around the range are bait: the nines before it and the 0 after it would move if
    // the sort went past indexes 10 to 13.
    std::vector<int> Items = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 4, 1, 3, 2, 0};
    std::vector<int> Seen;
    TQSort Sorter;
    // The handlers get absolute indexes, not ones relative to the start, and record them so that
    // the bounds can be checked afterwards. The keys are 0 to 9, so their difference fits in 16
    // bits.
    Sorter.OnCompare = [&](TQSort &, std::int16_t I, std::int16_t J, std::int16_t &Result) {
        Seen.push_back(I);
        Seen.push_back(J);
        Result = static_cast<std::int16_t>(Items[static_cast<std::size_t>(I)]
                                           - Items[static_cast<std::size_t>(J)]);
    };
    Sorter.OnSwap = [&](TQSort &, std::int16_t I, std::int16_t J) {
        Seen.push_back(I);
        Seen.push_back(J);
        std::swap(Items[static_cast<std::size_t>(I)], Items[static_cast<std::size_t>(J)]);
    };
    Sorter.Sort(10, 4);
    EXPECT_EQ(Items, (std::vector<int> {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 2, 3, 4, 0}));
    // Must stop the test when nothing was recorded, because the two lines below dereference an
    // iterator that would then be the end.
    ASSERT_FALSE(Seen.empty());
    EXPECT_GE(*std::min_element(Seen.begin(), Seen.end()), 10);
    EXPECT_LE(*std::max_element(Seen.begin(), Seen.end()), 13);

    Seen.clear();
    // The second argument is a count, and below two items there is nothing to compare or swap,
    // even when it is negative.
    Sorter.Sort(10, 1);
    Sorter.Sort(10, 0);
    Sorter.Sort(10, -5);
    EXPECT_TRUE(Seen.empty());
}

TEST(QSort, WithoutHandlersEverythingIsEqualAndNothingMoves)
{
    TQSort Sorter;
    Sorter.Sort(0, 1000); // terminates; nothing to call
    int Swaps = 0;
    Sorter.OnSwap = [&](TQSort &, std::int16_t, std::int16_t) { ++Swaps; };
    // Only the swap handler is set, so the four items still compare as equal. Swaps must occur all
    // the same, which is why equal keys change places in the orders tested above.
    Sorter.Sort(0, 4);
    EXPECT_GT(Swaps, 0) << "equal items stop both scans and are swapped";
}

} // namespace
