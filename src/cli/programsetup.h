// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <memory>
#include <string>

#include "cli/commandline.h"
#include "platform/messages.h"
#include "userbase/brevandusers.h"

// nurvel-users works under the settings Nurvel would use on this machine: the locale's short
// date format, and the options (display fields, sort, "(none)") and code page pairs of
// Nurvel's INI file, nurvel.ini in the program directory, which the two programs share when
// installed side by side. --codepages OEM/ANSI of Line gives the pair of this run (EUsageError
// for a pair Nurvel does not know).
std::string NurvelIniFileName();
void SetUpAsNurvel(const TCommandLine &Line);

// Reads BASE with Nurvel's own reader, under the pair Nurvel would read it with (the given one,
// the one it keeps for BASE, the [startup] keys, a guess from its bytes, the locale's); the
// pair stays selected. Nothing is written to the INI file. ECommandError "Error while opening
// the file BASE: why" when the reader refuses it.
std::unique_ptr<TBrevandUsers> LoadUserBase(const std::string &Path);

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

// Whether Path names an existing file, and whether two paths name the same file.
bool FileExists(const std::string &Path);
bool SameFile(const std::string &A, const std::string &B);
