// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// nurvel-users on a full base of 16,368 users, run as the program a script runs, its output
// read from a pipe as a script reads it: `list` in each format against `cat` of the base (the
// floor: the same file read and passed on, nothing formatted) and against `check`, which
// only reads the file.
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchsupport.h"
#include "platform/codepages.h"
#include "samplebase.h"
#include "userbase/basecheck.h"

namespace {

// Writes the full base once into a scratch directory; the benchmarks share it through the Fixture
// pointer, and the directory goes when main() returns.
struct TFixture
{
    // Declared first because Program and Base are initialized from it, and members are initialized
    // in declaration order.
    TBenchDir Dir;
    std::string Program = Dir.File("nurvel-users"); // a copy: no options file beside it
    std::string Base = Dir.File("users.brv");

    TFixture()
    {
        std::filesystem::copy_file(NURVEL_USERS_PROGRAM, Program);
        std::string Bytes;
        // Each record is converted to the OEM code page in place and then appended as raw bytes,
        // so the base is the records end to end with nothing between them.
        for (const auto &User : MakeSampleUsers(TUsers::MostUsers, 1)) {
            AnsiToOemRecord(*User);
            Bytes.append(reinterpret_cast<const char *>(User.get()), UserRecordSize);
        }
        WritePlain(Base, Bytes);
    }
};

// Points to the instance on main()'s stack. It is set before the benchmarks run and owns nothing.
TFixture *Fixture = nullptr;

// Runs Program with its output read from a pipe to the end and thrown away; the benchmark
// fails on a non-zero status.
void RunCommand(benchmark::State &State, std::string Program, std::vector<std::string> Args)
{
    // The program's path becomes argv[0]. It must go in before the pointers are collected below,
    // since an insertion can move the strings.
    Args.insert(Args.begin(), std::move(Program));
    std::vector<char *> Argv;
    for (std::string &Arg : Args)
        Argv.push_back(Arg.data());
    Argv.push_back(nullptr);
    // The child gets this one variable and nothing of the caller's environment, so the caller's
    // own locale settings do not reach it.
    char Locale[] = "LC_ALL=C.UTF-8";
    char *Env[] = {Locale, nullptr};
    int Pipe[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy that adddup2 makes on
    // descriptor 1 does not carry the flag and stays open as its standard output.
    if (pipe2(Pipe, O_CLOEXEC) != 0) {
        State.SkipWithError("no pipe");
        return;
    }
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    pid_t Pid = 0;
    // Stays -1 when the spawn fails, so the check at the end reports that case too.
    int Status = -1;
    const bool Started = posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), Env) == 0;
    posix_spawn_file_actions_destroy(&Actions);
    // The parent's write end has to be closed before the loop below; while it is open, read()
    // never reports the end of the output.
    close(Pipe[1]);
    static char Buffer[1 << 16];
    // Drained before waitpid(): a child with more output than the pipe holds would block on its
    // write while the parent waited for it to exit. After a failed spawn nobody holds the write
    // end, and the loop ends at once.
    while (read(Pipe[0], Buffer, sizeof Buffer) > 0) { }
    close(Pipe[0]);
    if (Started)
        waitpid(Pid, &Status, 0);
    if (Status != 0)
        State.SkipWithError("the command failed");
}

void RunProgram(benchmark::State &State, std::vector<std::string> Args)
{
    RunCommand(State, Fixture->Program, std::move(Args));
}

// Every catalogue field.
const char *const AllFields = "Name,Location,Organization,1st address,2nd address,3rd address,"
                              "Comment,Password,Voice phone,Data phone,Language,Calls,Uploads,"
                              "Downloads,Uploads (Kb),Downloads (Kb),Today (Kb),Messages posted,"
                              "Last date,First date,Birthday,Alias";

