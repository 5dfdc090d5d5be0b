// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The grid fill of the largest user base against computing the same cell texts into a plain
// vector, the painting of one screenful of rows with 16,368 users against 100 users, and one
// keystroke in the filter over 16,368 users against a fill of only the users it shows. The
// view is a real one on Qt's offscreen platform. Prints the ratios measured in this run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

#include "fields/catalogue.h"
#include "fields/fieldcompare.h"
#include "fields/options.h"
#include "fields/valuetext.h"
#include "gui/ansiqt.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/usergrid.h"
#include "platform/ansitext.h"
#include "platform/codepages.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "platform/programdir.h"
#include "samplebase.h"

namespace {

constexpr int LargeCount = TUsers::MostUsers;
constexpr int SmallCount = 100;

// Sorted by Name, four columns of all three kinds.
constexpr const char *OptionsText = "[Sorting]\nSorting By=1\nSort Direction=1\nCount=4\n"
                                    "Field1=Name\nField2=Location\nField3=Calls\n"
                                    "Field4=Last date\n[startup]\nFormWidth=640\n"
                                    "FormHeight=480\n";

void WriteBase(const std::string &Path, int Count)
{
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    for (auto &Record : MakeSampleUsers(Count, 1997)) {
        AnsiToOemRecord(*Record);
        Out.write(reinterpret_cast<const char *>(Record.get()), sizeof(TUserRecord));
    }
}

struct TFixture
{
    std::string Dir;
    std::unique_ptr<TMainForm> Main;

    TFixture()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "nurvel-bench-XXXXXX");
        Dir = mkdtemp(Pattern.data());
        SetProgramDirForTesting(Dir, "nurvel");
        SelectCodePages({437, 1252});
        SetShortDateFormat("m/d/yy");
        SetMessageHook([](const std::string &Text) { std::fprintf(stderr, "%s\n", Text.c_str()); });
        std::ofstream(Dir + "/nurvel.ini") << OptionsText;
        WriteBase(Dir + "/users.brv", LargeCount);
        WriteBase(Dir + "/small.brv", SmallCount);
        Main = std::make_unique<TMainForm>();
        Main->show();
        QApplication::processEvents();
    }

    ~TFixture()
    {
        Main.reset();
        std::filesystem::remove_all(Dir);
    }

    QLineEdit *Filter() const { return Main->findChild<QLineEdit *>(QStringLiteral("FilterEdit")); }

    void Load(const char *Name)
    {
        Filter()->clear();
        Main->Document.HasFileName = true;
        Main->Users.LoadFromFile(Dir + "/" + std::string(Name), Main->Document);
        Main->FillGrid();
        Main->SelectRow(1);
        QApplication::processEvents();
    }
};

// Made at the first benchmark, gone before the application object.
std::unique_ptr<TFixture> TheFixture;

TFixture &Fixture()
{
    if (!TheFixture)
        TheFixture = std::make_unique<TFixture>();
    return *TheFixture;
}

void BM_FillGrid(benchmark::State &State)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    for (auto _ : State)
        F.Main->FillGrid();
    State.counters["rows"] = F.Main->RowCount();
}

// The same work without a view: the row order, the sort and every cell text.
void BM_CellTextsIntoVector(benchmark::State &State)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    TUsers &Users = F.Main->Users;
    const TFieldEntry &Sort = FieldCatalogue.Entry(fiName);
    std::vector<std::string> Cells;
    for (auto _ : State) {
        Users.RowOrder.resize(static_cast<std::size_t>(Users.Count()));
        std::iota(Users.RowOrder.begin(), Users.RowOrder.end(), std::int16_t(0));
        Users.SortByField(Sort.Offset, FieldCompareFor(Sort), true);
        Cells.clear();
        Cells.reserve(Users.RowOrder.size() * Options.DisplayFields.size());
        for (std::int16_t Index : Users.RowOrder) {
            const TUserRecord &Record = *Users.Get(Index);
            for (const TDisplayField &Field : Options.DisplayFields) {
                std::string Text = FieldValueText(Record, *Field.Entry);
                Cells.push_back(Text.empty() && Options.ExchangeEmptyWithNone ? "(none)"
                                                                              : std::move(Text));
            }
        }
        benchmark::DoNotOptimize(Cells.data());
        Users.RowOrder.clear();
    }
}

