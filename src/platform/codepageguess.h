// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <optional>
#include <string_view>

#include "platform/codepages.h"

// Guesses the OEM page of texts from their bytes, for a base opened the first time. A word
// written in Cyrillic is all letters of 866 above ASCII; a word in a Western language is
// mostly ASCII letters with an accent or two, which 437 and 850 place at the same bytes.
// Pure ASCII decides nothing.
class TCodePageGuess
{
public:
    // One OEM text, such as the name of one user.
    void Add(std::string_view OemText);
    // 866/1251 or a Western pair, or nothing when the bytes do not decide. A letter only 850
    // has gives 850/1252; otherwise 437 and 850 share the letters seen, and a Western
    // locale's pair is kept, else 437/1252.
    std::optional<TCodePagePair> Result(const TCodePagePair &Locale) const;

private:
    void AddWord(std::string_view Word);

    long Cyrillic_ = 0;
    long Western_ = 0;
    long Multilingual_ = 0; // letters at bytes where 437 has none and 850 has
};
