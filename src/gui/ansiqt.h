// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QString>

#include "platform/codepages.h"

class QComboBox;
#include <string>
#include <string_view>

// The bridge between the ANSI bytes the core holds and the Unicode Qt draws, through the
// active code page table. A typed character the ANSI page lacks becomes '?'.
QString AnsiToQString(std::string_view Ansi);
std::string QStringToAnsi(const QString &Text);

// The code page pairs to choose from, each named with its languages, and Current selected;
// a supported pair outside the known ones, as an options file may give, is listed too.
void FillCodePagesCombo(QComboBox &Combo, const TCodePagePair &Current);
// The pair selected in a combo that FillCodePagesCombo filled; the active pair when none is.
TCodePagePair ComboCodePages(const QComboBox &Combo);
