// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The whole program's start-up: from exec to the main window shown and painted, on the
// offscreen platform, with the largest user base the list holds (unsorted, and sorted by
// Name) against an empty base. The program ends right after its first paint when
// NURVEL_QUIT_WHEN_SHOWN is set (app/startupprobe.h). Each program runs from a copy of the
// executable in a directory of its own, beside the options file that sets its sort field.
// Prints the ratios measured in this run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "benchsupport.h"
#include "platform/codepages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"

extern char **environ;

namespace {

constexpr int UserCount = 16368;

// A copy of the program and its options file in a directory of its own.
std::string InstallProgram(const TBenchDir &Dir, const std::string &Name, int SortingBy)
{
    const std::filesystem::path Home = Dir.File(Name);
    std::filesystem::create_directory(Home);
    const std::filesystem::path Program = Home / "nurvel";
    std::filesystem::copy_file(NURVEL_PROGRAM, Program);
    WritePlain((Home / "nurvel.ini").string(),
               "[Sorting]\nSorting By=" + std::to_string(SortingBy)
                   + "\nSort Direction=1\nCount=1\nField1=Name\n");
    return Program.string();
}

struct TFixture
{
    TBenchDir Dir;
    std::string FullBase = Dir.File("full.brv");
    std::string EmptyBase = Dir.File("empty.brv");
    std::string Unsorted = InstallProgram(Dir, "unsorted", 0);
    std::string ByName = InstallProgram(Dir, "byname", 1);
    std::vector<std::string> Environment;

    TFixture()
    {
        SelectCodePages({437, 1252});
        TBrevandUsers Users;
        for (auto &Record : MakeSampleUsers(UserCount, 1997))
            Users.Add(Record);
        Users.SaveToFile(FullBase);
        WritePlain(EmptyBase, "");
        for (char **Variable = environ; *Variable; ++Variable) {
            const std::string Text = *Variable;
            if (Text.rfind("QT_QPA_PLATFORM=", 0) != 0 && Text.rfind("DISPLAY=", 0) != 0)
                Environment.push_back(Text);
        }
        Environment.push_back("QT_QPA_PLATFORM=offscreen");
        Environment.push_back("NURVEL_QUIT_WHEN_SHOWN=1");
    }
};

TFixture *Fixture = nullptr;

// Runs the program on Base until it has shown its window; false when it did not end well.
bool RunToShownWindow(const std::string &Program, const std::string &Base)
{
    std::vector<char *> Args {const_cast<char *>(Program.c_str()), const_cast<char *>(Base.c_str()),
                              nullptr};
    std::vector<char *> Env;
    for (std::string &Variable : Fixture->Environment)
        Env.push_back(Variable.data());
    Env.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t Child = 0;
    const int Error
        = posix_spawn(&Child, Program.c_str(), &Actions, nullptr, Args.data(), Env.data());
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0)
        return false;
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) { }
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

void BM_StartEmpty(benchmark::State &State)
{
    for (auto _ : State)
        if (!RunToShownWindow(Fixture->Unsorted, Fixture->EmptyBase))
            State.SkipWithError("the program did not show its window");
}

void BM_StartFull(benchmark::State &State)
{
    for (auto _ : State)
        if (!RunToShownWindow(Fixture->Unsorted, Fixture->FullBase))
            State.SkipWithError("the program did not show its window");
}

void BM_StartFullByName(benchmark::State &State)
{
    for (auto _ : State)
        if (!RunToShownWindow(Fixture->ByName, Fixture->FullBase))
            State.SkipWithError("the program did not show its window");
}

BENCHMARK(BM_StartEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartFull)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartFullByName)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!InitializeRounds(argc, argv))
        return 1;
    TFixture Instance;
    Fixture = &Instance;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    std::printf("\nStart-up to the shown main window, %d users against an empty base:\n",
                UserCount);
    Reporter.PrintRatio("unsorted / empty base", "BM_StartFull", "BM_StartEmpty", 1.15);
    Reporter.PrintRatio("sorted by Name / empty base", "BM_StartFullByName", "BM_StartEmpty", 1.3);
    Reporter.PrintRatio("sorted by Name / unsorted", "BM_StartFullByName", "BM_StartFull");
    benchmark::Shutdown();
    return 0;
}
