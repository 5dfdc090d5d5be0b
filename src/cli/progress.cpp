// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/progress.h"

#include <chrono>
#include <cstdio>

#include <unistd.h>

TProgressLine::TProgressLine(std::string What)
    : What_(std::move(What))
{
    if (isatty(STDERR_FILENO))
        Thread_ = std::thread([this] { Run(); });
}

TProgressLine::~TProgressLine()
{
    if (!Thread_.joinable())
        return;
    {
        const std::lock_guard Lock(Mutex_);
        Finished_ = true;
    }
    Done_.notify_one();
    Thread_.join();
    if (Shown_)
        std::fputs("\r\033[K", stderr);
}

void TProgressLine::Run()
{
    std::unique_lock Lock(Mutex_);
    for (int Seconds = 1;; ++Seconds) {
        if (Done_.wait_for(Lock, std::chrono::seconds(1), [this] { return Finished_; }))
            return;
        std::fprintf(stderr, "\rnurvel-users: %s... %d s", What_.c_str(), Seconds);
        std::fflush(stderr);
        Shown_ = true;
    }
}
