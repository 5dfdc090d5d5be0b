// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <memory>
#include <string>

#include "cli/commanderror.h"
#include "cli/programsetup.h"

// LoadUserBase for the commands whose status 1 means "different" or "conflicts": a base that
// cannot be read gives status 2 instead.
inline std::unique_ptr<TBrevandUsers> LoadUserBaseOr2(const std::string &Path)
{
    try {
        return LoadUserBase(Path);
    } catch (const ECommandError &Error) {
        throw ECommandError(Error.what(), 2);
    }
}
