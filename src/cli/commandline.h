// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

class TOutput;

// The words of one call of nurvel-users: COMMAND BASE [ARGS] with the options of that command,
// in any order; "--name value" and "--name=value" alike; "--" ends the options.

// A call whose words are off; exit status 2.
class EUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TCommandLine;
// A command: it writes what goes to standard output to Out and returns the exit status.
using TCommandProc = int (*)(const TCommandLine &Line, TOutput &Out);

struct TOptionDef
{
    const char *Name; // "fields" for --fields
    const char *Value; // what the value is ("F,F..."); nullptr for a flag
    const char *Help;
};

// One command with its help, which lives beside the command in its own file; commandline.cpp
// lists them.
struct TCommandDef
{
    const char *Name;
    std::vector<const char *> Operands; // "BASE", "TEXTFILE"
    const char *Summary; // one line for the list of commands
    const char *Details; // the rest of its help, flowed to the width; "\n\n" between paragraphs
    std::vector<TOptionDef> Options;
    const char *Example;
    TCommandProc Run;
};

struct TCommandLine
{
    bool Help = false; // --help, -h or the command "help"
    bool Version = false;
    const TCommandDef *Def = nullptr; // the command, also with Help when one was named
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

// The text of --help: the whole program, or the one command Def.
std::string UsageText();
std::string CommandHelpText(const TCommandDef &Def);
