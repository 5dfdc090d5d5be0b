// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/progress.h"

TProgressLine::TProgressLine(std::string What, int Fd, std::chrono::milliseconds After)
    : What_(std::move(What))
    , Fd_(Fd)
    , After_(After)
{
    if (isatty(Fd_))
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
        Write("\r\033[K"); // back to the start of the line, and the line erased
}

void TProgressLine::Write(const std::string &Text) const
{
    // A terminal that takes nothing more changes nothing for the command.
    [[maybe_unused]] const ssize_t Ignored = write(Fd_, Text.data(), Text.size());
}

void TProgressLine::Run()
{
    const auto Start = std::chrono::steady_clock::now();
    std::unique_lock Lock(Mutex_);
    auto Next = Start + After_;
    while (!Done_.wait_until(Lock, Next, [this] { return Finished_; })) {
        const auto Seconds = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::steady_clock::now() - Start);
        Write("\rnurvel-users: " + What_ + "... " + std::to_string(Seconds.count()) + " s");
        Shown_ = true;
        Next += std::chrono::seconds(1);
    }
}
