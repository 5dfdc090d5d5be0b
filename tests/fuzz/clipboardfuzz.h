// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

// What the clipboard fuzz targets share: the application on Qt's offscreen platform, the
// program's clipboard object and a code page pair whose upper half differs from ASCII.

#include <QApplication>

#include "mainwindow/nurvelclipboard.h"
#include "platform/codepages.h"
#include "platform/dateformat.h"

namespace fuzz {

inline void StartClipboard(int *Argc, char ***Argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *App = new QApplication(*Argc, *Argv);
    static_cast<void>(App);
    PrivateClipboard = new TNurvelClipboard;
    SelectCodePages({866, 1251});
    SetShortDateFormat("dd.MM.yyyy");
}

} // namespace fuzz
