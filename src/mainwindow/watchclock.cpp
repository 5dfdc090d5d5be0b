// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/watchclock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

class TQtTimer final : public TWatchTimer
{
public:
    TQtTimer()
    {
        Timer_.setSingleShot(true);
        // Timeout is looked up when the timer fires, so it can be set after construction. The
        // connection ends with Timer_, a member, so the captured this is still alive in every
        // call.
        QObject::connect(&Timer_, &QTimer::timeout, [this] {
            if (Timeout)
                Timeout();
        });
    }

    void Start(int Ms) override { Timer_.start(Ms); }
    void Stop() override { Timer_.stop(); }
    bool IsActive() const override { return Timer_.isActive(); }

private:
    QTimer Timer_;
};

class TQtClock final : public TWatchClock
{
public:
    TQtClock() { Started_.start(); }
    std::int64_t NowMs() const override { return Started_.elapsed(); }
    std::unique_ptr<TWatchTimer> MakeTimer() override { return std::make_unique<TQtTimer>(); }

private:
    QElapsedTimer Started_;
};

TWatchClock *&Replaced()
{
    static TWatchClock *Clock = nullptr;
    return Clock;
}

} // namespace

TWatchClock &WatchClock()
{
    static TQtClock Real;
    return Replaced() ? *Replaced() : Real;
}

TWatchClock *SetWatchClock(TWatchClock *Replacement)
{
    return std::exchange(Replaced(), Replacement);
}

// Timer and clock hold plain pointers to each other, and whichever is destroyed first removes
// itself from the other.
class TManualWatchClock::TTimer final : public TWatchTimer
{
public:
    explicit TTimer(TManualWatchClock &Clock)
        : Clock_(&Clock)
    {
        Clock_->Timers_.push_back(this);
    }
    ~TTimer() override
    {
        if (Clock_)
            std::erase(Clock_->Timers_, this);
    }
    TTimer(const TTimer &) = delete;
    TTimer &operator=(const TTimer &) = delete;

    // A negative wait counts as 0: the timer is due at once, but fires in the next Advance, even
    // Advance(0).
    void Start(int Ms) override { Due_ = Clock_->Now_ + std::max(Ms, 0); }
    void Stop() override { Due_ = Idle; }
    bool IsActive() const override { return Due_ != Idle; }

    static constexpr std::int64_t Idle = std::numeric_limits<std::int64_t>::max();
    TManualWatchClock *Clock_;
    std::int64_t Due_ = Idle;
};

TManualWatchClock::~TManualWatchClock()
{
    for (TTimer *Timer : Timers_)
        Timer->Clock_ = nullptr;
}

std::unique_ptr<TWatchTimer> TManualWatchClock::MakeTimer()
{
    return std::make_unique<TTimer>(*this);
}

void TManualWatchClock::Advance(int Ms)
{
    const std::int64_t End = Now_ + std::max(Ms, 0);
    // From 0 with timers due at 30 and 50, Advance(40) fires the first at 30. If its Timeout
    // starts it again for 5 ms, it fires once more at 35, and the clock ends at 40.
    for (;;) {
        // The next timer due by End; a timeout may start, stop or destroy timers.
        const auto Next = std::ranges::min_element(Timers_, {}, &TTimer::Due_);
        if (Next == Timers_.end() || (*Next)->Due_ > End)
            break;
        TTimer *Timer = *Next;
        Now_ = Timer->Due_;
        // Made idle before the call, as a single shot is: clearing it afterwards would undo a
        // Start made by Timeout, or write to a timer that Timeout destroyed.
        Timer->Due_ = TTimer::Idle;
        if (Timer->Timeout)
            Timer->Timeout();
    }
    Now_ = End;
}
