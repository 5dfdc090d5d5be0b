// The text user file at full size: 16,368 sections of 36 keys and "Info", about 600,000 lines.
// Compares parsing, reading every key, changing one key per section and writing the file back
// through TIniFile with reading and writing the same bytes plainly, and prints the ratio.
#include "platform/inifile.h"
#include "platform/safefile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int UserCount = 16368;

const char *const Keys[]
    = {"Name",       "Location", "Organization", "Address1",    "Address2",      "Address3",
       "Comment",    "Password", "HPhone",       "BPhone",      "Lang",          "LastRead",
       "NoCalls",    "Uploads",  "Downloads",    "UploadsK",    "DownloadsK",    "TodayK",
       "MsgsPosted", "LastDate", "FirstDate",    "BirthDate",   "TimeUsedToday", "TotalTime",
       "MsgArea",    "FileArea", "TimeCount",    "More",        "HotKeys",       "Protocol",
       "Lines",      "Security", "Emulation",    "ReReadLimit", "Frames",        "Flags"};

std::vector<std::string> SectionNames()
{
    std::vector<std::string> Names;
    for (int I = 0; I < UserCount; ++I)
        Names.push_back("User" + std::to_string(I));
    return Names;
}

std::string MakeText()
{
    std::string Text = "[Info]\nUsersCount=" + std::to_string(UserCount) + "\n";
    for (int I = 0; I < UserCount; ++I) {
        Text += "[User" + std::to_string(I) + "]\n";
        int K = 0;
        for (const char *Key : Keys) {
            Text += Key;
            Text += '=';
            Text += K < 11 ? "Text of user " + std::to_string(I) : std::to_string(I * 37 + K);
            Text += '\n';
            ++K;
        }
    }
    return Text;
}

class TBenchDir
{
public:
    TBenchDir()
    {
        std::string Pattern
            = (std::filesystem::temp_directory_path() / "nurvel-bench-XXXXXX").string();
        if (!mkdtemp(Pattern.data()))
            throw std::runtime_error("cannot make a temporary directory");
        Path = Pattern;
        WriteBytes(File("users.bbs"), MakeText());
    }
    ~TBenchDir() { std::filesystem::remove_all(Path); }
    TBenchDir(const TBenchDir &) = delete;
    TBenchDir &operator=(const TBenchDir &) = delete;

    std::string File(const char *Name) const { return Path + "/" + Name; }

    static std::string ReadBytes(const std::string &Name)
    {
        const int Fd = open(Name.c_str(), O_RDONLY | O_CLOEXEC);
        std::string Data(static_cast<std::size_t>(std::filesystem::file_size(Name)), '\0');
        std::size_t Done = 0;
        while (Fd >= 0 && Done < Data.size()) {
            const ssize_t Got = read(Fd, Data.data() + Done, Data.size() - Done);
            if (Got <= 0)
                break;
            Done += static_cast<std::size_t>(Got);
        }
        if (Fd >= 0)
            close(Fd);
        return Data;
    }

    static void WriteBytes(const std::string &Name, const std::string &Data)
    {
        const int Fd = open(Name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::size_t Done = 0;
        while (Fd >= 0 && Done < Data.size()) {
            const ssize_t Put = write(Fd, Data.data() + Done, Data.size() - Done);
            if (Put <= 0)
                break;
            Done += static_cast<std::size_t>(Put);
        }
        if (Fd >= 0)
            close(Fd);
    }

    std::string Path;
};

TBenchDir &Dir()
{
    static TBenchDir Instance;
    return Instance;
}

void BM_PlainBytes(benchmark::State &State)
{
    const std::string From = Dir().File("users.bbs"), To = Dir().File("copy.bbs");
    for (auto _ : State) {
        const std::string Data = TBenchDir::ReadBytes(From);
        TBenchDir::WriteBytes(To, Data);
        benchmark::DoNotOptimize(Data.data());
    }
}

// The same bytes through the safe replacement, which flushes to disk: TIniFile pays that too.
void BM_SafeReplaceBytes(benchmark::State &State)
{
    const std::string From = Dir().File("users.bbs"), To = Dir().File("safe.bbs");
    for (auto _ : State) {
        const std::string Data = ReadWholeFile(From);
        ReplaceFileContents(To, Data);
        benchmark::DoNotOptimize(Data.data());
    }
}

void BM_IniRoundTrip(benchmark::State &State)
{
    const std::string Path = Dir().File("ini.bbs");
    TBenchDir::WriteBytes(Path, TBenchDir::ReadBytes(Dir().File("users.bbs")));
    const std::vector<std::string> Sections = SectionNames();
    std::int32_t Round = 0;
    for (auto _ : State) {
        ++Round; // a new value each round, so that every round writes the file
        TIniFile Ini(Path);
        std::size_t Bytes = static_cast<std::size_t>(Ini.ReadInteger("Info", "UsersCount", 0));
        for (const std::string &Section : Sections)
            for (const char *Key : Keys)
                Bytes += Ini.ReadString(Section, Key, "").size();
        for (const std::string &Section : Sections)
            Ini.WriteInteger(Section, "LastRead", Round);
        Ini.UpdateFile();
        benchmark::DoNotOptimize(Bytes);
    }
}

// Parsing and writing back alone: one changed key per section, no reads.
void BM_IniParseAndWrite(benchmark::State &State)
{
    const std::string Path = Dir().File("ini2.bbs");
    TBenchDir::WriteBytes(Path, TBenchDir::ReadBytes(Dir().File("users.bbs")));
    const std::vector<std::string> Sections = SectionNames();
    std::int32_t Round = 0;
    for (auto _ : State) {
        ++Round;
        TIniFile Ini(Path);
        for (const std::string &Section : Sections)
            Ini.WriteInteger(Section, "LastRead", Round);
        Ini.UpdateFile();
    }
}

BENCHMARK(BM_PlainBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SafeReplaceBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniParseAndWrite)->Unit(benchmark::kMillisecond);

// Keeps the fastest time of each benchmark for the ratios printed at the end.
class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &Runs) override
    {
        for (const Run &R : Runs) {
            if (R.run_type != Run::RT_Iteration || R.error_occurred)
                continue;
            const std::string Name = R.run_name.function_name;
            const double Time = R.GetAdjustedRealTime();
            if (!Times.count(Name) || Time < Times[Name])
                Times[Name] = Time;
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    std::map<std::string, double> Times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    const auto &T = Reporter.Times;
    if (T.count("BM_IniRoundTrip") && T.count("BM_PlainBytes"))
        std::printf("ratio TIniFile round trip / plain bytes: %.2f (target at most 3)\n",
                    T.at("BM_IniRoundTrip") / T.at("BM_PlainBytes"));
    if (T.count("BM_IniRoundTrip") && T.count("BM_SafeReplaceBytes"))
        std::printf("ratio TIniFile round trip / safely replaced bytes: %.2f\n",
                    T.at("BM_IniRoundTrip") / T.at("BM_SafeReplaceBytes"));
    if (T.count("BM_IniParseAndWrite") && T.count("BM_PlainBytes"))
        std::printf("ratio TIniFile parse and write back / plain bytes: %.2f\n",
                    T.at("BM_IniParseAndWrite") / T.at("BM_PlainBytes"));
    if (T.count("BM_IniParseAndWrite") && T.count("BM_SafeReplaceBytes"))
        std::printf("ratio TIniFile parse and write back / safely replaced bytes: %.2f\n",
                    T.at("BM_IniParseAndWrite") / T.at("BM_SafeReplaceBytes"));
    return 0;
}
