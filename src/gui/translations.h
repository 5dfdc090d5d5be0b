// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QString>
#include <string>

class QLocale;

// Installs the catalogues of Locale's language built into the program (the program's texts and
// those of Qt's dialogs it shows), replacing any installed before; for a language without a
// catalogue, such as C, the texts stay English. Call before the windows are made: forms take
// their texts when they are set up. True when the program's own catalogue was found.
bool InstallTranslations(const QLocale &Locale);

// A message of the core (UTF-8, English) in the user's language: the core knows no Qt, so its
// texts are recognised here by their fixed part, and the rest (a file name, the system's
// reason) is kept as it is. An unknown text is shown as it is.
QString TranslatedCoreMessage(const std::string &Text);
