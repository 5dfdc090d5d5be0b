// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QString>
#include <span>

// The name a field is shown by, for a name as the options file spells it ("name", "Calls"):
// the catalogue field's name in the language of the texts when there is a translation of it,
// else the name as spelled. The options file keeps its spelling in every language.
QString FieldDisplayName(const QString &Stored);

// The catalogue names the translations know, in catalogue order.
std::span<const char *const> TranslatedFieldNames();
