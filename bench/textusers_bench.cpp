// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The text user file on the largest base the list holds: written and read back as the main
// window's two text operations do, against Python's configparser doing the same with the same
// sections, keys and values (run as a subprocess, timing itself round by round), and against
// the user base file and plain I/O of the text's own bytes. The peak memory of one round trip
// is taken from a child process of its own, and from the Python process. Prints the ratios
// measured in this run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
// for every line on its standard input one round: writes them to a new file through a fresh
// ConfigParser and flushes it to disk, as the text user file's save does, reads that file back
// with another and fetches every value of every user, as the text reader does. Answers each
// round with a line: the seconds of the write and of the read.
constexpr const char *PythonRoundTrip = R"(
import configparser, os, sys, time
source, target = sys.argv[1], sys.argv[2]
def parser():
    p = configparser.ConfigParser(interpolation=None, strict=False)
    p.optionxform = str
    return p
first = parser()
first.read(source, encoding='latin-1')
data = {name: dict(first[name]) for name in first.sections()}
keys = list(data['User0'].keys())
del first
for _ in sys.stdin:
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

// Runs Args to its end; its standard output, and its peak memory in kilobytes as wait4 reports
// it (which for a child spawned from a large process counts that process's memory too).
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

double MedianOf(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0 : Values[Values.size() / 2];
}

// One text round trip as the main window's two operations make it, in seconds.
double TimeRoundTrip(TBrevandUsers &Users, const std::string &Path)
{
    std::remove(Path.c_str());
    Users.AssignFrom(Fixture->Base);
    TDocumentState Document;
    Document.HasFileName = true;
    const auto Start = std::chrono::steady_clock::now();
    SaveUsersAsText(Users, Path);
    ReadUsersFromText(Users, Path, Document);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// Rounds of configparser and of the text file in turn, so that the ratio of each pair is taken
// side by side however the machine's speed drifts.
struct TPairedFigures
{
    bool Ran = false;
    double Ratio = 0; // the median of the rounds' configparser / text round trip
    double LowestRatio = 0; // and its range
    double HighestRatio = 0;
    double PythonWrite = 0; // medians, in seconds
    double PythonRead = 0;
    double Ours = 0;
    long PythonPeakKb = 0;
};

TPairedFigures RunPaired()
{
    TPairedFigures Figures;
    int In[2];
    int Out[2];
    if (pipe(In) != 0)
        return Figures;
    if (pipe(Out) != 0) {
        close(In[0]);
        close(In[1]);
        return Figures;
    }
    const std::string Target = Fixture->Dir.File("python.bbs");
    const char *Argv[]
        = {"python3", "-c", PythonRoundTrip, Fixture->TextPath.c_str(), Target.c_str(), nullptr};
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, In[0], 0);
    posix_spawn_file_actions_adddup2(&Actions, Out[1], 1);
    posix_spawn_file_actions_addclose(&Actions, In[1]);
    posix_spawn_file_actions_addclose(&Actions, Out[0]);
    pid_t Child = 0;
    const int Error = posix_spawnp(&Child, "python3", &Actions, nullptr,
                                   const_cast<char *const *>(Argv), environ);
    posix_spawn_file_actions_destroy(&Actions);
    close(In[0]);
    close(Out[1]);
    if (Error != 0) {
        close(In[1]);
        close(Out[0]);
        return Figures;
    }
    FILE *Answers = fdopen(Out[0], "r");
    TBrevandUsers Users;
    std::vector<double> Ratios, Writes, Reads, Ours;
    for (int Round = 0; Round < PythonRounds; ++Round) {
        double Write = 0;
        double Read = 0;
        if (write(In[1], "\n", 1) != 1 || std::fscanf(Answers, "%lf %lf", &Write, &Read) != 2)
            break;
        const double Our = TimeRoundTrip(Users, Fixture->Dir.File("paired.bbs"));
        Writes.push_back(Write);
        Reads.push_back(Read);
        Ours.push_back(Our);
        Ratios.push_back((Write + Read) / Our);
    }
    close(In[1]);
    fclose(Answers);
    int Status = 0;
    rusage Usage {};
    while (wait4(Child, &Status, 0, &Usage) < 0 && errno == EINTR) { }
    Figures.PythonPeakKb = Usage.ru_maxrss;
    Figures.Ran = Ratios.size() == static_cast<std::size_t>(PythonRounds);
    Figures.Ratio = MedianOf(Ratios);
    if (!Ratios.empty()) {
        Figures.LowestRatio = *std::min_element(Ratios.begin(), Ratios.end());
        Figures.HighestRatio = *std::max_element(Ratios.begin(), Ratios.end());
    }
    Figures.PythonWrite = MedianOf(Writes);
    Figures.PythonRead = MedianOf(Reads);
    Figures.Ours = MedianOf(Ours);
    return Figures;
}

