// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The grid fill of the largest user base against computing the same cell texts into a plain
// vector, and the painting of one screenful of rows with 16,368 users against 100 users. The
// view is a real one on Qt's offscreen platform. Prints the ratios measured in this run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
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
#include "mainwindow/mainwindow.h"
#include "mainwindow/usergrid.h"
#include "platform/codepages.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "platform/programdir.h"
#include "samplebase.h"

namespace {

constexpr int LargeCount = 16368;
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

    void Load(const char *Name)
    {
        Main->Document.HasFileName = true;
        Main->Users.LoadFromFile(Dir + "/" + Name, Main->Document);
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
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    TheFixture.reset();
    std::printf("\n");
    PrintRatio(Reporter, "FillGrid / cell texts into a vector", "BM_FillGrid",
               "BM_CellTextsIntoVector", "<= 2");
    PrintRatio(Reporter, "screenful, 16,368 users / 100 users", "BM_PaintScreenful_16368",
               "BM_PaintScreenful_100", "about 1");
    benchmark::Shutdown();
    return 0;
}
