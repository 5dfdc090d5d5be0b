// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Writes a user base of fictional users: makesample --count N --seed S --output FILE
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "platform/codepages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"

namespace {

// Turns a count, a seed and a file name from the command line into a user base file. main reads
// the options first and stops at the first wrong one, before a user is made; then it selects the
// code pages, has MakeSampleUsers build the records, adds them to a TBrevandUsers and saves that
// list. Wrong arguments and caught failures end in Fail with exit code 1.
const std::string Usage = "usage: makesample [--count N] [--seed S] [--output FILE]\n"
                          "  --count N    number of users, 0.."
    + std::to_string(TUsers::MostUsers)
    + " (default 200)\n"
      "  --seed S     seed of the generator, 0..4294967295 (default 1)\n"
      "  --output F   the user base file to write (default ./users.brv)\n";

// The whole text must be used up: "12x" stops at the x and is refused, as is a number too big for
// T. A minus sign is read only for signed types, so "-1" fails as a seed but parses as a count,
// which main then checks for its range.
template<typename T> bool ParseNumber(std::string_view Text, T &Value)
{
    const char *End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    return Error == std::errc() && Stop == End && !Text.empty();
}

int Fail(const std::string &Message)
{
    std::fprintf(stderr, "makesample: %s\n", Message.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    int Count = 200;
    std::uint32_t Seed = 1;
    std::string Output = "./users.brv";
    for (int I = 1; I < argc; ++I) {
        const std::string_view Option = argv[I];
        if (Option == "--help" || Option == "-h") {
            std::fputs(Usage.c_str(), stdout);
            return 0;
        }
        if (Option != "--count" && Option != "--seed" && Option != "--output") {
            std::fputs(Usage.c_str(), stderr);
            return Fail("unknown argument '" + std::string(Option) + "'");
        }
        if (I + 1 >= argc)
            return Fail("missing value after " + std::string(Option));
        // Steps onto the value, so that the loop's own step leads to the next option.
        const std::string_view Value = argv[++I];
        if (Option == "--count") {
            if (!ParseNumber(Value, Count) || Count < 0 || Count > TUsers::MostUsers)
                return Fail("--count wants a number from 0 to " + std::to_string(TUsers::MostUsers)
                            + ", not '" + std::string(Value) + "'");
        } else if (Option == "--seed") {
            if (!ParseNumber(Value, Seed))
                return Fail("--seed wants a number from 0 to 4294967295, not '" + std::string(Value)
                            + "'");
        } else {
            if (Value.empty())
                return Fail("--output wants a file name");
            Output = Value;
        }
    }

    try {
        // Has to come before the users are made, as their texts are converted to the selected
        // pages.
        SelectCodePages(SystemCodePages());
        TBrevandUsers Users;
        // One refused name ends the run before the file is written.
        for (auto &User : MakeSampleUsers(Count, Seed))
            if (!Users.Add(User))
                return Fail("the generator made a duplicate name");
        Users.SaveToFile(Output);
        std::printf("makesample: wrote %d users to %s\n", static_cast<int>(Users.Count()),
                    Output.c_str());
    } catch (const std::exception &Error) {
        return Fail("cannot write " + Output + ": " + Error.what());
    }
    return 0;
}
