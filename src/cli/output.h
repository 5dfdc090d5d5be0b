// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>
#include <string_view>

#include <unistd.h>

// What a command writes to standard output, formatted straight into one buffer that goes out
// in large writes as it fills. After a failed write the rest is dropped and Finish reports it;
// a closed pipe ends the program by its signal, as it ends cat.
class TOutput
{
public:
    // For Fd: everything stays in Text(), for a caller that puts it in a file itself.
    static constexpr int InMemory = -1;

    explicit TOutput(int Fd = STDOUT_FILENO);
    ~TOutput();
    TOutput(const TOutput &) = delete;
    TOutput &operator=(const TOutput &) = delete;

    // The buffer to append to; call Spill after each piece (a row), which writes it out once
    // it is large.
    std::string &Text() { return Text_; }
    void Spill()
    {
        if (Text_.size() >= SpillSize && Fd_ != InMemory)
            WriteOut();
    }
    TOutput &operator<<(std::string_view Piece)
    {
        Text_ += Piece;
        Spill();
        return *this;
    }
    // Writes what is left; the system's reason when some write failed, else empty.
    std::string Finish();

private:
    static constexpr std::size_t SpillSize = 1 << 16;
    void WriteOut();

    int Fd_;
    std::string Text_;
    int Error_ = 0;
};
