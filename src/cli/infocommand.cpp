// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// info: the Information dialog as text, its captions and values row by row.
#include <cstdio>

#include "cli/commands.h"
#include "cli/programsetup.h"
#include "platform/codepagechoice.h"
#include "userbase/usertotals.h"

int RunInfo(const TCommandLine &Line, std::string &Out)
{
    const std::string &Base = Line.Operands[0];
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
    Out = "Information for " + Base + "\n";
    for (const auto &Row : Rows) {
        char Text[64];
        std::snprintf(Text, sizeof Text, "%-16s %11lld\n", Row.Caption, Row.Value);
        Out += Text;
    }
    char Pair[64];
    std::snprintf(Pair, sizeof Pair, "%-16s %11s\n", "Code pages",
                  CodePagesText(CurrentCodePages()).c_str());
    Out += Pair;
    return 0;
}
