// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// A stand-in for a running board: callers' records rewritten in place at their 624-byte
// offsets (calls and time today up), sign-ups appended, a caller's new alias written into its
// name field, a purge that rewrites the file without one record, each logged; and the checks
// of a file against that log.
//   bbssim run FILE LOG FIRST LAST SIGNUPS ACTIONS INTERVAL_MS [OPTION]...
//     callers: records FIRST..LAST. Options:
//       follow=FILE         lines OLD>NEW: the sysop's renames, read before every action
//       rename=INDEX>NEW    halfway, record INDEX (a caller, say) renamed in place to NEW;
//                           more than one may be given
//       purge=INDEX         halfway, just before the rename, record INDEX purged
//       maintain=FILE       the purge and the rename once FILE is there instead; the calls
//                           go on past ACTIONS until they are done
//   bbssim names FILE INDEX...                       the names of those records
//   bbssim check FILE LOG [EDIT]...                  the sysop's edits: NAME removed,
//                                                    NAME=LOCATION set or OLD>NEW renamed;
//                                                    exit 1 on a loss or a doubled user
#include <algorithm>
#include <cctype>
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
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t RecordSize = 624;
constexpr std::size_t NoCallsAt = 434;
constexpr std::size_t TimeTodayAt = 474;
constexpr std::size_t NameSize = 36;
constexpr std::size_t LocationAt = 37;

std::string ReadAll(const std::string &File)
{
    std::ifstream In(File, std::ios::binary);
    std::ostringstream Bytes;
    Bytes << In.rdbuf();
    return Bytes.str();
}

// The file as the open descriptor sees it: a save that renamed another file in meanwhile
// does not mix two files into one read.
std::string ReadFd(int Fd)
{
    std::string Bytes;
    char Chunk[1 << 16];
    for (off_t At = 0;;) {
        const ssize_t Got = pread(Fd, Chunk, sizeof Chunk, At);
        if (Got <= 0)
            return Bytes;
        Bytes.append(Chunk, static_cast<std::size_t>(Got));
        At += Got;
    }
}

