// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>
#include <string_view>

// The catalogue field a command-line word names, or -1. The word is a catalogue name ("Last
// date", "Uploads (Kb)") or the record field's name ("LastDate", "UploadsK"), letter case,
// spaces and punctuation ignored, so that "lastdate" and "last-date" name it too.
int FindCatalogueField(std::string_view Word);
// The catalogue name of the field a mistyped word most likely means ("Nmae" -> "Name"), or ""
// when none is close.
std::string NearestFieldName(std::string_view Word);
