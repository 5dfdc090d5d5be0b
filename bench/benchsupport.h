// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

// What the benchmarks share: a scratch directory, plain file I/O to measure against, and a
// reporter that keeps each benchmark's mean time so that main() can print the ratios measured
// in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

class TBenchDir
{
public:
    TBenchDir()
    {
        std::string Pattern
            = (std::filesystem::temp_directory_path() / "nurvel-bench-XXXXXX").string();
        if (!mkdtemp(Pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        Path_ = Pattern;
    }
    ~TBenchDir()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Path_, Ignored);
    }
    TBenchDir(const TBenchDir &) = delete;
    TBenchDir &operator=(const TBenchDir &) = delete;

    const std::string &Path() const { return Path_; }
    std::string File(const std::string &Name) const { return Path_ + "/" + Name; }

private:
    std::string Path_;
};

// Reads the whole file into Buffer, which must have the file's size.
inline void ReadPlain(const std::string &Path, std::string &Buffer)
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

inline std::string ReadPlain(const std::string &Path)
{
    std::string Buffer(static_cast<std::size_t>(std::filesystem::file_size(Path)), '\0');
    ReadPlain(Path, Buffer);
    return Buffer;
}

inline void WritePlain(const std::string &Path, const std::string &Data, bool Flush = false)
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

// Google Benchmark's command line, with rounds added unless it names its own: every benchmark
// runs five times, the rounds of all benchmarks shuffled together, so that the ratios are of
// medians of rounds taken side by side. Returns false on an unknown argument.
// glibc maps a large block of its own and, each time it frees one, raises the size from which
// it maps to that block's size: whether a 10 MB buffer then came fresh from the kernel (page
// faults, zeroed pages) or warm from the heap depended on what an earlier benchmark had freed,
// and the same load measured 7 or 14 ms. Thresholds set once stay where they are: every block
// up to 32 MB comes from the heap, and freed memory stays there for the next round, as in a
// program that has run a while. (Mapping every block anew instead made each round pay its
// page faults and measured the kernel's zeroing more than the work.)
inline void FixAllocatorThreshold()
{
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
}

inline bool InitializeRounds(int &argc, char **&argv)
{
    FixAllocatorThreshold();
    static std::vector<char *> Args;
    static char Rounds[] = "--benchmark_repetitions=5";
    static char Interleave[] = "--benchmark_enable_random_interleaving=true";
    Args.assign(argv, argv + argc);
    Args.insert(Args.begin() + 1, {Rounds, Interleave}); // later arguments win
    Args.push_back(nullptr);
    argc = static_cast<int>(Args.size()) - 1;
    argv = Args.data();
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

// Shows the usual console table and keeps the real time of every round of every benchmark.
class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &Runs) override
    {
        for (const Run &R : Runs) {
            if (R.run_type != Run::RT_Iteration || R.error_occurred)
                continue;
            Times_[R.run_name.function_name].push_back(R.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    double Mean(const std::string &Name) const
    {
        const auto It = Times_.find(Name);
        if (It == Times_.end() || It->second.empty())
            return 0;
        double Sum = 0;
        for (const double Time : It->second)
            Sum += Time;
        return Sum / static_cast<double>(It->second.size());
    }

    // The median of the rounds (the mean of the middle two for an even count).
    double Median(const std::string &Name) const
    {
        const auto It = Times_.find(Name);
        if (It == Times_.end() || It->second.empty())
            return 0;
        std::vector<double> Sorted = It->second;
        std::sort(Sorted.begin(), Sorted.end());
        const std::size_t N = Sorted.size();
        return N % 2 == 1 ? Sorted[N / 2] : (Sorted[N / 2 - 1] + Sorted[N / 2]) / 2;
    }

    int Rounds(const std::string &Name) const
    {
        const auto It = Times_.find(Name);
        return It == Times_.end() ? 0 : static_cast<int>(It->second.size());
    }

    // Prints the ratio of the medians Of / Base against Target; a benchmark that did not run
    // prints nothing.
    void PrintRatio(const char *What, const std::string &Of, const std::string &Base,
                    double Target) const
    {
        const double A = Median(Of);
        const double B = Median(Base);
        if (A <= 0 || B <= 0)
            return;
        const double Ratio = A / B;
        std::printf("%-52s %6.2fx  (target %gx: %s; medians of %d and %d rounds)\n", What, Ratio,
                    Target, Ratio <= Target ? "met" : "MISSED", Rounds(Of), Rounds(Base));
    }

    // The same without a target, for figures that explain others.
    void PrintRatio(const char *What, const std::string &Of, const std::string &Base) const
    {
        const double A = Median(Of);
        const double B = Median(Base);
        if (A > 0 && B > 0)
            std::printf("%-52s %6.2fx\n", What, A / B);
    }

    // The median of one benchmark, its range over the rounds, against an upper bound in the
    // benchmark's own time unit.
    void PrintTime(const char *What, const std::string &Name, double Target) const
    {
        const auto It = Times_.find(Name);
        if (It == Times_.end() || It->second.empty())
            return;
        const auto [Low, High] = std::minmax_element(It->second.begin(), It->second.end());
        const double Median = this->Median(Name);
        std::printf("%-52s %9.0f  (%.0f .. %.0f; target <= %g: %s; %d rounds)\n", What, Median,
                    *Low, *High, Target, Median <= Target ? "met" : "MISSED", Rounds(Name));
    }

private:
    std::map<std::string, std::vector<double>> Times_;
};