std::string NameAt(const std::string &Bytes, std::size_t Index)
{
    const std::size_t At = Index * RecordSize;
    const auto Length = static_cast<unsigned char>(Bytes[At]);
    return Bytes.substr(At + 1, std::min<std::size_t>(Length, NameSize));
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

// Whether Fd is still the file named File: a write into a file a save has since replaced
// never reaches the base, and the board does not count it.
bool StillTheFile(int Fd, const std::string &File)
{
    struct stat Open = {};
    struct stat Named = {};
    return fstat(Fd, &Open) == 0 && stat(File.c_str(), &Named) == 0 && Open.st_ino == Named.st_ino
        && Open.st_dev == Named.st_dev;
}

// OLD>NEW, split at the first '>'.
std::pair<std::string, std::string> SplitRename(const std::string &Text)
{
    const std::size_t At = Text.find('>');
    if (At == std::string::npos)
        return {Text, {}};
    return {Text.substr(0, At), Text.substr(At + 1)};
}

struct TBoardJobs
{
    std::string Follow; // the sysop's renames, OLD>NEW a line
    std::string PurgeName; // empty: none, or done
    std::vector<std::pair<std::string, std::string>> Renames; // OLD, NEW: those to do
    std::string Trigger; // the file whose coming starts them; empty: halfway
    bool Tried = false; // tried once: a job found done later was carried by a save

    bool Pending() const { return !PurgeName.empty() || !Renames.empty(); }
    bool Due(int Action, int Actions) const
    {
        return Pending()
            && (Trigger.empty() ? Action > Actions / 2 : access(Trigger.c_str(), F_OK) == 0);
    }
};

enum class TDone : std::uint8_t { Written, Already, Failed };

// The callers follow the sysop's renames: a caller logs in under the name the sysop gave.
void FollowRenames(const std::string &Follow, std::vector<std::string> &Callers)
{
    if (Follow.empty())
        return;
    std::ifstream In(Follow);
    for (std::string Line; std::getline(In, Line);) {
        const auto [Old, New] = SplitRename(Line);
        std::replace(Callers.begin(), Callers.end(), Old, New);
    }
}

// The purge: the records after Name's moved up by one, the file cut by one record, in place.
TDone Purge(int Fd, const std::string &Name)
{
    const std::string Bytes = ReadFd(Fd);
    const auto Now = Positions(Bytes);
    const auto Found = Now.find(Name);
    if (Found == Now.end())
        return TDone::Already;
    const std::size_t At = Found->second * RecordSize;
    const std::string Tail = Bytes.substr(At + RecordSize);
    return pwrite(Fd, Tail.data(), Tail.size(), static_cast<off_t>(At))
                == static_cast<ssize_t>(Tail.size())
            && ftruncate(Fd, static_cast<off_t>(Bytes.size() - RecordSize)) == 0
        ? TDone::Written
        : TDone::Failed;
}

// A new alias: the new name in the record's name field, at its offset.
TDone Rename(int Fd, const std::string &From, const std::string &To)
{
    const std::string Bytes = ReadFd(Fd);
    const auto Now = Positions(Bytes);
    const auto Found = Now.find(From);
    if (Found == Now.end())
        return Now.count(To) ? TDone::Already : TDone::Failed;
    std::string Field(1 + NameSize, '\0');
    Field[0] = static_cast<char>(To.size());
    Field.replace(1, To.size(), To);
    const off_t At = static_cast<off_t>(Found->second * RecordSize);
    return pwrite(Fd, Field.data(), Field.size(), At) == static_cast<ssize_t>(Field.size())
        ? TDone::Written
        : TDone::Failed;
}

int Run(const std::string &File, const std::string &Log, int First, int Last, int SignUps,
        int Actions, int IntervalMs, TBoardJobs Jobs)
{
    const std::string Start = ReadAll(File);
    std::vector<std::string> Callers;
    for (int I = First; I <= Last; ++I)
        Callers.push_back(NameAt(Start, static_cast<std::size_t>(I)));
    std::ofstream Out(Log, std::ios::app);
    const int SignUpEvery = SignUps > 0 ? Actions / SignUps : Actions + 1;
    int Joined = 0;
    // Past ACTIONS only for maintenance still waiting for its trigger, a minute at most.
    const int MostActions = Actions + 60000 / std::max(IntervalMs, 1);
    for (int Action = 1; Action <= Actions || (Jobs.Pending() && Action <= MostActions); ++Action) {
        std::this_thread::sleep_for(std::chrono::milliseconds(IntervalMs));
        FollowRenames(Jobs.Follow, Callers);
        const int Fd = open(File.c_str(), O_RDWR);
        if (Fd < 0)
            continue; // between a save's unlink and rename: the caller calls again later
        if (Jobs.Due(Action, Actions)) {
            // The board's maintenance, one burst: the purge, then the new alias. One that went
            // into a file a save replaced meanwhile is done again at the next action, unless
            // that save carried it already.
            if (!Jobs.PurgeName.empty()) {
                const TDone Done = Purge(Fd, Jobs.PurgeName);
                if ((Done == TDone::Written && StillTheFile(Fd, File))
                    || (Done == TDone::Already && Jobs.Tried)) {
                    Out << "purge " << Jobs.PurgeName << '\n';
                    Jobs.PurgeName.clear();
                }
            }
            for (auto Job = Jobs.Renames.begin();
                 Jobs.PurgeName.empty() && Job != Jobs.Renames.end();) {
                const auto &[From, To] = *Job;
                const TDone Done = Rename(Fd, From, To);
                if ((Done == TDone::Written && StillTheFile(Fd, File))
                    || (Done == TDone::Already && Jobs.Tried)) {
                    Out << "rename " << From << '>' << To << '\n';
                    std::replace(Callers.begin(), Callers.end(), From, To);
                    Job = Jobs.Renames.erase(Job);
                } else {
                    ++Job;
                }
            }
            Jobs.Tried = true;
        } else if (Action % SignUpEvery == 0 && Joined < SignUps) {
            std::string Record(RecordSize, '\0');
            const std::string Name = "Newcaller " + std::to_string(Joined + 1);
            Record[0] = static_cast<char>(Name.size());
            Record.replace(1, Name.size(), Name);
            std::memcpy(Record.data() + 421, "\7ENGLISH", 8);
            const off_t End = lseek(Fd, 0, SEEK_END);
            if (pwrite(Fd, Record.data(), RecordSize, End / RecordSize * RecordSize)
                    == static_cast<ssize_t>(RecordSize)
                && StillTheFile(Fd, File)) {
                Out << "signup " << Name << '\n';
                ++Joined;
            }
        } else {
            const std::string Bytes = ReadFd(Fd);
            const auto Now = Positions(Bytes);
            const std::string &Name = Callers[static_cast<std::size_t>(Action) % Callers.size()];
            const auto Found = Now.find(Name);
            if (Found != Now.end()) {
                const std::size_t At = Found->second * RecordSize;
                const std::int32_t Calls = IntAt(Bytes, At + NoCallsAt) + 1;
                const std::int32_t Time = IntAt(Bytes, At + TimeTodayAt) + 61;
                if (pwrite(Fd, &Calls, 4, static_cast<off_t>(At + NoCallsAt)) == 4
                    && pwrite(Fd, &Time, 4, static_cast<off_t>(At + TimeTodayAt)) == 4
                    && StillTheFile(Fd, File))
                    Out << "call " << Calls << ' ' << Time << ' ' << Name << '\n';
            }
        }
        close(Fd);
        Out.flush();
    }
    return 0;
}

std::string Upper(std::string Name)
{
    for (char &C : Name)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return Name;
}

struct TKept
{
    int Kept = 0;
    int Tried = 0;
    void Count(bool Held, const std::string &Loss)
    {
        ++Tried;
        if (Held)
            ++Kept;
        else
            std::cerr << "bbssim: " << Loss << " is lost\n";
    }
};

int Check(const std::string &File, const std::string &Log, const std::vector<std::string> &Edits)
{
    const std::string Bytes = ReadAll(File);
    const auto Now = Positions(Bytes);
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> LastCall;
    std::set<std::string> SignedUp;
    std::vector<std::pair<std::string, std::string>> BoardRenames;
    std::vector<std::string> Purged;
    std::map<std::string, std::string> Renamed; // every rename, the board's and the sysop's
    int Calls = 0;
    std::vector<std::pair<std::string, std::pair<std::int32_t, std::int32_t>>> CallLog;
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
            CallLog.push_back({Name, {NoCalls, Time}});
            ++Calls;
        } else if (Kind == "signup" || Kind == "purge" || Kind == "rename") {
            std::string Name;
            std::getline(Words >> std::ws, Name);
            if (Kind == "signup")
                SignedUp.insert(Name);
            else if (Kind == "purge")
                Purged.push_back(Name);
            else
                BoardRenames.push_back(SplitRename(Name));
        }
    }
    for (const auto &[Old, New] : BoardRenames)
        Renamed[Old] = New;
    // A user both renamed, each to another name: the window asked, and the sysop's answer
    // kept the sysop's name; the board's name leads there too.
    std::map<std::string, std::string> Asked; // the board's new name, the sysop's
    for (const std::string &Edit : Edits) {
        if (Edit.find('>') == std::string::npos)
            continue;
        const auto [Old, New] = SplitRename(Edit);
        const auto Board = Renamed.find(Old);
        if (Board != Renamed.end() && Board->second != New) {
            Asked[Board->second] = New;
            Renamed[Board->second] = New;
        }
        Renamed[Old] = New;
    }
    auto Current = [&](std::string Name) {
        for (int Step = 0; Step < 8 && Renamed.count(Name); ++Step)
            Name = Renamed.at(Name);
        return Name;
    };
    // A caller's record holds its last call, under the name it has now.
    for (const auto &[Name, Call] : CallLog)
        LastCall[Current(Name)] = Call;
    TKept Sysop;
    TKept LastCalls;
    TKept Board;
    TKept Joined;
    for (const auto &[Name, Last] : LastCall) {
        const auto Found = Now.find(Name);
        LastCalls.Count(
            Found != Now.end() && IntAt(Bytes, Found->second * RecordSize + NoCallsAt) == Last.first
                && IntAt(Bytes, Found->second * RecordSize + TimeTodayAt) == Last.second,
            "the last call of " + Name);
    }
    auto RenameHeld = [&](const std::string &Old, const std::string &New) {
        return !Now.count(Old) && Now.count(Current(New));
    };
    for (const auto &[Old, New] : BoardRenames)
        Board.Count(RenameHeld(Old, New) && (!Asked.count(New) || !Now.count(New)),
                    "the board's rename " + Old + ">" + New);
    for (const std::string &Name : Purged)
        Board.Count(!Now.count(Name), "the purge of " + Name);
    for (const std::string &Name : SignedUp)
        Joined.Count(Now.count(Current(Name)) > 0, "the sign-up " + Name);
    for (const std::string &Edit : Edits) {
        const std::size_t Equals = Edit.find('=');
        if (Edit.find('>') != std::string::npos) {
            const auto [Old, New] = SplitRename(Edit);
            Sysop.Count(RenameHeld(Old, New), "the sysop's edit " + Edit);
            continue;
        }
        const std::string Name = Edit.substr(0, Equals);
        const auto Found = Now.find(Current(Name));
        bool Kept = Found == Now.end();
        if (Equals != std::string::npos && Found != Now.end()) {
            const std::size_t At = Found->second * RecordSize + LocationAt;
            const auto Length = static_cast<unsigned char>(Bytes[At]);
            Kept = Bytes.substr(At + 1, std::min<std::size_t>(Length, 50))
                == Edit.substr(Equals + 1);
        }
        Sysop.Count(Kept, "the sysop's edit " + Edit);
    }
    std::map<std::string, int> Held;
    for (std::size_t I = 0; I < Bytes.size() / RecordSize; ++I)
        ++Held[Upper(NameAt(Bytes, I))];
    int Doubled = 0;
    for (const auto &[Name, Times] : Held)
        if (Times > 1) {
            ++Doubled;
            std::cerr << "bbssim: " << Name << " is there " << Times << " times\n";
        }
    std::cout << "sysop edits kept " << Sysop.Kept << "/" << Sysop.Tried << ", BBS updates kept "
              << LastCalls.Kept + Board.Kept << "/" << LastCalls.Tried + Board.Tried
              << " (callers' last calls " << LastCalls.Kept << "/" << LastCalls.Tried << " of "
              << Calls << " calls, board renames and purges " << Board.Kept << "/" << Board.Tried
              << ", " << Asked.size() << " decided by the sysop's answer), new users kept "
              << Joined.Kept << "/" << Joined.Tried << ", users doubled " << Doubled << '\n';
    const bool Lost = Sysop.Kept < Sysop.Tried || LastCalls.Kept < LastCalls.Tried
        || Board.Kept < Board.Tried || Joined.Kept < Joined.Tried;
    return Lost || Doubled > 0 ? 1 : 0;
}

} // namespace

