// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The grid's sort through TQSort against std::sort with the same comparison, on the largest
// user base the list holds. Prints each TQSort / std::sort ratio measured in this run.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

#include "benchsupport.h"
#include "fields/catalogue.h"
#include "fields/fieldcompare.h"
#include "platform/codepages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"

namespace {

constexpr int UserCount = 16368;

struct TSortField
{
    TFieldId Id;
    const char *Label;
    double Target; // the largest acceptable ratio
};

constexpr TSortField SortFields[] = {
    {fiName, "Name", 3.0},
    {fiCalls, "Calls", 2.0},
    {fiLastDate, "Last date", 2.0},
};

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

void BM_TQSort(benchmark::State &State, TFieldId Id)
{
    TUsers &Users = Fixture().Users;
    const TFieldEntry &Entry = Fixture().Catalogue.Entry(Id);
    for (auto _ : State) {
        State.PauseTiming();
        ResetRowOrder(Users);
        State.ResumeTiming();
        Users.SortByField(Entry.Offset, FieldCompare[Entry.Kind], true);
        benchmark::DoNotOptimize(Users.RowOrder.data());
    }
    State.counters["users"] = Users.Count();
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
        benchmark::RegisterBenchmark(Name("TQSort", Field).c_str(), BM_TQSort, Field.Id)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name("std::sort", Field).c_str(), BM_StdSort, Field.Id)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();

    std::printf("\nTQSort / std::sort over %d users, same comparison:\n", UserCount);
    for (const TSortField &Field : SortFields) {
        const double Ours = Reporter.Mean(Name("TQSort", Field));
        const double Theirs = Reporter.Mean(Name("std::sort", Field));
        if (Ours == 0 || Theirs == 0)
            continue;
        const double Ratio = Ours / Theirs;
        std::printf("  %-10s %5.2f (target %.1f) %s\n", Field.Label, Ratio, Field.Target,
                    Ratio <= Field.Target ? "ok" : "SLOWER THAN TARGET");
    }
    return 0;
}
