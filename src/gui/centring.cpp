// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "gui/centring.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget &Window)
{
    if (const QScreen *Screen = Window.screen())
        Window.move(Screen->availableGeometry().center() - Window.rect().center());
}
