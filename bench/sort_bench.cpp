// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The grid's sort through TQSort against std::sort with the same comparison, on the largest
// user base the list holds. SortByField prepares every user's key once for the comparisons it
// knows; the same sort compared in place (through a comparison it does not know) shows what
// that saves, and must give the same order. Prints the ratios measured in this run.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "benchsupport.h"
#include "fields/catalogue.h"
#include "fields/fieldcompare.h"
#include "platform/codepages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"

namespace {

constexpr int UserCount = TUsers::MostUsers;

struct TSortField
{
    TFieldId Id;
    const char *Label;
    double Target; // the largest acceptable ratio
};

constexpr TSortField SortFields[] = {
    {fiName, "Name", 1.5},
    {fiCalls, "Calls", 1.5},
    {fiLastDate, "Last date", 1.5},
};

// The field's comparison behind a function SortByField does not know, so that it compares in
// place, as it did before keys were prepared.
TFieldCompare InPlaceCompare = nullptr;
std::int16_t InPlace(const unsigned char *A, const unsigned char *B)
{
    return InPlaceCompare(A, B);
}

struct TFixture
{
    TBrevandUsers Users;
    TFieldCatalogue Catalogue;

    TFixture()
    {
        SelectCodePages({437, 1252});
        for (auto &Record : MakeSampleUsers(UserCount, 1997))
            Users.Add(Record);
    }
};

TFixture &Fixture()
{
    static TFixture Instance;
    return Instance;
}

void ResetRowOrder(TUsers &Users)
{
    Users.RowOrder.resize(Users.Count());
    std::iota(Users.RowOrder.begin(), Users.RowOrder.end(), std::int16_t(0));
}

void BM_TQSort(benchmark::State &State, TFieldId Id, bool Prepared)
{
    TUsers &Users = Fixture().Users;
    const TFieldEntry &Entry = Fixture().Catalogue.Entry(Id);
    InPlaceCompare = FieldCompare[Entry.Kind];
    for (auto _ : State) {
        State.PauseTiming();
        ResetRowOrder(Users);
        Users.SortMemo.reset(); // every key made anew, as at the first sort after a load
        State.ResumeTiming();
        Users.SortByField(Entry.Offset, Prepared ? FieldCompare[Entry.Kind] : InPlace, true);
        benchmark::DoNotOptimize(Users.RowOrder.data());
    }
    State.counters["users"] = Users.Count();
}

// Prepared keys must leave exactly the order of the comparisons in place, equal keys included.
bool PreparedOrderIsThePlainOne()
{
    TUsers &Users = Fixture().Users;
    for (const TSortField &Field : SortFields) {
        const TFieldEntry &Entry = Fixture().Catalogue.Entry(Field.Id);
        InPlaceCompare = FieldCompare[Entry.Kind];
        for (const bool Ascending : {true, false}) {
            ResetRowOrder(Users);
            Users.SortByField(Entry.Offset, FieldCompare[Entry.Kind], Ascending);
            const std::vector<std::int16_t> Prepared = Users.RowOrder;
            ResetRowOrder(Users);
            Users.SortByField(Entry.Offset, InPlace, Ascending);
            if (Users.RowOrder != Prepared) {
                std::fprintf(stderr, "%s: the prepared sort's order differs\n", Field.Label);
                return false;
            }
        }
    }
    return true;
}

void BM_StdSort(benchmark::State &State, TFieldId Id)
{
    TUsers &Users = Fixture().Users;
    const TFieldEntry &Entry = Fixture().Catalogue.Entry(Id);
    const TFieldCompare Compare = FieldCompare[Entry.Kind];
    const auto KeyOf = [&](std::int16_t Index) {
        return reinterpret_cast<const unsigned char *>(Users.Get(Index)) + Entry.Offset;
    };
    for (auto _ : State) {
        State.PauseTiming();
        ResetRowOrder(Users);
        State.ResumeTiming();
        std::sort(Users.RowOrder.begin(), Users.RowOrder.end(),
                  [&](std::int16_t A, std::int16_t B) { return Compare(KeyOf(A), KeyOf(B)) < 0; });
        benchmark::DoNotOptimize(Users.RowOrder.data());
    }
    State.counters["users"] = Users.Count();
}

std::string Name(const char *Sorter, const TSortField &Field)
{
    return std::string(Sorter) + "/" + Field.Label;
}

} // namespace

int main(int argc, char **argv)
{
    for (const TSortField &Field : SortFields) {
        benchmark::RegisterBenchmark(Name("TQSort", Field).c_str(), BM_TQSort, Field.Id, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name("TQSort in place", Field).c_str(), BM_TQSort, Field.Id,
                                     false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name("std::sort", Field).c_str(), BM_StdSort, Field.Id)
            ->Unit(benchmark::kMillisecond);
    }
    if (!InitializeRounds(argc, argv))
        return 1;
    if (!PreparedOrderIsThePlainOne())
        return 1;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();

    std::printf("\n%d users; prepared keys give the order of the comparisons in place.\n",
                UserCount);
    std::printf("TQSort with prepared keys / std::sort with the field comparison:\n");
    for (const TSortField &Field : SortFields)
        Reporter.PrintRatio(Field.Label, Name("TQSort", Field), Name("std::sort", Field),
                            Field.Target);
    std::printf("TQSort comparing in place / std::sort with the field comparison:\n");
    for (const TSortField &Field : SortFields)
        Reporter.PrintRatio(Field.Label, Name("TQSort in place", Field), Name("std::sort", Field));
    return 0;
}
