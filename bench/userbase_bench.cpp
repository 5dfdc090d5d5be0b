// The user base file against plain file I/O of the same bytes, on the largest base the list
// holds: LoadFromFile against one read() of the file, SaveToFile against open/write/close
// (and against open/write/fsync/close, since a save flushes the new file before renaming it).
// Prints the ratios measured in this run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/codepages.h"
#include "platform/messages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"

namespace {

constexpr int UserCount = 16368;

struct TFixture
{
    std::string Dir;
    std::string BasePath;
    std::string Image;
    TBrevandUsers Users;

    TFixture()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "nurvel-bench-XXXXXX");
        if (!mkdtemp(Pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        Dir = Pattern;
        BasePath = Dir + "/users.brv";
        for (auto &Record : MakeSampleUsers(UserCount, 7))
            Users.Add(Record);
        Users.SaveToFile(BasePath);
        Image.resize(std::filesystem::file_size(BasePath));
        ReadPlain(BasePath, Image);
    }
    ~TFixture()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Dir, Ignored);
    }

    static void ReadPlain(const std::string &Path, std::string &Buffer)
    {
        const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t Done = 0;
        while (Fd >= 0 && Done < Buffer.size()) {
            const ssize_t Got = read(Fd, Buffer.data() + Done, Buffer.size() - Done);
            if (Got <= 0)
                break;
            Done += static_cast<std::size_t>(Got);
        }
        if (Fd >= 0)
            close(Fd);
        if (Done != Buffer.size()) {
            std::fprintf(stderr, "cannot read %s\n", Path.c_str());
            std::exit(1);
        }
    }

    static void WritePlain(const std::string &Path, const std::string &Data, bool Flush)
    {
        const int Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::size_t Done = 0;
        while (Fd >= 0 && Done < Data.size()) {
            const ssize_t Put = write(Fd, Data.data() + Done, Data.size() - Done);
            if (Put <= 0)
                break;
            Done += static_cast<std::size_t>(Put);
        }
        if (Fd < 0 || Done != Data.size() || (Flush && fsync(Fd) != 0) || close(Fd) != 0) {
            std::fprintf(stderr, "cannot write %s\n", Path.c_str());
            std::exit(1);
        }
    }
};

TFixture *Fixture = nullptr;

// A plain reader needs memory for what it reads, as the loader does: a fresh buffer a read.
void BM_PlainRead(benchmark::State &State)
{
    for (auto _ : State) {
        std::string Buffer(Fixture->Image.size(), '\0');
        TFixture::ReadPlain(Fixture->BasePath, Buffer);
        benchmark::DoNotOptimize(Buffer.data());
    }
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

// The same into one buffer that stays mapped and cached: the kernel's copy alone.
void BM_PlainReadWarm(benchmark::State &State)
{
    std::string Buffer(Fixture->Image.size(), '\0');
    for (auto _ : State) {
        TFixture::ReadPlain(Fixture->BasePath, Buffer);
        benchmark::DoNotOptimize(Buffer.data());
    }
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Buffer.size()));
}

void BM_LoadFromFile(benchmark::State &State)
{
    TBrevandUsers Users;
    TDocumentState Document;
    for (auto _ : State) {
        Document.HasFileName = true;
        Users.LoadFromFile(Fixture->BasePath, Document);
        if (Users.Count() != UserCount)
            State.SkipWithError("the base did not load whole");
    }
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

void BM_PlainWrite(benchmark::State &State)
{
    const std::string Path = Fixture->Dir + "/plain.brv";
    for (auto _ : State)
        TFixture::WritePlain(Path, Fixture->Image, false);
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

void BM_PlainWriteFsync(benchmark::State &State)
{
    const std::string Path = Fixture->Dir + "/plain.brv";
    for (auto _ : State)
        TFixture::WritePlain(Path, Fixture->Image, true);
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

void BM_SaveToFile(benchmark::State &State)
{
    const std::string Path = Fixture->Dir + "/saved.brv";
    for (auto _ : State)
        Fixture->Users.SaveToFile(Path);
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainReadWarm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteFsync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps the mean real time of every benchmark as it is reported.
class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> Times;

    void ReportRuns(const std::vector<Run> &Runs) override
    {
        for (const Run &Result : Runs)
            if (Result.run_type == Run::RT_Iteration && !Result.error_occurred)
                Times[Result.run_name.function_name] = Result.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(Runs);
    }
};

void PrintRatio(const TRatioReporter &Reporter, const char *What, const char *Of, const char *Base,
                double Target)
{
    const auto A = Reporter.Times.find(Of);
    const auto B = Reporter.Times.find(Base);
    if (A == Reporter.Times.end() || B == Reporter.Times.end() || B->second <= 0)
        return;
    const double Ratio = A->second / B->second;
    std::printf("%-40s %6.2fx  (target %.0fx: %s)\n", What, Ratio, Target,
                Ratio <= Target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SelectCodePages(SystemCodePages());
    SetMessageHook([](const std::string &Text) { std::fprintf(stderr, "%s\n", Text.c_str()); });
    TFixture Instance;
    Fixture = &Instance;

    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    std::printf("\n%d users, %zu bytes in %s\n", UserCount, Instance.Image.size(),
                Instance.Dir.c_str());
    PrintRatio(Reporter, "LoadFromFile / plain read", "BM_LoadFromFile", "BM_PlainRead", 2);
    PrintRatio(Reporter, "LoadFromFile / plain read, warm buffer", "BM_LoadFromFile",
               "BM_PlainReadWarm", 2);
    PrintRatio(Reporter, "SaveToFile / plain write", "BM_SaveToFile", "BM_PlainWrite", 3);
    PrintRatio(Reporter, "SaveToFile / plain write + fsync", "BM_SaveToFile", "BM_PlainWriteFsync",
               3);
    benchmark::Shutdown();
    return 0;
}