void Paint(benchmark::State &State, const char *Base)
{
    TFixture &F = Fixture();
    F.Load(Base);
    QWidget *Viewport = F.Main->Grid()->viewport();
    QImage Image(Viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        Viewport->render(&Image);
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.counters["rows"] = F.Main->RowCount();
}

void BM_PaintScreenful_16368(benchmark::State &State)
{
    Paint(State, "users.brv");
}

void BM_PaintScreenful_100(benchmark::State &State)
{
    Paint(State, "small.brv");
}

// A keystroke in the filter: the text goes from Before to After.
struct TFilterCase
{
    std::string Name;
    QString Before;
    QString After;
    bool AfterFill = false; // the keystroke comes first after a fill: its search lists are made
    std::string MatchingBase; // the users After shows, in list order
};

bool Matches(const TUserRecord &User, const std::string &Needle)
{
    for (const std::string_view Field :
         {User.Name.View(), User.Alias.View(), User.Location.View(), User.Organization.View()})
        if (AnsiUpperCase(Field).find(Needle) != std::string::npos)
            return true;
    return false;
}

// Made from a user in the middle of the base: its whole name typed letter by letter (few users
// match), a letter taken back (every row may match again), and the first letter (many match),
// also as the first keystroke after a fill.
std::vector<TFilterCase> FilterCases()
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    const std::string Name(F.Main->Users.Get(F.Main->Users.Count() / 2)->Name.View());
    const std::string Last = Name.substr(0, Name.size() - 1);
    std::vector<TFilterCase> Cases {
        {"narrowing", AnsiToQString(Last), AnsiToQString(Name), false, {}},
        {"widening", AnsiToQString(Name + "q"), AnsiToQString(Name), false, {}},
        {"first_letter", QString(), AnsiToQString(Name.substr(0, 1)), false, {}},
        {"first_after_fill", QString(), AnsiToQString(Name.substr(0, 1)), true, {}},
    };
    for (TFilterCase &Case : Cases) {
        Case.MatchingBase = "match_" + Case.Name + ".brv";
        const std::string Needle = AnsiUpperCase(QStringToAnsi(Case.After));
        std::ofstream Out(F.Dir + "/" + Case.MatchingBase, std::ios::binary | std::ios::trunc);
        for (std::int16_t I = 0; I < F.Main->Users.Count(); ++I) {
            TUserRecord Record = *F.Main->Users.Get(I);
            if (!Matches(Record, Needle))
                continue;
            AnsiToOemRecord(Record);
            Out.write(reinterpret_cast<const char *>(&Record), sizeof Record);
        }
    }
    return Cases;
}

void BM_Refilter(benchmark::State &State, const TFilterCase &Case)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    QLineEdit *Filter = F.Filter();
    for (auto _ : State) {
        State.PauseTiming();
        Filter->setText(Case.Before);
        if (Case.AfterFill)
            F.Main->FillGrid();
        State.ResumeTiming();
        Filter->setText(Case.After);
    }
    State.counters["rows"] = F.Main->ShownUsers();
    Filter->clear();
}

void BM_FillMatching(benchmark::State &State, const TFilterCase &Case)
{
    TFixture &F = Fixture();
    F.Load(Case.MatchingBase.c_str());
    for (auto _ : State)
        F.Main->FillGrid();
    State.counters["rows"] = F.Main->ShownUsers();
}

BENCHMARK(BM_FillGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CellTextsIntoVector)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintScreenful_16368)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintScreenful_100)->Unit(benchmark::kMicrosecond);

class TRatioReporter final : public benchmark::ConsoleReporter
{
public:
    TRatioReporter()
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular)
    { }

    std::map<std::string, double> Times; // microseconds per iteration

    void ReportRuns(const std::vector<Run> &Runs) override
    {
        for (const Run &R : Runs)
            if (R.run_type == Run::RT_Iteration)
                Times[R.benchmark_name()] = R.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(Runs);
    }
};

void PrintRatio(const TRatioReporter &Reporter, const char *Label, const char *A, const char *B,
                const char *Target)
{
    const auto First = Reporter.Times.find(A);
    const auto Second = Reporter.Times.find(B);
    if (First == Reporter.Times.end() || Second == Reporter.Times.end() || Second->second <= 0)
        return;
    std::printf("%-44s %6.2f   (target %s)\n", Label, First->second / Second->second, Target);
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::vector<TFilterCase> Cases = FilterCases();
    for (const TFilterCase &Case : Cases) {
        benchmark::RegisterBenchmark(("BM_Refilter_" + Case.Name).c_str(), BM_Refilter, Case)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_FillMatching_" + Case.Name).c_str(), BM_FillMatching,
                                     Case)
            ->Unit(benchmark::kMicrosecond);
    }
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    TheFixture.reset();
    std::printf("\n");
    PrintRatio(Reporter, "FillGrid / cell texts into a vector", "BM_FillGrid",
               "BM_CellTextsIntoVector", "<= 2");
    PrintRatio(Reporter, "screenful, 16,368 users / 100 users", "BM_PaintScreenful_16368",
               "BM_PaintScreenful_100", "about 1");
    for (const TFilterCase &Case : Cases)
        PrintRatio(Reporter, ("filter keystroke, " + Case.Name + " / fill of its rows").c_str(),
                   ("BM_Refilter_" + Case.Name).c_str(), ("BM_FillMatching_" + Case.Name).c_str(),
                   "<= 2");
    benchmark::Shutdown();
    return 0;
}
