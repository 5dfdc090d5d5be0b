// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>

struct TCommandLine
{
    std::string FileName; // the user base to open, absolute; empty for the remembered one
};

// Reads the program's arguments before any window system is touched: --help and --version
// print and end the program with status 0, an unknown option or a second file with status 2.
// Qt's own options (-platform, -display, -style...) are left for the application object.
TCommandLine ParseCommandLine(int argc, char **argv);
