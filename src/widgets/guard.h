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
