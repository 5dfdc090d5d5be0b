// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Commands on every user of the largest base in the real window on Qt's offscreen platform:
// Select All, Remove of all 16,368 users (the question answered Yes) and its Undo, against one
// fill of the grid with the same users. Prints the times and ratios measured in this run.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QUndoStack>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "benchsupport.h"
#include "gui/prompts.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/usergrid.h"
#include "platform/codepages.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "platform/programdir.h"
#include "samplebase.h"

namespace {

constexpr const char *OptionsText = "[Sorting]\nSorting By=1\nSort Direction=1\nCount=4\n"
                                    "Field1=Name\nField2=Location\nField3=Calls\n"
                                    "Field4=Last date\n[startup]\nFormWidth=640\n"
                                    "FormHeight=480\n";

// Every question answered Yes; nothing else is asked here.
class TYesPrompts final : public TPrompts
{
public:
    void Message(QWidget *, const QString &Text) override
    {
        std::fprintf(stderr, "%s\n", Text.toUtf8().constData());
    }
    TAnswer Ask(QWidget *, const QString &, bool) override { return TAnswer::Yes; }
    // Gives back the caller's own escape value, so no choice is made.
    int Choose(QWidget *, const QString &, const QStringList &, int, int Escape) override
    {
        return Escape;
    }
    std::optional<QString> OpenFile(QWidget *, const TFileRequest &) override { return {}; }
    std::optional<QString> SaveFile(QWidget *, const TFileRequest &) override { return {}; }
    std::optional<QFont> ChooseFont(QWidget *, const QFont &) override { return {}; }
};

// The window and the files it works on, kept for the whole run. Main is declared last, so it would
// also be destroyed before the prompts and the directory it uses.
struct TFixture
{
    TBenchDir Dir;
    TYesPrompts Yes;
    std::unique_ptr<TMainForm> Main;

    TFixture()
    {
        // The program directory, code pages, date format, hook and prompts are global settings,
        // put in place before the window is constructed.
        SetProgramDirForTesting(Dir.Path(), "nurvel");
        SelectCodePages({437, 1252});
        SetShortDateFormat("m/d/yy");
        SetMessageHook([](const std::string &Text) { std::fprintf(stderr, "%s\n", Text.c_str()); });
        SetPrompts(&Yes);
        // The temporary stream closes at the end of the statement, so the options are on file
        // before the window is made.
        std::ofstream(Dir.File("nurvel.ini")) << OptionsText;
        std::ofstream Out(Dir.File("users.brv"), std::ios::binary | std::ios::trunc);
        for (auto &Record : MakeSampleUsers(TUsers::MostUsers, 1997)) {
            AnsiToOemRecord(*Record);
            Out.write(reinterpret_cast<const char *>(Record.get()), sizeof(TUserRecord));
        }
        // Flushes the last records, so that the base is complete before Reload() opens it.
        Out.close();
        Main = std::make_unique<TMainForm>();
        Main->show();
        QApplication::processEvents();
    }
    ~TFixture()
    {
        // Removals may still be on the undo stack; marking it clean leaves no unsaved changes when
        // the window goes. The prompts are withdrawn only after that.
        Main->UndoStack()->setClean();
        Main.reset();
        SetPrompts(nullptr);
    }

    // Item is the action's object name and must exist in the window, as the result is used
    // unchecked. The lookup is part of the timed work.
    void Trigger(const char *Item) const
    {
        Main->findChild<QAction *>(QString::fromLatin1(Item))->trigger();
    }
    // The whole base again, as read, with nothing to undo.
    void Reload()
    {
        Main->OpenUserBase(Dir.File("users.brv"));
        QApplication::processEvents();
        // A base that is short or failed to load would give times that look good, so the run stops
        // instead.
        if (Main->Users.Count() != TUsers::MostUsers)
            std::abort();
    }
};

// Made at the first use and reset in main(), since widgets must not outlive the QApplication.
std::unique_ptr<TFixture> TheFixture;

TFixture &Fixture()
{
    if (!TheFixture)
        TheFixture = std::make_unique<TFixture>();
    return *TheFixture;
}

// Events are not processed inside the loop, so a repaint that is only queued is not counted.
void BM_FillGrid(benchmark::State &State)
{
    TFixture &F = Fixture();
    F.Reload();
    for (auto _ : State)
        F.Main->FillGrid();
}

void BM_SelectAll(benchmark::State &State)
{
    TFixture &F = Fixture();
    F.Reload();
    for (auto _ : State) {
        State.PauseTiming();
        // Back to a single selected row outside the timing; otherwise later rounds would select
        // what is already selected.
        F.Main->SelectRow(1);
        State.ResumeTiming();
        F.Trigger("SelectAll1");
        benchmark::DoNotOptimize(F.Main->Grid()->SelectedRowCount());
    }
}

void BM_RemoveAll(benchmark::State &State)
{
    TFixture &F = Fixture();
    for (auto _ : State) {
        State.PauseTiming();
        // Each removal empties the base, so every round needs a fresh one, loaded and selected
        // while the clock stands.
        F.Reload();
        F.Trigger("SelectAll1");
        State.ResumeTiming();
        F.Trigger("Removeuser1");
        // Inside the timing, so that the repaint after the removal counts too.
        QApplication::processEvents();
        if (F.Main->Users.Count() != 0)
            std::abort();
    }
}

void BM_UndoRemoveAll(benchmark::State &State)
{
    TFixture &F = Fixture();
    for (auto _ : State) {
        State.PauseTiming();
        F.Reload();
        F.Trigger("SelectAll1");
        // The removal is only preparation here; its events are handled before the clock starts,
        // which leaves the undo and its own repaint to be timed.
        F.Trigger("Removeuser1");
        QApplication::processEvents();
        State.ResumeTiming();
        F.Trigger("Undo1");
        QApplication::processEvents();
        if (F.Main->Users.Count() != TUsers::MostUsers)
            std::abort();
    }
}

BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);
// A fixed count, because the library would otherwise choose one from the timed part alone, and the
// untimed reloads could stretch the run far beyond it.
BENCHMARK(BM_RemoveAll)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_UndoRemoveAll)->Unit(benchmark::kMillisecond)->Iterations(10);

// Keeps one time per benchmark, in the unit it was registered with, here milliseconds. With
// repetitions the last round replaces the earlier ones; aggregates are passed over.
class TTimes final : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> Millis;

    void ReportRuns(const std::vector<Run> &Runs) override
    {
        for (const Run &R : Runs)
            if (R.run_type == Run::RT_Iteration)
                Millis[R.run_name.function_name] = R.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(Runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Set before the QApplication is constructed, which is when Qt picks its platform; a value
    // already in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    TTimes Times;
    benchmark::RunSpecifiedBenchmarks(&Times);
    // The window has to go while App still exists.
    TheFixture.reset();
    // Gives 0 when a filter left the fill out, and the check on Fill below then prints no rows
    // rather than divide by it.
    const double Fill = Times.Millis["BM_FillGrid"];
    std::printf("\n16,368 users          ms   / one fill   (target: under 100 ms)\n");
    // Name + 3 skips the "BM_" prefix. A removal of 30 ms against a fill of 12 ms prints 30.00 and
    // 2.50.
    for (const char *Name : {"BM_SelectAll", "BM_RemoveAll", "BM_UndoRemoveAll"})
        if (Times.Millis.count(Name) && Fill > 0)
            std::printf("%-18s %8.2f   %8.2f\n", Name + 3, Times.Millis[Name],
                        Times.Millis[Name] / Fill);
    benchmark::Shutdown();
    return 0;
}
