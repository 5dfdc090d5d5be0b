// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The words of one call of nurvel-users: COMMAND BASE [ARGS] with the options of that command,
// in any order; "--name value" and "--name=value" alike; "--" ends the options.

// A call whose words are off; exit status 2.
class EUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TCommandLine;
// A command: it leaves what goes to standard output in Out and returns the exit status.
using TCommandProc = int (*)(const TCommandLine &Line, std::string &Out);

struct TCommandLine
{
    bool Help = false;
    bool Version = false;
    std::string Command;
    TCommandProc Run = nullptr;
    std::vector<std::string> Operands; // BASE first
    std::map<std::string, std::string> Values; // "fields" -> "Name,Calls"
    std::set<std::string> Flags; // "desc", "force"

    std::optional<std::string> Value(const std::string &Name) const;
    bool Flag(const std::string &Name) const { return Flags.contains(Name); }
};

// Checks the words against the command's operands and options; EUsageError when they do not
// fit. --help or --version anywhere wins over everything else.
TCommandLine ParseCommandLine(const std::vector<std::string> &Words);

// The text of --help.
std::string UsageText();
