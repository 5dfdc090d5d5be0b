// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include "cli/commandline.h"

// The commands of nurvel-users, each defined with its help in its own file and listed in
// commandline.cpp. A failure raises ECommandError (commanderror.h) or EUsageError before
// anything is written, to Out or to a file.
extern const TCommandDef ListCommand;
extern const TCommandDef InfoCommand;
extern const TCommandDef ExportTextCommand;
extern const TCommandDef ImportTextCommand;
extern const TCommandDef CheckCommand;
extern const TCommandDef DiffCommand;
extern const TCommandDef MergeCommand;
extern const TCommandDef RemoveCommand;
extern const TCommandDef SetCommand;
