// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// info: the Information dialog as text, its captions and values row by row.
#include <cstdio>

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/programsetup.h"
#include "platform/codepagechoice.h"
#include "userbase/usertotals.h"

namespace {

// Prints the totals of a user base as aligned rows of caption and value. RunInfo loads the base,
// sums its users, then writes a heading, the five totals from a local table and the code page
// pair. The pair is asked for after loading, since it can depend on the base.
int RunInfo(const TCommandLine &Line, TOutput &Out)
{
    const TInputFile Base(Line.Operands[0], MostBaseBytes);
    const TUserTotals Totals = SumUserTotals(*LoadUserBase(Base));
    const struct
    {
        const char *Caption;
        long long Value;
    } Rows[] = {
        {"Total Calls", Totals.Calls},
        {"Total Users", Totals.Users},
        {"Mesages Posted", Totals.MessagesPosted},
        {"Total Downloads", Totals.Downloads},
        {"Total Uploads", Totals.Uploads},
    };
    Out << "Information for " + Base.Name() + "\n";
    for (const auto &Row : Rows) {
        char Text[64];
        // The longest caption has 15 characters and fits its column of 16. Even a value of 20
        // characters gives a line of 38, within the buffer.
        std::snprintf(Text, sizeof Text, "%-16s %11lld\n", Row.Caption, Row.Value);
        Out << Text;
    }
    char Pair[64];
    // Same widths as above, so that the pair ends in the column of the numbers.
    std::snprintf(Pair, sizeof Pair, "%-16s %11s\n", "Code pages",
                  CodePagesText(CurrentCodePages()).c_str());
    Out << Pair;
    return 0;
}

} // namespace

const TCommandDef InfoCommand = {
    "info",
    {"BASE"},
    "the totals of Nurvel's Information dialog",
    "Prints the calls, users, messages posted, downloads and uploads of all users, as\n"
    "Nurvel's Information dialog sums them. BASE '-' reads the base from standard input.\n",
    {},
    "nurvel-users info users.brv",
    RunInfo,
};
