// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// A stand-in for a running board: callers' records rewritten in place at their 624-byte
// offsets (calls and time today up), sign-ups appended, each logged; and the checks of a file
// against that log.
//   bbssim run FILE LOG FIRST LAST SIGNUPS ACTIONS INTERVAL_MS  callers: records FIRST..LAST
//   bbssim names FILE INDEX...                                   the names of those records
//   bbssim check FILE LOG [NAME | NAME=LOCATION]...  the sysop's edits: NAME removed, or
//                                                    NAME's location set; exit 1 on a loss
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t RecordSize = 624;
constexpr std::size_t NoCallsAt = 434;
constexpr std::size_t TimeTodayAt = 474;

std::string ReadAll(const std::string &File)
{
    std::ifstream In(File, std::ios::binary);
    std::ostringstream Bytes;
    Bytes << In.rdbuf();
    return Bytes.str();
}

std::string NameAt(const std::string &Bytes, std::size_t Index)
{
    const std::size_t At = Index * RecordSize;
    const auto Length = static_cast<unsigned char>(Bytes[At]);
    return Bytes.substr(At + 1, std::min<std::size_t>(Length, 36));
}

std::int32_t IntAt(const std::string &Bytes, std::size_t At)
{
    std::int32_t Value = 0;
    std::memcpy(&Value, Bytes.data() + At, sizeof Value);
    return Value;
}

// Where each name's record is now; the sysop's saves move records.
std::map<std::string, std::size_t> Positions(const std::string &Bytes)
{
    std::map<std::string, std::size_t> Found;
    for (std::size_t I = 0; I < Bytes.size() / RecordSize; ++I)
        Found.emplace(NameAt(Bytes, I), I);
    return Found;
}

int Run(const std::string &File, const std::string &Log, int First, int Last, int SignUps,
        int Actions, int IntervalMs)
{
    const std::string Start = ReadAll(File);
    std::vector<std::string> Callers;
    for (int I = First; I <= Last; ++I)
        Callers.push_back(NameAt(Start, static_cast<std::size_t>(I)));
    std::ofstream Out(Log, std::ios::app);
    const int SignUpEvery = SignUps > 0 ? Actions / SignUps : Actions + 1;
    int Joined = 0;
    for (int Action = 1; Action <= Actions; ++Action) {
        std::this_thread::sleep_for(std::chrono::milliseconds(IntervalMs));
        const int Fd = open(File.c_str(), O_RDWR);
        if (Fd < 0)
            continue; // between a save's unlink and rename: the caller calls again later
        if (Action % SignUpEvery == 0 && Joined < SignUps) {
            std::string Record(RecordSize, '\0');
            const std::string Name = "Newcaller " + std::to_string(++Joined);
            Record[0] = static_cast<char>(Name.size());
            Record.replace(1, Name.size(), Name);
            std::memcpy(Record.data() + 421, "\7ENGLISH", 8);
            const off_t End = lseek(Fd, 0, SEEK_END);
            if (pwrite(Fd, Record.data(), RecordSize, End / RecordSize * RecordSize)
                == static_cast<ssize_t>(RecordSize))
                Out << "signup " << Name << '\n';
        } else {
            const std::string Bytes = ReadAll(File);
            const auto Now = Positions(Bytes);
            const std::string &Name = Callers[static_cast<std::size_t>(Action) % Callers.size()];
            const auto Found = Now.find(Name);
            if (Found != Now.end()) {
                const std::size_t At = Found->second * RecordSize;
                const std::int32_t Calls = IntAt(Bytes, At + NoCallsAt) + 1;
                const std::int32_t Time = IntAt(Bytes, At + TimeTodayAt) + 61;
                if (pwrite(Fd, &Calls, 4, static_cast<off_t>(At + NoCallsAt)) == 4
                    && pwrite(Fd, &Time, 4, static_cast<off_t>(At + TimeTodayAt)) == 4)
                    Out << "call " << Calls << ' ' << Time << ' ' << Name << '\n';
            }
        }
        close(Fd);
        Out.flush();
    }
    return 0;
}

