// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The user base file against plain file I/O of the same bytes, on the largest base the list
// holds: LoadFromFile against one read() of the file, SaveToFile against open/write/close
// (and against open/write/fsync/close, since a save flushes the new file before renaming it);
// the reads into a buffer already touched, the cheapest way to the same bytes.
// Also what remembering the base costs (the stamp read before every load and after every
// save: stat, read, hash) against the load. Prints the ratios measured in this run.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "benchsupport.h"
#include "platform/codepages.h"
#include "platform/filestamp.h"
#include "platform/messages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"

namespace {

constexpr int UserCount = TUsers::MostUsers;

struct TFixture
{
    TBenchDir Dir;
    std::string BasePath = Dir.File("users.brv");
    std::string Image;
    TBrevandUsers Users;

    TFixture()
    {
        for (auto &Record : MakeSampleUsers(UserCount, 7))
            Users.Add(Record);
        Users.SaveToFile(BasePath);
        Image = ReadPlain(BasePath);
    }
};

TFixture *Fixture = nullptr;

// The loader's records must be those of the plain way: the file read whole, each record
// converted on its own and added through the name check of Add.
bool LoadGivesThePlainRecords()
{
    TBrevandUsers Loaded;
    TDocumentState Document;
    Document.HasFileName = true;
    Loaded.LoadFromFile(Fixture->BasePath, Document);
    TBrevandUsers Plain;
    for (std::size_t At = 0; At < Fixture->Image.size(); At += UserRecordSize) {
        auto Record = std::make_unique<TUserRecord>();
        std::memcpy(Record.get(), Fixture->Image.data() + At, UserRecordSize);
        OemToAnsiRecord(*Record);
        Plain.Add(Record);
    }
    if (Loaded.Count() != Plain.Count())
        return false;
    for (std::int16_t I = 0; I < Loaded.Count(); ++I)
        if (std::memcmp(Loaded.Get(I), Plain.Get(I), UserRecordSize) != 0)
            return false;
    return true;
}

// The floor of a load: the file read whole into one buffer that stays mapped and cached, the
// kernel's copy alone. A reload reads into the memory of the base before it as well.
void BM_PlainRead(benchmark::State &State)
{
    std::string Buffer(Fixture->Image.size(), '\0');
    for (auto _ : State) {
        ReadPlain(Fixture->BasePath, Buffer);
        benchmark::DoNotOptimize(Buffer.data());
    }
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Buffer.size()));
}

// The same into a new buffer every time, zero-filled: what fresh memory adds to a read.
void BM_PlainReadNewBuffer(benchmark::State &State)
{
    for (auto _ : State) {
        std::string Buffer(Fixture->Image.size(), '\0');
        ReadPlain(Fixture->BasePath, Buffer);
        benchmark::DoNotOptimize(Buffer.data());
    }
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

// The same pieces the load takes, each hashed once read: the read and the stamp's hash alone.
void BM_PlainReadAndHash(benchmark::State &State)
{
    std::string Buffer(Fixture->Image.size(), '\0');
    constexpr std::size_t Piece = 320 * UserRecordSize;
    for (auto _ : State) {
        const int Fd = open(Fixture->BasePath.c_str(), O_RDONLY | O_CLOEXEC);
        TStreamHash Hash;
        for (std::size_t Done = 0; Done < Buffer.size();) {
            const ssize_t Got
                = read(Fd, Buffer.data() + Done, std::min(Piece, Buffer.size() - Done));
            if (Got <= 0)
                break;
            Hash.Update(Buffer.data() + Done, static_cast<std::size_t>(Got));
            Done += static_cast<std::size_t>(Got);
        }
        close(Fd);
        benchmark::DoNotOptimize(Hash.Final());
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
    const std::string Path = Fixture->Dir.File("plain.brv");
    for (auto _ : State)
        WritePlain(Path, Fixture->Image, false);
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

void BM_PlainWriteFsync(benchmark::State &State)
{
    const std::string Path = Fixture->Dir.File("plain.brv");
    for (auto _ : State)
        WritePlain(Path, Fixture->Image, true);
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

void BM_SaveToFile(benchmark::State &State)
{
    const std::string Path = Fixture->Dir.File("saved.brv");
    for (auto _ : State)
        Fixture->Users.SaveToFile(Path);
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

void BM_HashBytes(benchmark::State &State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(HashBytes(Fixture->Image));
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

void BM_StampFile(benchmark::State &State)
{
    for (auto _ : State)
        if (!StampFile(Fixture->BasePath, 1 << 24).Hashed)
            State.SkipWithError("the base was not hashed");
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Fixture->Image.size()));
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainReadNewBuffer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainReadAndHash)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HashBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StampFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteFsync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!InitializeRounds(argc, argv))
        return 1;
    SelectCodePages(SystemCodePages());
    SetMessageHook([](const std::string &Text) { std::fprintf(stderr, "%s\n", Text.c_str()); });
    TFixture Instance;
    Fixture = &Instance;

    if (!LoadGivesThePlainRecords()) {
        std::fprintf(stderr, "LoadFromFile does not give the records of a plain load\n");
        return 1;
    }

    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    std::printf("\n%d users, %zu bytes; the loaded records are those of a plain load\n", UserCount,
                Instance.Image.size());
    Reporter.PrintRatio("LoadFromFile / plain read into a warm buffer", "BM_LoadFromFile",
                        "BM_PlainRead", 1.5);
    Reporter.PrintRatio("plain read into a new buffer / into a warm one", "BM_PlainReadNewBuffer",
                        "BM_PlainRead");
    Reporter.PrintRatio("plain read and hash / plain read", "BM_PlainReadAndHash", "BM_PlainRead");
    Reporter.PrintRatio("LoadFromFile / plain read and hash", "BM_LoadFromFile",
                        "BM_PlainReadAndHash");
    Reporter.PrintRatio("SaveToFile / plain write", "BM_SaveToFile", "BM_PlainWrite", 3);
    Reporter.PrintRatio("SaveToFile / plain write + fsync", "BM_SaveToFile", "BM_PlainWriteFsync",
                        3);
    Reporter.PrintRatio("stamp / plain read", "BM_StampFile", "BM_PlainRead");
    Reporter.PrintRatio("stamp / LoadFromFile", "BM_StampFile", "BM_LoadFromFile");
    benchmark::Shutdown();
    return 0;
}
