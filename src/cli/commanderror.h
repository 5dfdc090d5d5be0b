// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <stdexcept>
#include <string>

// A command that failed: its message goes to standard error, Status is the exit status.
class ECommandError : public std::runtime_error
{
public:
    explicit ECommandError(const std::string &Message, int ExitStatus = 1)
        : std::runtime_error(Message)
        , Status(ExitStatus)
    { }
    int Status;
};