int Check(const std::string &File, const std::string &Log, const std::set<std::string> &Removed)
{
    const std::string Bytes = ReadAll(File);
    const auto Now = Positions(Bytes);
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> LastCall;
    std::set<std::string> SignedUp;
    int Calls = 0;
    std::ifstream In(Log);
    for (std::string Line; std::getline(In, Line);) {
        std::istringstream Words(Line);
        std::string Kind;
        Words >> Kind;
        if (Kind == "call") {
            std::int32_t NoCalls = 0;
            std::int32_t Time = 0;
            Words >> NoCalls >> Time;
            std::string Name;
            std::getline(Words >> std::ws, Name);
            LastCall[Name] = {NoCalls, Time};
            ++Calls;
        } else if (Kind == "signup") {
            std::string Name;
            std::getline(Words >> std::ws, Name);
            SignedUp.insert(Name);
        }
    }
    // A caller's record holds its last call: every earlier one is in it too.
    int CallsKept = 0;
    for (const auto &[Name, Last] : LastCall) {
        const auto Found = Now.find(Name);
        if (Found != Now.end() && IntAt(Bytes, Found->second * RecordSize + NoCallsAt) == Last.first
            && IntAt(Bytes, Found->second * RecordSize + TimeTodayAt) == Last.second)
            ++CallsKept;
        else
            std::cerr << "bbssim: the last call of " << Name << " is lost\n";
    }
    int Joined = 0;
    for (const std::string &Name : SignedUp) {
        if (Now.count(Name))
            ++Joined;
        else
            std::cerr << "bbssim: the sign-up " << Name << " is lost\n";
    }
    int Gone = 0;
    for (const std::string &Edit : Removed) {
        const std::size_t Equals = Edit.find('=');
        const std::string Name = Edit.substr(0, Equals);
        const auto Found = Now.find(Name);
        bool Kept = Found == Now.end();
        if (Equals != std::string::npos && Found != Now.end()) {
            const std::size_t At = Found->second * RecordSize + 37; // the location
            const auto Length = static_cast<unsigned char>(Bytes[At]);
            Kept = Bytes.substr(At + 1, std::min<std::size_t>(Length, 50))
                == Edit.substr(Equals + 1);
        }
        if (Kept)
            ++Gone;
        else
            std::cerr << "bbssim: the sysop's edit " << Edit << " is lost\n";
    }
    std::cout << "sysop edits kept " << Gone << "/" << Removed.size()
              << ", callers' last calls kept " << CallsKept << "/" << LastCall.size() << " (of "
              << Calls << " calls), new users kept " << Joined << "/" << SignedUp.size() << '\n';
    return Gone == static_cast<int>(Removed.size())
            && CallsKept == static_cast<int>(LastCall.size())
            && Joined == static_cast<int>(SignedUp.size())
        ? 0
        : 1;
}

} // namespace

int main(int Argc, char **Argv)
{
    const std::vector<std::string> Args(Argv + 1, Argv + Argc);
    if (Args.size() == 8 && Args[0] == "run")
        return Run(Args[1], Args[2], std::stoi(Args[3]), std::stoi(Args[4]), std::stoi(Args[5]),
                   std::stoi(Args[6]), std::stoi(Args[7]));
    if (Args.size() >= 2 && Args[0] == "names") {
        const std::string Bytes = ReadAll(Args[1]);
        for (std::size_t I = 2; I < Args.size(); ++I)
            std::cout << NameAt(Bytes, std::stoul(Args[I])) << '\n';
        return 0;
    }
    if (Args.size() >= 3 && Args[0] == "check")
        return Check(Args[1], Args[2], std::set<std::string>(Args.begin() + 3, Args.end()));
    std::cerr << "usage: bbssim run|names|check ...\n";
    return 2;
}
