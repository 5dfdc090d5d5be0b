#pragma once

#include <cstdint>

#include "fields/catalogue.h"
#include "userbase/users.h"

// The comparisons of the sort, one per field kind. Each takes the addresses of two values of
// its kind inside user records.
std::int16_t CompareTextField(const unsigned char *A, const unsigned char *B);
std::int16_t CompareIntegerField(const unsigned char *A, const unsigned char *B);
// By calendar date after StoredToDate; EConvertError for a stored date of 364 or less.
std::int16_t CompareDateField(const unsigned char *A, const unsigned char *B);

// Indexed by TFieldKind.
inline constexpr TFieldCompare FieldCompare[3] = {CompareTextField, CompareIntegerField,
                                                  CompareDateField};
