// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// What remembering the base costs on the largest base the list holds: the stamp read before
// every load and after every save (stat, read, hash), against the load itself and against one
// plain read of the file. Prints the ratios measured in this run.
#include <cstdio>
#include <string>

#include "benchsupport.h"
#include "platform/codepages.h"
#include "platform/filestamp.h"
#include "platform/messages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"

namespace {

constexpr int UserCount = 16368;

struct TFixture
{
    TBenchDir Dir;
    std::string BasePath = Dir.File("users.brv");
    std::string Image;

    // The base goes to disk through TBrevandUsers and is then read back, so Image holds the exact
    // bytes of the file and the hash in memory covers the same data as the stamp.
    TFixture()
    {
        TBrevandUsers Users;
        for (auto &Record : MakeSampleUsers(UserCount, 7))
            Users.Add(Record);
        Users.SaveToFile(BasePath);
        Image = ReadPlain(BasePath);
    }
};

TFixture *Fixture = nullptr;

void BM_PlainRead(benchmark::State &State)
{
    for (auto _ : State) {
        // A fresh buffer is allocated and zero-filled inside the timed loop, so the plain read
        // includes that cost. ReadPlain fills exactly the size it is given.
        std::string Buffer(Fixture->Image.size(), '\0');
        ReadPlain(Fixture->BasePath, Buffer);
        benchmark::DoNotOptimize(Buffer.data());
    }
}

// Hashes the image already in memory, which separates the cost of the hash from that of reaching
// the file.
void BM_HashBytes(benchmark::State &State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(HashBytes(Fixture->Image));
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

void BM_StampFile(benchmark::State &State)
{
    for (auto _ : State) {
        // The second argument is 16,777,216. The check below matters because a stamp without its
        // hash would look far too cheap; a run marked as failed is left out of the ratios.
        const TFileStamp Stamp = StampFile(Fixture->BasePath, 1 << 24);
        if (!Stamp.Hashed)
            State.SkipWithError("the base was not hashed");
    }
}

// Users and Document are kept across iterations, so from the second one on the load also has to
// replace a full list.
void BM_LoadFromFile(benchmark::State &State)
{
    TBrevandUsers Users;
    TDocumentState Document;
    for (auto _ : State) {
        // Set again before each load, so that every iteration starts with the same flag whatever
        // the previous load left there.
        Document.HasFileName = true;
        Users.LoadFromFile(Fixture->BasePath, Document);
    }
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HashBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StampFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SelectCodePages(SystemCodePages());
    // Messages go to stderr, apart from the results on stdout. The hook is in place before the
    // fixture saves and reads its base.
    SetMessageHook([](const std::string &Text) { std::fprintf(stderr, "%s\n", Text.c_str()); });
    TFixture Instance;
    Fixture = &Instance;

    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    std::printf("\n%d users, %zu bytes\n", UserCount, Instance.Image.size());
    // These ratios carry no target and so no verdict: 6 ms against 4 ms prints just 1.50x.
    Reporter.PrintRatio("stamp / plain read", "BM_StampFile", "BM_PlainRead");
    Reporter.PrintRatio("hash / plain read", "BM_HashBytes", "BM_PlainRead");
    Reporter.PrintRatio("stamp / LoadFromFile", "BM_StampFile", "BM_LoadFromFile");
    benchmark::Shutdown();
    return 0;
}
