// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>

#include "fields/catalogue.h"
#include "userbase/users.h"

// The comparisons of the sort, one per field kind. Each takes the addresses of two values of
// its kind inside user records, read unaligned, and returns -1, 0 or 1.

// Case-insensitive under the ANSI collation; a character 0 ends a text. Trusts the length
// byte (up to 255): see FieldCompareFor.
std::int16_t CompareTextField(const unsigned char *A, const unsigned char *B);
std::int16_t CompareIntegerField(const unsigned char *A, const unsigned char *B);
// By calendar date after StoredToDate; EConvertError for a stored date of 364 or less.
std::int16_t CompareDateField(const unsigned char *A, const unsigned char *B);

// Indexed by TFieldKind.
inline constexpr TFieldCompare FieldCompare[3]
    = {CompareTextField, CompareIntegerField, CompareDateField};

// The comparison for Entry's kind; for a text field one that also counts a length byte above
// the field's capacity as the capacity (CompareTextField alone cannot know it), so a damaged
// length byte never makes the sort read past the field.
TFieldCompare FieldCompareFor(const TFieldEntry &Entry);
