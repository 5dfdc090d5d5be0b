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
    // 866/1251 or a Latin pair, or nothing when the bytes do not decide. Accented letters sit
    // at the same bytes in 437, 850 and 852, so a Latin locale's pair (437/1252, 850/1252,
    // 852/1250) is kept, except 437 when letters only 850 and 852 have are seen; any other
    // locale gives 850/1252 for those letters and 437/1252 otherwise.
    std::optional<TCodePagePair> Result(const TCodePagePair &Locale) const;

private:
    void AddWord(std::string_view Word);

    long Cyrillic_ = 0;
    long Western_ = 0;
    long Multilingual_ = 0; // letters at bytes where 437 has none and 850 has
};
