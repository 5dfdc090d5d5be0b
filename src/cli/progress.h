// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A line on standard error that says a command is still running, shown only when standard
// error is a terminal and the command has taken more than a second; it counts the seconds
// and is wiped when the command ends, so pipes and logs never see it.
class TProgressLine
{
public:
    explicit TProgressLine(std::string What);
    ~TProgressLine();
    TProgressLine(const TProgressLine &) = delete;
    TProgressLine &operator=(const TProgressLine &) = delete;

private:
    void Run();

    std::string What_;
    std::mutex Mutex_;
    std::condition_variable Done_;
    bool Finished_ = false;
    bool Shown_ = false;
    std::thread Thread_;
};
