// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// nurvel-users: Nurvel's user base from the shell, on the same core as the program, no GUI.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/commanderror.h"
#include "cli/commandline.h"
#include "cli/output.h"
#include "cli/programsetup.h"
#include "cli/progress.h"

namespace {

constexpr const char *Program = "nurvel-users";

// The exit status: Status, or 1 when standard output could not take everything (a full disk,
// /dev/full).
int Finished(TOutput &Out, int Status)
{
    const std::string Failure = Out.Finish();
    if (Failure.empty())
        return Status;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", Program, Failure.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    TOutput Out;
    try {
        const TCommandLine Line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (Line.Help) {
            Out << (Line.Def ? CommandHelpText(*Line.Def) : UsageText());
            return Finished(Out, 0);
        }
        if (Line.Version) {
            Out << std::string(Program) + " " NURVEL_VERSION "\n";
            return Finished(Out, 0);
        }

        SetUpAsNurvel(Line);
        int Status;
        {
            const TProgressLine Progress(Line.Command + " " + Line.Operands[0]);
            Status = Line.Run(Line, Out);
        }
        return Finished(Out, Status);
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
