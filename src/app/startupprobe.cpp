// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "app/startupprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdlib>

namespace {

class TQuitWhenPainted final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint) {
            Watched->removeEventFilter(this);
            // Queued: the children are painted in the same pass, after this event.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void QuitWhenShownIfAsked(QWidget &Window)
{
    if (qEnvironmentVariableIsSet("NURVEL_QUIT_WHEN_SHOWN"))
        Window.installEventFilter(new TQuitWhenPainted(&Window));
}
