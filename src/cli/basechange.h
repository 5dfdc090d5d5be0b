// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "cli/commandline.h"
#include "document/userbasedocument.h"
#include "fields/userquery.h"

// What remove, set and import-text share: the base opened as Nurvel's document, the users
// that --where picks, and the write through the document's own save.

// The commands' documents hash every byte for their stamps: a base holds at most about 10 MB.
constexpr std::int64_t HashAll = std::numeric_limits<std::int64_t>::max();

// The query of --where (UTF-8); EUsageError with the reason when it does not parse.
TUserQuery WhereQuery(const TCommandLine &Line);

struct TBaseChange
{
    std::string Path;
    std::unique_ptr<TUserBaseDocument> Document;
    std::vector<TUserRecord *> Chosen; // the users --where picks, in the base's order
    TBrevandUsers &Users() const { return Document->Users(); }
};

// Opens BASE and picks its users by --where.
TBaseChange ReadForChange(const TCommandLine &Line);

// Saves the changed users over the base: the backup first (BASE.bak, unless Backup=0 in
// Nurvel's options file), then the base through a new file renamed over the old one. What
// another program wrote to the base since it was read is merged in, per user and field, and
// the write tried again; a field both changed, differently, stops it (ECommandError naming the
// users and fields; nothing written). A backup that cannot be written stops the change too, as
// the command cannot ask whether to go on without one. The name of the backup written, or the
// empty text.
std::string WriteChange(TBaseChange &Change);

// Writes Document's users to Path in place of whatever file is there (import-text): the
// backup of an existing one as WriteChange takes it, then the new file renamed over it.
void ReplaceBase(TUserBaseDocument &Document, const std::string &Path);

// Runs in WriteChange before each save, for tests that change the file there as another
// program would; empty in the program.
extern std::function<void(const std::string &Path)> BeforeChangeWritten;