void BM_Cat(benchmark::State &State)
{
    for (auto _ : State)
        RunCommand(State, "/bin/cat", {Fixture->Base});
}
// Real time, because the work is done in a child process and the CPU time of this one would leave
// it out.
BENCHMARK(BM_Cat)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Check(benchmark::State &State)
{
    for (auto _ : State)
        RunProgram(State, {"check", Fixture->Base});
}
BENCHMARK(BM_Check)->Unit(benchmark::kMillisecond)->UseRealTime();

// Names no fields, so the program's own default choice is measured.
void BM_ListCsv(benchmark::State &State)
{
    for (auto _ : State)
        RunProgram(State, {"list", Fixture->Base, "--format", "csv"});
}
BENCHMARK(BM_ListCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every catalogue field, sorted: the widest list a script can ask for.
void BM_ListCsvAllFieldsSorted(benchmark::State &State)
{
    for (auto _ : State)
        RunProgram(State,
                   {"list", Fixture->Base, "--format", "csv", "--sort", "Location", "--fields",
                    AllFields});
}
BENCHMARK(BM_ListCsvAllFieldsSorted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListCsvAllFields(benchmark::State &State)
{
    for (auto _ : State)
        RunProgram(State, {"list", Fixture->Base, "--format", "csv", "--fields", AllFields});
}
BENCHMARK(BM_ListCsvAllFields)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListJsonAllFields(benchmark::State &State)
{
    for (auto _ : State)
        RunProgram(State, {"list", Fixture->Base, "--format", "json", "--fields", AllFields});
}
BENCHMARK(BM_ListJsonAllFields)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListJsonLinesAllFields(benchmark::State &State)
{
    for (auto _ : State)
        RunProgram(State, {"list", Fixture->Base, "--format", "jsonl", "--fields", AllFields});
}
BENCHMARK(BM_ListJsonLinesAllFields)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListJson(benchmark::State &State)
{
    for (auto _ : State)
        RunProgram(State,
                   {"list", Fixture->Base, "--format", "json", "--fields",
                    "Name,Location,Calls,Last date"});
}
BENCHMARK(BM_ListJson)->Unit(benchmark::kMillisecond)->UseRealTime();

// Names no base, so this is the cost of starting the program and reading its output, which is part
// of the other timings as well.
void BM_Version(benchmark::State &State)
{
    for (auto _ : State)
        RunProgram(State, {"--version"});
}
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // No rounds are added here: unless the command line asks for repetitions, each median below is
    // that of a single round.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Comes before the fixture, whose constructor already converts the records.
    SelectCodePages({437, 1252});
    TFixture Instance;
    Fixture = &Instance;

    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    std::printf("\n%d users\n", TUsers::MostUsers);
    // The names must match the benchmark functions; one left out by a filter prints no line. With
    // 20 ms against 5 ms for cat this shows 4.00x and "met", with 30 ms 6.00x and "MISSED". The
    // exit status does not depend on it.
    Reporter.PrintRatio("list --format csv / cat of the base", "BM_ListCsv", "BM_Cat", 5);
    Reporter.PrintRatio("list --format csv, all 22 fields / cat", "BM_ListCsvAllFields", "BM_Cat",
                        5);
    Reporter.PrintRatio("list --format json, 4 fields / cat", "BM_ListJson", "BM_Cat", 8);
    Reporter.PrintRatio("list --format json, all 22 fields / cat", "BM_ListJsonAllFields", "BM_Cat",
                        8);
    Reporter.PrintRatio("list --format jsonl, all 22 fields / cat", "BM_ListJsonLinesAllFields",
                        "BM_Cat");
    Reporter.PrintRatio("check / cat", "BM_Check", "BM_Cat");
    Reporter.PrintRatio("list --format csv / check", "BM_ListCsv", "BM_Check", 3);
    Reporter.PrintRatio("list --format csv, all 22 fields, sorted / check",
                        "BM_ListCsvAllFieldsSorted", "BM_Check");
    Reporter.PrintRatio("list --format json, 4 fields / check", "BM_ListJson", "BM_Check");
    Reporter.PrintRatio("check / start-up alone (--version)", "BM_Check", "BM_Version");
    benchmark::Shutdown();
    return 0;
}
