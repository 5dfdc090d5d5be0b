// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QFont>

#include "fields/options.h"

// The grid font of the options as Qt draws it. The face name is kept even where the system
// lacks it (Qt then draws its closest sans-serif), so that the options keep the name.
QFont GridFont(const TFontSpec &Stored);

// The other way, for a font the sysop chose: face, size in whole points and style. A QFont
// carries no colour, so the result has none; the caller keeps the one it had.
TFontSpec StoredGridFont(const QFont &Chosen);
