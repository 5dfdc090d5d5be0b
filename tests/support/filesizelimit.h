// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <csignal>
#include <sys/resource.h>

// Limits the size of the files this process writes while it lives, so that a write fails with
// EFBIG. Unlike permissions, this stops root too, and the tests run as root in CI.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Saved_);
        OldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Lower = Saved_;
        Lower.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &Lower);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Saved_);
        std::signal(SIGXFSZ, OldHandler_);
    }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
    rlimit Saved_ {};
    void (*OldHandler_)(int) = nullptr;
};
