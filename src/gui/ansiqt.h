// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QString>
#include <string>
#include <string_view>

// The bridge between the ANSI bytes the core holds and the Unicode Qt draws, through the
// active code page table. A typed character the ANSI page lacks becomes '?'.
QString AnsiToQString(std::string_view Ansi);
std::string QStringToAnsi(const QString &Text);
