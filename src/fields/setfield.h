// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "fields/recordfields.h"
#include "userbase/dates.h"
#include "userbase/userrecord.h"

// One field's value on its way between a record and an editor, as the edit dialogs hold it:
// a text (ANSI), a number, a check mark or a day (0: none).
using TFieldValue = std::variant<std::string, std::int32_t, bool, TDateTime>;

// Why a value cannot go into a field, for a caller that words the message itself.
enum class TSetFieldFailure : std::uint8_t {
    NotANumber, // not a decimal number
    OutOfRange, // a number beyond 32 bits
    NotADate, // not YYYY-MM-DD
    NotAnItem, // no position or name of the field's items
    NotAFlag, // none of 1, 0, yes, no, true, false, on, off
    EmptyName, // "User name should be filled"
    Fixed, // the edit dialogs only show the field
    WrongValue, // a value of another type than the field takes
};

// A value that cannot go into a field; the message (English) says why, Failure and Field say
// it for a caller that translates, and the record is unchanged.
class ESetFieldError : public std::runtime_error
{
public:
    ESetFieldError(TSetFieldFailure Why, const TRecordField &Of, const std::string &Message)
        : std::runtime_error(Message)
        , Failure(Why)
        , Field(&Of)
    { }
    TSetFieldFailure Failure;
    const TRecordField *Field;
};

// CollapseSpaces (every run of spaces one space), then the first character of every word
// raised by the ANSI upper-casing; only a space or a full stop starts a word and no letter is
// lowered: 'john  SMITH' gives 'John SMITH'.
std::string CapitalizeName(std::string_view Text);

// The value an editor shows for Field: a text as held, a number (a time in whole minutes), a
// flag, a day (none for a stored date without a calendar day). Fixed fields give their number.
TFieldValue LoadFieldValue(const TUserRecord &Record, const TRecordField &Field);

// Writes Value into Field of Record by the field's rule: a name capitalised and cut, a text
// cut, a day through DateToStored (EConvertError for a day of 1900, the record unchanged), a
// number's low bytes, minutes times 60, an index unless it is -1 (none chosen), a flag as 1 or
// 0. A value of another type than the rule takes, or a Fixed field, is ESetFieldError.
void StoreFieldValue(TUserRecord &Record, const TRecordField &Field, const TFieldValue &Value);

// The value that Text (ANSI) stands for in Field: a text as it is; a decimal 32-bit number;
// for Protocol and Emulation a position or an item's name ("Zmodem"); for a flag 1, 0, yes,
// no, true, false, on or off; for a date the ISO form YYYY-MM-DD, or the empty text for no
// date. ESetFieldError says what is wrong with a text that is none of these, and for a Fixed
// field or an empty Name.
TFieldValue FieldValueFromText(const TRecordField &Field, std::string_view Text);

// The day of an ISO date YYYY-MM-DD (digits only, a real calendar day), or none.
std::optional<TDateTime> IsoDay(std::string_view Text);

// FieldValueFromText, then StoreFieldValue: Set Field's change of one user. On any failure
// the record is left as it was.
void SetFieldFromText(TUserRecord &Record, const TRecordField &Field, std::string_view Text);

// Whether SetFieldFromText can change Field at all (it is not Fixed).
inline bool IsSettable(const TRecordField &Field)
{
    return Field.Rule != TFieldRule::Fixed;
}
