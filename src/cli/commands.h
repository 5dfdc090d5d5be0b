// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>

#include "cli/commandline.h"

// The commands of nurvel-users (TCommandProc). A failure raises ECommandError
// (commanderror.h) or EUsageError, and then nothing is written, neither to Out nor to a file.
int RunList(const TCommandLine &Line, std::string &Out);
int RunInfo(const TCommandLine &Line, std::string &Out);
int RunExportText(const TCommandLine &Line, std::string &Out);
int RunImportText(const TCommandLine &Line, std::string &Out);
int RunCheck(const TCommandLine &Line, std::string &Out);
int RunDiff(const TCommandLine &Line, std::string &Out);
int RunMerge(const TCommandLine &Line, std::string &Out);
