// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/progress.h"

#include <gtest/gtest.h>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// What the other end of a terminal or pipe has received within Wait; reading stops early once
// Until has arrived.
std::string Received(int Fd, std::chrono::milliseconds Wait, const std::string &Until = {})
{
    // Polling in slices of 20 ms keeps the deadline in view. Without Until the whole Wait is
    // spent, unless the other end closes.
    std::string Text;
    const auto End = std::chrono::steady_clock::now() + Wait;
    while (std::chrono::steady_clock::now() < End) {
        pollfd Poll {Fd, POLLIN, 0};
        if (poll(&Poll, 1, 20) <= 0)
            continue;
        char Buffer[256];
        const ssize_t Got = read(Fd, Buffer, sizeof Buffer);
        if (Got <= 0)
            break;
        Text.append(Buffer, static_cast<std::size_t>(Got));
        if (!Until.empty() && Text.find(Until) != std::string::npos)
            break;
    }
    return Text;
}

class Terminal : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(openpty(&Master_, &Slave_, nullptr, nullptr, nullptr), 0); }
    void TearDown() override
    {
        close(Master_);
        close(Slave_);
    }
    // -1 until openpty succeeds, so TearDown, which runs after a failed SetUp too, closes no
    // descriptor that belongs to something else.
    int Master_ = -1;
    int Slave_ = -1;
};

TEST_F(Terminal, ALongCommandShowsALineAndWipesIt)
{
    std::string Text;
    {
        // The inner block ends the object's life, and its destructor wipes the line. The 5 s are
        // only a limit: Received returns once the text has come.
        const TProgressLine Progress("check users.brv", Slave_, 20ms);
        Text = Received(Master_, 5s, "nurvel-users: check users.brv... 0 s");
    }
    EXPECT_EQ(Text, "\rnurvel-users: check users.brv... 0 s");
    EXPECT_EQ(Received(Master_, 500ms, "\033[K"), "\r\033[K");
}

TEST_F(Terminal, AShortCommandShowsNothing)
{
    {
        // Destroyed long before its 10 s delay has passed, so not even the wiping sequence is
        // written.
        const TProgressLine Progress("check users.brv", Slave_, 10s);
    }
    EXPECT_EQ(Received(Master_, 100ms), "");
}

TEST(Progress, NothingWhereStandardErrorIsNoTerminal)
{
    int Pipe[2];
    ASSERT_EQ(pipe(Pipe), 0);
    {
        const TProgressLine Progress("list users.brv", Pipe[1], 0ms);
        std::this_thread::sleep_for(50ms);
    }
    // With the write end closed, Received meets the end of the pipe instead of waiting out its 100
    // ms.
    close(Pipe[1]);
    EXPECT_EQ(Received(Pipe[0], 100ms), "");
    close(Pipe[0]);
}

} // namespace