// One round trip in a process of its own: the user base loaded, written as text and read back
// as the main window does it. Prints the process's peak memory in kilobytes: its own high-water
// mark (VmHWM), since the resource usage that wait4 reports counts the parent's memory at the
// exec as well.
int RoundTripChild(const std::string &BasePath, const std::string &TextPath)
{
    SelectCodePages({437, 1252});
    TBrevandUsers Users;
    TDocumentState Document;
    Document.HasFileName = true;
    Users.LoadFromFile(BasePath, Document);
    SaveUsersAsText(Users, TextPath);
    ReadUsersFromText(Users, TextPath, Document);
    if (Users.Count() != UserCount)
        return 1;
    FILE *Status = std::fopen("/proc/self/status", "r");
    char Line[256];
    long PeakKb = 0;
    while (Status && std::fgets(Line, sizeof Line, Status))
        if (std::sscanf(Line, "VmHWM: %ld kB", &PeakKb) == 1)
            break;
    if (Status)
        std::fclose(Status);
    std::printf("%ld\n", PeakKb);
    return PeakKb > 0 ? 0 : 1;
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

// Into a buffer already touched: the cheapest way to the same bytes.
void BM_PlainReadText(benchmark::State &State)
{
    std::string Buffer(Fixture->Text.size(), '\0');
    for (auto _ : State) {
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

    const TPairedFigures Python = RunPaired();
    // The child reports its own peak; wait4's would count this process's memory at the exec.
    std::string ChildOutput;
    long Ignored = 0;
    const bool ChildRan
        = RunChild({"/proc/self/exe", ChildFlag, Instance.BasePath, Instance.Dir.File("child.bbs")},
                   ChildOutput, Ignored);
    const long OurPeakKb = std::atol(ChildOutput.c_str());

    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    std::printf("\n%d users, %zu bytes of text\n", UserCount, Instance.Text.size());
    if (Python.Ran) {
        std::printf("%-52s %6.1fx  (target at least 100x: %s; median of %d paired rounds, "
                    "range %.1f-%.1fx)\n",
                    "configparser round trip / text round trip", Python.Ratio,
                    Python.Ratio >= 100 ? "met" : "MISSED", PythonRounds, Python.LowestRatio,
                    Python.HighestRatio);
        std::printf("%-52s %.0f ms write, %.0f ms read; text %.1f ms\n", "medians: configparser",
                    Python.PythonWrite * 1000, Python.PythonRead * 1000, Python.Ours * 1000);
    } else {
        std::printf("python3 with configparser did not run; no comparison\n");
    }
    if (ChildRan)
        std::printf("%-52s %6.1f MB  (target under 40 MB: %s)\n",
                    "peak memory of a text round trip", static_cast<double>(OurPeakKb) / 1024,
                    OurPeakKb < 40 * 1024 ? "met" : "MISSED");
    if (Python.Ran)
        std::printf("%-52s %6.1f MB\n", "peak memory of the configparser process",
                    static_cast<double>(Python.PythonPeakKb) / 1024);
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
