// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "widgets/guard.h"

#include "widgets/prompts.h"

#include <QApplication>
#include <QWidget>
#include <stdexcept>

void HandleException(const std::exception_ptr &Error) noexcept
{
    QString Text;
    try {
        std::rethrow_exception(Error);
    } catch (const std::bad_alloc &) {
        Text = QStringLiteral("Out of memory");
    } catch (const std::exception &E) {
        Text = QString::fromUtf8(E.what());
    } catch (...) {
        Text = QStringLiteral("Unknown error");
    }
    try {
        Prompts().Message(QApplication::activeWindow(), Text);
    } catch (...) {
        // Nothing is left to report to; the program goes on.
    }
}
