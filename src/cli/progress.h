// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

// A line on standard error that says a command is still running, shown only when standard
// error is a terminal and the command has taken longer than a second; it counts the seconds
// and is wiped when the command ends, so pipes and logs never see it.
class TProgressLine
{
public:
    // Tests pass a terminal of their own and a shorter wait.
    explicit TProgressLine(std::string What, int Fd = STDERR_FILENO,
                           std::chrono::milliseconds After = std::chrono::seconds(1));
    ~TProgressLine();
    TProgressLine(const TProgressLine &) = delete;
    TProgressLine &operator=(const TProgressLine &) = delete;

private:
    void Run();
    void Write(const std::string &Text) const;

    std::string What_;
    int Fd_;
    std::chrono::milliseconds After_;
    std::mutex Mutex_;
    std::condition_variable Done_;
    bool Finished_ = false;
    bool Shown_ = false;
    std::thread Thread_;
};
