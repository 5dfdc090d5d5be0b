// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The text user file at full size: 16,368 sections of 36 keys and "Info", about 600,000 lines.
// Compares parsing, reading every key, changing one key per section and writing the file back
// through TIniFile with reading and writing the same bytes plainly, and prints the ratios. The
// honest floor is BM_PlainBytesFlushed: UpdateFile flushes the file to disk (through the safe
// replacement), so the cheapest way to the same I/O is a read into a warm buffer and a write
// with fsync; BM_PlainBytes, without the flush, is kept to show what the flush costs.
#include "platform/inifile.h"
#include "platform/safefile.h"
#include "userbase/users.h"

#include <string>
#include <vector>

#include "benchsupport.h"

namespace {

constexpr int UserCount = TUsers::MostUsers;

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

// The scratch directory with the text user file in it.
const TBenchDir &Dir()
{
    static const TBenchDir Instance;
    static const bool Written = (WritePlain(Instance.File("users.bbs"), MakeText()), true);
    (void)Written;
    return Instance;
}

void BM_PlainBytes(benchmark::State &State)
{
    // Read into a buffer already touched: the cheapest way to the same bytes.
    const std::string From = Dir().File("users.bbs"), To = Dir().File("copy.bbs");
    std::string Data(static_cast<std::size_t>(std::filesystem::file_size(From)), '\0');
    for (auto _ : State) {
        ReadPlain(From, Data);
        WritePlain(To, Data);
        benchmark::DoNotOptimize(Data.data());
    }
}

void BM_PlainBytesFlushed(benchmark::State &State)
{
    const std::string From = Dir().File("users.bbs"), To = Dir().File("flushed.bbs");
    std::string Data(static_cast<std::size_t>(std::filesystem::file_size(From)), '\0');
    for (auto _ : State) {
        ReadPlain(From, Data);
        WritePlain(To, Data, true);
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
    WritePlain(Path, ReadPlain(Dir().File("users.bbs")));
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
    WritePlain(Path, ReadPlain(Dir().File("users.bbs")));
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
BENCHMARK(BM_PlainBytesFlushed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SafeReplaceBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IniRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IniParseAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!InitializeRounds(argc, argv))
        return 1;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    // The goal is against the honest floor; the other ratios explain it.
    Reporter.PrintRatio("TIniFile round trip / plain bytes flushed to disk", "BM_IniRoundTrip",
                        "BM_PlainBytesFlushed", 3);
    Reporter.PrintRatio("TIniFile parse and write back / plain bytes flushed",
                        "BM_IniParseAndWrite", "BM_PlainBytesFlushed");
    Reporter.PrintRatio("TIniFile round trip / plain bytes, no flush", "BM_IniRoundTrip",
                        "BM_PlainBytes");
    Reporter.PrintRatio("TIniFile round trip / safely replaced bytes", "BM_IniRoundTrip",
                        "BM_SafeReplaceBytes");
    Reporter.PrintRatio("safely replaced bytes / plain bytes flushed", "BM_SafeReplaceBytes",
                        "BM_PlainBytesFlushed");
    return 0;
}
