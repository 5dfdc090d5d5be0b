// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// A keystroke in the filter with conditions, on the largest user base the list holds: the
// query parsed and matched against every user, found by handle as the grid's rows give them.
// Against the same users, a keystroke of plain text through the filter's index and a bare
// pass over the records that reads one field each. The goal is under 10 ms a keystroke.
#include <cstdio>
#include <string>
#include <vector>

#include "benchsupport.h"
#include "fields/userfilter.h"
#include "fields/userquery.h"
#include "platform/ansitext.h"
#include "platform/codepages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"

namespace {

constexpr int UserCount = TUsers::MostUsers;
constexpr double GoalMs = 10;

struct TQueryCase
{
    const char *Label;
    const char *Text;
};

constexpr TQueryCase Queries[] = {
    {"calls<3", "calls<3"},
    {"calls<3 \"last date\"<2019-01-01", "calls<3 \"last date\"<2019-01-01"},
    {"location:berlin", "location:berlin"},
    {"name<m (alphabetical)", "name<m"},
    {"ivan OR security=10 NOT guest=yes", "ivan OR security=10 NOT guest=yes"},
};

struct TFixture
{
    TBrevandUsers Users;
    std::vector<TUserHandle> Rows;
    TUserFilterText Index;

    TFixture()
    {
        SelectCodePages({437, 1252});
        for (auto &Record : MakeSampleUsers(UserCount, 1997))
            Users.Add(Record);
        for (std::int16_t I = 0; I < Users.Count(); ++I) {
            Rows.push_back(Users.HandleOf(I));
            Index.AddRow(Users.Get(I));
        }
        (void)Index.Match("AN"); // the index's lists, built once at the first search
    }
};

TFixture &Fixture()
{
    static TFixture Instance;
    return Instance;
}

void BM_Query(benchmark::State &State, const char *Text)
{
    const TFixture &F = Fixture();
    std::size_t Shown = 0;
    for (auto _ : State) {
        const TUserQuery Query = TUserQuery::Parse(Text);
        std::vector<int> Rows;
        for (std::size_t Row = 0; Row < F.Rows.size(); ++Row)
            if (const TUserRecord *User = F.Users.Find(F.Rows[Row]); User && Query.Matches(*User))
                Rows.push_back(static_cast<int>(Row));
        Shown = Rows.size();
        benchmark::DoNotOptimize(Rows.data());
    }
    State.counters["shown"] = static_cast<double>(Shown);
}

void BM_PlainText(benchmark::State &State)
{
    const TFixture &F = Fixture();
    for (auto _ : State) {
        std::vector<int> Rows = F.Index.Match(AnsiUpperCase("an"));
        benchmark::DoNotOptimize(Rows.data());
    }
}

void BM_OnePass(benchmark::State &State)
{
    const TFixture &F = Fixture();
    for (auto _ : State) {
        std::vector<int> Rows;
        for (std::size_t Row = 0; Row < F.Rows.size(); ++Row)
            if (const TUserRecord *User = F.Users.Find(F.Rows[Row]); User && User->NoCalls < 3)
                Rows.push_back(static_cast<int>(Row));
        benchmark::DoNotOptimize(Rows.data());
    }
}

std::string Name(const TQueryCase &Case)
{
    return std::string("query/") + Case.Label;
}

} // namespace

int main(int argc, char **argv)
{
    for (const TQueryCase &Case : Queries)
        benchmark::RegisterBenchmark(Name(Case).c_str(), BM_Query, Case.Text)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("plain text 'an'", BM_PlainText)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("one pass, calls<3 by hand", BM_OnePass)
        ->Unit(benchmark::kMicrosecond);
    if (!InitializeRounds(argc, argv))
        return 1;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();

    std::printf("\n%d users; a keystroke parses the query and matches every user.\n", UserCount);
    for (const TQueryCase &Case : Queries) {
        const double Ms = Reporter.Median(Name(Case)) / 1000;
        std::printf("%-52s %6.2f ms  (goal %g ms: %s)\n", Case.Label, Ms, GoalMs,
                    Ms < GoalMs ? "met" : "MISSED");
    }
    std::printf("The query / a pass over the records written by hand:\n");
    for (const TQueryCase &Case : Queries)
        Reporter.PrintRatio(Case.Label, Name(Case), "one pass, calls<3 by hand");
    std::printf("The query / a keystroke of plain text through the filter's index:\n");
    for (const TQueryCase &Case : Queries)
        Reporter.PrintRatio(Case.Label, Name(Case), "plain text 'an'");
    return 0;
}
