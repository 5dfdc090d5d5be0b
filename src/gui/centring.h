// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

class QWidget;

// Places a dialog in the middle of its screen's available area, as every dialog opens.
void CentreOnScreen(QWidget &Window);
