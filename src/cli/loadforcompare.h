// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/commanderror.h"
#include "cli/commandline.h"
#include "cli/programsetup.h"

// LoadUserBase, read-only, for the commands whose status 1 means "different" or "conflicts": a
// base that cannot be read, standard input included, gives status 2 instead.
inline std::unique_ptr<TUsers> LoadUserBaseOr2(const std::string &Operand)
{
    try {
        const TInputFile Base(Operand, MostBaseBytes);
        return LoadUserBase(Base);
    } catch (const ECommandError &Error) {
        throw ECommandError(Error.what(), 2);
    }
}

// Standard input holds one base: a second '-' would read it empty.
inline void RefuseStandardInputTwice(const TCommandLine &Line)
{
    int Dashes = 0;
    for (const std::string &Operand : Line.Operands)
        Dashes += Operand == "-" ? 1 : 0;
    if (Dashes > 1)
        throw EUsageError(Line.Command + " reads standard input ('-') for one base only");
}
