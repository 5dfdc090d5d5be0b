// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>

// Where the program lives. ProgramDir is the executable's directory with a trailing '/', or,
// for an installed program (under /usr or /opt, or in a directory it cannot write), the per-user
// configuration directory ($XDG_CONFIG_HOME/nurvel/, else ~/.config/nurvel/).

std::string ExecutablePath(); // from /proc/self/exe
std::string ProgramDir();
// False for an executable directory (ending with '/') under a system prefix, even where it is
// writable, as every directory is for root, and for one that cannot be written.
bool KeepsFilesBesideProgram(const std::string &ExecutableDir);
// The options INI file: ProgramDir + the executable's file name + ".ini".
std::string IniFileName();
// The per-user fallback: $XDG_CONFIG_HOME/nurvel/ (an absolute one), else ~/.config/nurvel/;
// created when missing.
std::string UserConfigDir();

// Tests point both at a directory of their own; an empty Dir returns to the real location.
void SetProgramDirForTesting(const std::string &Dir, const std::string &ExecutableName);
