// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/commandline.h"
#include "fields/userquery.h"
#include "platform/filestamp.h"
#include "userbase/brevandusers.h"

// What remove and set share: the base as read, the users that --where picks, and the write
// that replaces the base only when no other program has changed it since it was read.

// The query of --where (UTF-8); EUsageError with the reason when it does not parse.
TUserQuery WhereQuery(const TCommandLine &Line);

struct TBaseChange
{
    std::string Path;
    std::unique_ptr<TBrevandUsers> Users;
    TFileStamp Read; // the file as it was read
    std::vector<TUserRecord *> Chosen; // the users --where picks, in the base's order
};

// Reads BASE and picks its users by --where.
TBaseChange ReadForChange(const TCommandLine &Line);

// Writes the changed list over the base: ECommandError, and nothing written, when the file is
// not the one that was read any more; else the backup (BASE.bak, unless Backup=0 in Nurvel's
// options file) and the base through a new file renamed over the old one. A backup that cannot
// be written stops the change too, as the command cannot ask whether to go on without one.
// The name of the backup written, or the empty text.
std::string WriteChange(const TBaseChange &Change);

// Runs in WriteChange just before it looks at the file again, for tests that change the file
// there as another program would; empty in the program.
extern std::function<void(const std::string &Path)> BeforeChangeWritten;
