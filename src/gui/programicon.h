// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QIcon>

// The program's icon, the same picture the desktop shows, rendered from its SVG in the sizes
// window managers ask for.
QIcon ProgramIcon();
