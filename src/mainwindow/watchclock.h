// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One single-shot timer of the base watch.
class TWatchTimer
{
public:
    virtual ~TWatchTimer() = default;
    // Fires Timeout once, Ms from now; a running start is replaced.
    virtual void Start(int Ms) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;

    std::function<void()> Timeout;
};

// The time the base watch waits by: Qt's timers, or a clock a test moves by hand so that it
// never sleeps.
class TWatchClock
{
public:
    virtual ~TWatchClock() = default;
    virtual std::int64_t NowMs() const = 0;
    virtual std::unique_ptr<TWatchTimer> MakeTimer() = 0;
};

// The clock watches made from now on use; the real one unless replaced. Replacement null
// restores the real clock; the previous one is returned. The clock must outlive the watches.
TWatchClock &WatchClock();
TWatchClock *SetWatchClock(TWatchClock *Replacement);

// A clock that stands still until Advance moves it, firing on the way every timer that falls
// due, in the order they do.
class TManualWatchClock final : public TWatchClock
{
public:
    TManualWatchClock() = default;
    ~TManualWatchClock() override;
    TManualWatchClock(const TManualWatchClock &) = delete;
    TManualWatchClock &operator=(const TManualWatchClock &) = delete;

    std::int64_t NowMs() const override { return Now_; }
    std::unique_ptr<TWatchTimer> MakeTimer() override;
    void Advance(int Ms);

private:
    class TTimer;
    std::int64_t Now_ = 0;
    std::vector<TTimer *> Timers_;
};
