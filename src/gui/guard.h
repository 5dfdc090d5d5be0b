// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <exception>
#include <utility>

// The application's default exception handler: shows the message in a plain message box
// titled "Nurvel", and the program goes on.
void HandleException(const std::exception_ptr &Error) noexcept;

// Wraps a slot so that no exception crosses a Qt frame: every command is entered through it.
template<class F> auto Guarded(F &&Slot)
{
    return [Slot = std::forward<F>(Slot)](auto &&...Args) {
        try {
            Slot(std::forward<decltype(Args)>(Args)...);
        } catch (...) {
            HandleException(std::current_exception());
        }
    };
}

// A slot that runs a command: whatever the signal carries is dropped, and no exception leaves
// the slot.
template<class F> auto Command(F Body)
{
    return Guarded([Body = std::move(Body)](auto &&...) { Body(); });
}

// Runs Tail when the scope ends, also when an exception leaves it: the state a command shows
// then follows what changed before the failure. The first exception goes on; one of Tail's own
// is dropped while another is under way.
template<class F> class TFinally
{
public:
    explicit TFinally(F Tail)
        : Tail_(std::move(Tail))
        , Exceptions_(std::uncaught_exceptions())
    { }
    ~TFinally() noexcept(false)
    {
        if (std::uncaught_exceptions() == Exceptions_) {
            Tail_();
            return;
        }
        try {
            Tail_();
        } catch (...) { }
    }
    TFinally(const TFinally &) = delete;
    TFinally &operator=(const TFinally &) = delete;

private:
    F Tail_;
    int Exceptions_;
};

// The same for a body that runs at once, such as that of a Qt virtual (closeEvent, accept).
template<class F> bool RunGuarded(F &&Body)
{
    try {
        Body();
        return true;
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}
