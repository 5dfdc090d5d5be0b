// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The text user file on the largest base the list holds: written and read back as the main
// window's two text operations do, against Python's configparser doing the same with the same
// sections, keys and values (run as a subprocess, timing itself round by round), and against
// the user base file and plain I/O of the text's own bytes. The peak memory of one round trip
// is taken from a child process of its own, and from the Python process. Prints the ratios
// measured in this run.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "benchsupport.h"
#include "platform/codepages.h"
#include "platform/messages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"
#include "userbase/textusers.h"

extern char **environ;

namespace {

constexpr int UserCount = TUsers::MostUsers;
constexpr int PythonRounds = 5;

// Takes the users as configparser reads them from the text file (outside the timing), then
// per round: writes them to a new file through a fresh ConfigParser and flushes it to disk, as
// the text user file's save does, reads that file back with another and fetches every value
// of every user, as the text reader does. Prints one line per round: the seconds of the write
// and of the read.
constexpr const char *PythonRoundTrip = R"(
import configparser, os, sys, time
source, target, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
def parser():
    p = configparser.ConfigParser(interpolation=None, strict=False)
    p.optionxform = str
    return p
first = parser()
first.read(source, encoding='latin-1')
data = {name: dict(first[name]) for name in first.sections()}
keys = list(data['User0'].keys())
del first
for _ in range(rounds):
    start = time.perf_counter()
    writer = parser()
    writer.read_dict(data)
    with open(target, 'w', encoding='latin-1') as f:
        writer.write(f, space_around_delimiters=False)
        f.flush()
        os.fsync(f.fileno())
    del writer
    written = time.perf_counter()
    reader = parser()
    reader.read(target, encoding='latin-1')
    count = reader.getint('Info', 'UsersCount')
    values = [[reader.get('User%d' % i, k, fallback='') for k in keys] for i in range(count)]
    del reader, values
    print(written - start, time.perf_counter() - written, flush=True)
)";

struct TFixture
{
    TBenchDir Dir;
    std::string TextPath = Dir.File("users.bbs");
    std::string BasePath = Dir.File("users.brv");
    std::string Text;
    TTextUsers Users;
    TBrevandUsers Base;

    TFixture()
    {
        for (auto &Record : MakeSampleUsers(UserCount, 7))
            Users.Add(Record);
        Base.AssignFrom(Users);
        Users.SaveToFile(TextPath);
        Base.SaveToFile(BasePath);
        Text = ReadPlain(TextPath);
    }
};

TFixture *Fixture = nullptr;

