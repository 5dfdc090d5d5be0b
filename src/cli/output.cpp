// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/output.h"

#include <cerrno>
#include <cstring>

// Collects output in one buffer and writes it to a descriptor, keeping the first error until
// Finish reports it.
TOutput::TOutput(int Fd)
    : Fd_(Fd)
{
    Text_.reserve(SpillSize + SpillSize / 2);
}

TOutput::~TOutput() = default;

// Repeats after partial writes and EINTR. The buffer is emptied even after an error, so it cannot
// grow without end.
void TOutput::WriteOut()
{
    std::size_t Done = 0;
    while (Error_ == 0 && Done < Text_.size()) {
        const ssize_t Written = write(Fd_, Text_.data() + Done, Text_.size() - Done);
        if (Written > 0)
            Done += static_cast<std::size_t>(Written);
        else if (Written < 0 && errno != EINTR)
            Error_ = errno;
        else if (Written == 0)
            Error_ = EIO;
    }
    Text_.clear();
}

std::string TOutput::Finish()
{
    WriteOut();
    return Error_ == 0 ? std::string() : std::string(std::strerror(Error_));
}
