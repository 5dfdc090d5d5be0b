// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "gui/guard.h"

#include "gui/prompts.h"
#include "gui/translations.h"

#include <QApplication>
#include <QWidget>
#include <stdexcept>

void HandleException(const std::exception_ptr &Error) noexcept
{
    QString Text;
    try {
        std::rethrow_exception(Error);
    } catch (const std::bad_alloc &) {
        Text = QCoreApplication::translate("TGuard", "Out of memory");
    } catch (const std::exception &E) {
        Text = TranslatedCoreMessage(E.what());
    } catch (...) {
        Text = QCoreApplication::translate("TGuard", "Unknown error");
    }
    try {
        Prompts().Message(QApplication::activeWindow(), Text);
    } catch (...) {
        // Nothing is left to report to; the program goes on.
    }
}
