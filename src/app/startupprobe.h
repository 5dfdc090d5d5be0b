// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

class QWidget;

// For the start-up benchmark only (bench/gui_startup_bench.cpp), never part of the program's
// interface: when the environment variable NURVEL_QUIT_WHEN_SHOWN is set, the process ends as
// soon as Window has been painted for the first time, so that the time from exec to its end is
// the time to a shown main window. It ends at once, without the usual shutdown (which saves
// the options), so that nothing after the first paint is measured. Otherwise nothing happens.
void QuitWhenShownIfAsked(QWidget &Window);
