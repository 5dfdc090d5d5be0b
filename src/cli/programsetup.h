// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cli/commandline.h"
#include "document/userbasedocument.h"
#include "platform/messages.h"
#include "userbase/brevandusers.h"
#include "userbase/users.h"

// nurvel-users works under the settings Nurvel would use on this machine: the locale's short
// date format, and the options (display fields, sort, "(none)") and code page pairs of
// Nurvel's INI file, nurvel.ini in the program directory, which the two programs share when
// installed side by side. --codepages OEM/ANSI of Line gives the pair of this run (EUsageError
// for a pair Nurvel does not know).
std::string NurvelIniFileName();
void SetUpAsNurvel(const TCommandLine &Line);

// A file operand to read: the file itself, or for "-" standard input, copied into an unnamed
// temporary file so that every reader can open it by a path. More than Limit bytes on
// standard input are refused (ECommandError) instead of being stored.
class TInputFile
{
public:
    TInputFile(const std::string &Operand, std::int64_t Limit);
    ~TInputFile();
    TInputFile(const TInputFile &) = delete;
    TInputFile &operator=(const TInputFile &) = delete;

    const std::string &Path() const { return Path_; } // to open
    const std::string &Name() const { return Name_; } // for messages
    bool IsStandardInput() const { return Fd_ >= 0; }

private:
    int Fd_ = -1;
    std::string Path_;
    std::string Name_;
};

// The most bytes a user base file can have.
constexpr std::int64_t MostBaseBytes = std::int64_t {TUsers::MostUsers} * UserRecordSize;

// Reads the base as Nurvel's reader does (the same conversion, the first user of a name wins,
// the same files refused), but opened for reading only, so that an account that may only read
// the base can list it. The pair is the one Nurvel would read it with (--codepages, the one it
// keeps for the file, the [startup] keys, a guess from its bytes, the locale's); it stays
// selected. ECommandError "Error while opening the file NAME: why" when refused.
std::unique_ptr<TUsers> LoadUserBase(const TInputFile &Base);

// The same pair chosen, but the base opened as Nurvel's document, for a command that writes it
// back. Nothing is written to the INI file.
void OpenUserBaseToChange(TUserBaseDocument &Document, const std::string &Path);

// Keeps what the core's readers show ("Error while opening the file ...") for the command's
// own message, instead of printing it; the previous hook returns at the end of the scope.
class TMessageCapture
{
public:
    TMessageCapture();
    ~TMessageCapture();
    TMessageCapture(const TMessageCapture &) = delete;
    TMessageCapture &operator=(const TMessageCapture &) = delete;
    const std::string &Text() const { return Text_; }

private:
    std::string Text_;
    TMessageHook Previous_;
};

// Whether Path names an existing file (a link counts, even a dangling one), and whether two
// paths name the same file.
bool FileExists(const std::string &Path);
bool SameFile(const std::string &A, const std::string &B);
