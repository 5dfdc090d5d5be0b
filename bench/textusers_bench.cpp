// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The text user file on the largest base the list holds, against the user base file of the same
// users (the format the program normally reads and writes) and against plain I/O of the text's
// own bytes. Prints the ratios measured in this run.
#include <cstdio>
#include <string>

#include "benchsupport.h"
#include "platform/codepages.h"
#include "platform/messages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"
#include "userbase/textusers.h"

namespace {

constexpr int UserCount = TUsers::MostUsers;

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
BENCHMARK(BM_BaseSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteTextFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    std::printf("\n%d users, %zu bytes of text\n", UserCount, Instance.Text.size());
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