// Runs Args to its end; its standard output, and its peak memory in kilobytes.
bool RunChild(const std::vector<std::string> &Args, std::string &Output, long &PeakKb)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return false;
    std::vector<char *> Argv;
    for (const std::string &Arg : Args)
        Argv.push_back(const_cast<char *>(Arg.c_str()));
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    pid_t Child = 0;
    const int Error = posix_spawnp(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    if (Error == 0) {
        char Buffer[4096];
        for (ssize_t Got; (Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
            Output.append(Buffer, static_cast<std::size_t>(Got));
    }
    close(Pipe[0]);
    if (Error != 0)
        return false;
    int Status = 0;
    rusage Usage {};
    while (wait4(Child, &Status, 0, &Usage) < 0 && errno == EINTR) { }
    PeakKb = Usage.ru_maxrss;
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

struct TPythonFigures
{
    bool Ran = false;
    double Write = 0; // medians of the rounds, in seconds
    double Read = 0;
    double RoundTrip = 0;
    long PeakKb = 0;
};

double MedianOf(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0 : Values[Values.size() / 2];
}

TPythonFigures RunPython()
{
    TPythonFigures Figures;
    std::string Output;
    if (!RunChild({"python3", "-c", PythonRoundTrip, Fixture->TextPath,
                   Fixture->Dir.File("python.bbs"), std::to_string(PythonRounds)},
                  Output, Figures.PeakKb))
        return Figures;
    std::vector<double> Writes, Reads, Trips;
    double Write = 0;
    double Read = 0;
    for (const char *P = Output.c_str(); std::sscanf(P, "%lf %lf", &Write, &Read) == 2;) {
        Writes.push_back(Write);
        Reads.push_back(Read);
        Trips.push_back(Write + Read);
        P = std::strchr(P, '\n');
        if (!P)
            break;
        ++P;
    }
    Figures.Ran = !Trips.empty();
    Figures.Write = MedianOf(Writes);
    Figures.Read = MedianOf(Reads);
    Figures.RoundTrip = MedianOf(Trips);
    return Figures;
}

// One round trip in a process of its own: the user base loaded, written as text and read back
// as the main window does it. Returns the process's exit status.
int RoundTripChild(const std::string &BasePath, const std::string &TextPath)
{
    SelectCodePages({437, 1252});
    TBrevandUsers Users;
    TDocumentState Document;
    Document.HasFileName = true;
    Users.LoadFromFile(BasePath, Document);
    SaveUsersAsText(Users, TextPath);
    ReadUsersFromText(Users, TextPath, Document);
    return Users.Count() == UserCount ? 0 : 1;
}

template<typename TList> void Load(benchmark::State &State, const std::string &Path)
{
    TList Users;
    TDocumentState Document;
    for (auto _ : State) {
        Document.HasFileName = true;
        Users.LoadFromFile(Path, Document);
        if (Users.Count() != UserCount)
            State.SkipWithError("the base did not load whole");
    }
}

void BM_TextLoad(benchmark::State &State)
{
    Load<TTextUsers>(State, Fixture->TextPath);
}

void BM_BaseLoad(benchmark::State &State)
{
    Load<TBrevandUsers>(State, Fixture->BasePath);
}

void BM_PlainReadText(benchmark::State &State)
{
    for (auto _ : State) {
        std::string Buffer(Fixture->Text.size(), '\0');
        ReadPlain(Fixture->TextPath, Buffer);
        benchmark::DoNotOptimize(Buffer.data());
    }
}

// Into a fresh file each time, and over the file a save has already written (every key then
// replaced in place).
void BM_TextSaveNew(benchmark::State &State)
{
    const std::string Path = Fixture->Dir.File("new.bbs");
    for (auto _ : State) {
        State.PauseTiming();
        std::remove(Path.c_str());
        State.ResumeTiming();
        Fixture->Users.SaveToFile(Path);
    }
}

void BM_TextSaveOver(benchmark::State &State)
{
    for (auto _ : State)
        Fixture->Users.SaveToFile(Fixture->TextPath);
}

// What configparser is timed for: the users written to a new file and read back.
void BM_TextRoundTrip(benchmark::State &State)
{
    const std::string Path = Fixture->Dir.File("trip.bbs");
    TBrevandUsers Users;
    TDocumentState Document;
    for (auto _ : State) {
        State.PauseTiming();
        std::remove(Path.c_str());
        Users.AssignFrom(Fixture->Base);
        State.ResumeTiming();
        SaveUsersAsText(Users, Path);
        Document.HasFileName = true;
        ReadUsersFromText(Users, Path, Document);
        if (Users.Count() != UserCount)
            State.SkipWithError("the users did not come back whole");
    }
}

void BM_BaseSave(benchmark::State &State)
{
    const std::string Path = Fixture->Dir.File("saved.brv");
    for (auto _ : State)
        Fixture->Base.SaveToFile(Path);
}

void BM_PlainWriteTextFsync(benchmark::State &State)
{
    const std::string Path = Fixture->Dir.File("plain.bbs");
    for (auto _ : State)
        WritePlain(Path, Fixture->Text, true);
}

BENCHMARK(BM_TextLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainReadText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextSaveNew)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextSaveOver)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteTextFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr const char *ChildFlag = "--round-trip-child";

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], ChildFlag) == 0)
        return RoundTripChild(argv[2], argv[3]);
    if (!InitializeRounds(argc, argv))
        return 1;
    SelectCodePages({437, 1252});
    SetMessageHook([](const std::string &Text) { std::fprintf(stderr, "%s\n", Text.c_str()); });
    TFixture Instance;
    Fixture = &Instance;

    const TPythonFigures Python = RunPython();
    std::string Ignored;
    long OurPeakKb = 0;
    const bool ChildRan
        = RunChild({"/proc/self/exe", ChildFlag, Instance.BasePath, Instance.Dir.File("child.bbs")},
                   Ignored, OurPeakKb);

    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    std::printf("\n%d users, %zu bytes of text\n", UserCount, Instance.Text.size());
    if (Python.Ran) {
        const double Ours = Reporter.Median("BM_TextRoundTrip") / 1000; // milliseconds
        if (Ours > 0) {
            const double Ratio = Python.RoundTrip / Ours;
            std::printf("%-52s %6.1fx  (target at least 100x: %s; medians of %d and %d rounds)\n",
                        "configparser round trip / text round trip", Ratio,
                        Ratio >= 100 ? "met" : "MISSED", PythonRounds,
                        Reporter.Rounds("BM_TextRoundTrip"));
        }
        std::printf("%-52s %.0f ms write, %.0f ms read\n", "configparser, medians",
                    Python.Write * 1000, Python.Read * 1000);
    } else {
        std::printf("python3 with configparser did not run; no comparison\n");
    }
    if (ChildRan)
        std::printf("%-52s %6.1f MB  (target under 40 MB: %s)\n",
                    "peak memory of a text round trip", static_cast<double>(OurPeakKb) / 1024,
                    OurPeakKb < 40 * 1024 ? "met" : "MISSED");
    if (Python.Ran)
        std::printf("%-52s %6.1f MB\n", "peak memory of the configparser process",
                    static_cast<double>(Python.PeakKb) / 1024);
    Reporter.PrintRatio("text LoadFromFile / user base file LoadFromFile", "BM_TextLoad",
                        "BM_BaseLoad");
    Reporter.PrintRatio("text LoadFromFile / plain read of the text", "BM_TextLoad",
                        "BM_PlainReadText");
    Reporter.PrintRatio("text SaveToFile, new file / user base file SaveToFile", "BM_TextSaveNew",
                        "BM_BaseSave");
    Reporter.PrintRatio("text SaveToFile, over itself / new file", "BM_TextSaveOver",
                        "BM_TextSaveNew");
    Reporter.PrintRatio("text SaveToFile, new file / plain write + fsync", "BM_TextSaveNew",
                        "BM_PlainWriteTextFsync");
    benchmark::Shutdown();
    return 0;
}
