// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// nurvel-users: Nurvel's user base from the shell, on the same core as the program, no GUI.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/commanderror.h"
#include "cli/commandline.h"
#include "cli/programsetup.h"
#include "cli/progress.h"

namespace {

constexpr const char *Program = "nurvel-users";

// The exit status: Status, or 1 when standard output cannot take Out (a full disk, /dev/full).
int WriteOut(const std::string &Out, int Status)
{
    if (std::fwrite(Out.data(), 1, Out.size(), stdout) == Out.size() && std::fflush(stdout) == 0)
        return Status;
    std::fprintf(stderr, "%s: cannot write the output\n", Program);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const TCommandLine Line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (Line.Help)
            return WriteOut(UsageText(), 0);
        if (Line.Version)
            return WriteOut(std::string(Program) + " " NURVEL_VERSION "\n", 0);

        SetUpAsNurvel(Line);
        std::string Out;
        int Status;
        {
            const TProgressLine Progress(Line.Command + " " + Line.Operands[0]);
            Status = Line.Run(Line, Out);
        }
        return WriteOut(Out, Status);
    } catch (const EUsageError &Error) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", Program,
                     Error.what(), Program);
        return 2;
    } catch (const ECommandError &Error) {
        std::fprintf(stderr, "%s: %s\n", Program, Error.what());
        return Error.Status;
    } catch (const std::exception &Error) {
        std::fprintf(stderr, "%s: %s\n", Program, Error.what());
        return 1;
    }
}
