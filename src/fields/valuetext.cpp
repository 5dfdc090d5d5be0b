// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/valuetext.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/dateformat.h"
#include "platform/errors.h"

namespace {

// The length byte counts as the field's capacity at most; for an offset that starts no known
// text field, the text ends with the record.
std::string_view HeldText(const unsigned char *Field, std::uint16_t Offset)
{
    std::size_t Capacity = TextFieldCapacity(Offset);
    if (Capacity == 0)
        Capacity = Offset < UserRecordSize ? UserRecordSize - Offset - 1 : 0;
    const std::size_t Length = std::min<std::size_t>(Field[0], Capacity);
    return {reinterpret_cast<const char *>(Field + 1), Length};
}

std::string StoredDateText(std::int32_t Stored)
{
    if (Stored <= 364)
        return FormatShortDate(ShortDateFormat(), TDateParts {});
    try {
        return DateText(StoredToDate(Stored));
    } catch (const EConvertError &) {
        // A stored value so large that its year leaves 1..9999: a cell text never fails.
        return FormatShortDate(ShortDateFormat(), TDateParts {});
    }
}

} // namespace

std::string FieldValueText(const TUserRecord &Record, const TFieldEntry &Entry)
{
    const auto *Field = reinterpret_cast<const unsigned char *>(&Record) + Entry.Offset;
    switch (Entry.Kind) {
    case fkText: {
        const std::string_view Text = HeldText(Field, Entry.Offset);
        if (Entry.Offset == offsetof(TUserRecord, Password))
            return std::string(Text.size(), '*');
        return std::string(Text);
    }
    case fkInteger: {
        std::int32_t Value;
        std::memcpy(&Value, Field, sizeof Value);
        return std::to_string(Value);
    }
    case fkDate: {
        std::int32_t Stored;
        std::memcpy(&Stored, Field, sizeof Stored);
        return StoredDateText(Stored);
    }
    }
    return {};
}

std::string DateText(TDateTime Date)
{
    return FormatShortDate(ShortDateFormat(), DecodeDate(Date));
}

std::uint32_t YearsBetween(TDateTime R, TDateTime B)
{
    const TDateParts Birth = DecodeDate(B);
    const TDateParts Reference = DecodeDate(R);
    const auto YR = static_cast<std::uint16_t>(Reference.Year);
    const auto YB = static_cast<std::uint16_t>(Birth.Year);
    auto MB = static_cast<std::uint16_t>(Birth.Month);
    auto DB = static_cast<std::uint16_t>(Birth.Day);
    FixFeb29(YR, MB, DB);
    const TDateTime Birthday = EncodeDate(YR, MB, DB);
    const int Years = int(YR) - int(YB) - (Birthday > R ? 1 : 0);
    // A birth date after R would wrap the 16-bit difference to 65535; no age is better.
    if (Years < 0)
        return 0;
    return static_cast<std::uint16_t>(Years);
}

int RealSign(double X)
{
    if (X > 0)
        return 1;
    if (X == 0)
        return 0;
    return -1;
}