int main(int Argc, char **Argv)
{
    const std::vector<std::string> Args(Argv + 1, Argv + Argc);
    if (Args.size() >= 8 && Args[0] == "run") {
        const std::string Start = ReadAll(Args[1]);
        TBoardJobs Jobs;
        for (std::size_t I = 8; I < Args.size(); ++I) {
            const std::string &Option = Args[I];
            const std::size_t Equals = Option.find('=');
            const std::string Key = Option.substr(0, Equals);
            const std::string Value = Equals == std::string::npos ? "" : Option.substr(Equals + 1);
            if (Key == "follow") {
                Jobs.Follow = Value;
            } else if (Key == "maintain") {
                Jobs.Trigger = Value;
            } else if (Key == "purge") {
                Jobs.PurgeName = NameAt(Start, std::stoul(Value));
            } else if (Key == "rename") {
                const auto [Index, New] = SplitRename(Value);
                Jobs.Renames.emplace_back(NameAt(Start, std::stoul(Index)), New);
            } else {
                std::cerr << "bbssim: unknown option " << Option << '\n';
                return 2;
            }
        }
        return Run(Args[1], Args[2], std::stoi(Args[3]), std::stoi(Args[4]), std::stoi(Args[5]),
                   std::stoi(Args[6]), std::stoi(Args[7]), Jobs);
    }
    if (Args.size() >= 2 && Args[0] == "names") {
        const std::string Bytes = ReadAll(Args[1]);
        for (std::size_t I = 2; I < Args.size(); ++I)
            std::cout << NameAt(Bytes, std::stoul(Args[I])) << '\n';
        return 0;
    }
    if (Args.size() >= 3 && Args[0] == "check")
        return Check(Args[1], Args[2], std::vector<std::string>(Args.begin() + 3, Args.end()));
    std::cerr << "usage: bbssim run|names|check ...\n";
    return 2;
}
