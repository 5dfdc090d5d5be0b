// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/setfield.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "platform/ansitext.h"
#include "platform/codepages.h"
#include "platform/errors.h"

namespace {

using F = TSetFieldFailure;

std::string Title(const TRecordField &Field)
{
    return std::string(FieldEnglishTitle(Field));
}

// Copies the first Field.Size bytes of the value's 32 bits, which on a little-endian machine are
// its low bytes. Field.Size may be 4 at most, since the copy reads from a four-byte variable.
// Nothing reports a value too wide for its field: 300 written to a one-byte field is held as 44.
void WriteNumber(TUserRecord &Record, const TRecordField &Field, std::int32_t Value)
{
    // The low bytes, as the old fixed-width assignments kept them.
    const auto Bits = static_cast<std::uint32_t>(Value);
    std::memcpy(reinterpret_cast<char *>(&Record) + Field.Offset, &Bits, Field.Size);
}

// Text fields hold a length byte followed by the characters, so Field.Size counts one byte more
// than the text can have and must be at least 1. A longer text is cut without an error: with a
// Size of 11, a text of 14 characters keeps its first 10 and the length byte becomes 10.
void WriteText(TUserRecord &Record, const TRecordField &Field, std::string_view Text)
{
    auto *Bytes = reinterpret_cast<unsigned char *>(&Record) + Field.Offset;
    const std::size_t Length = std::min<std::size_t>(Text.size(), Field.Size - 1u);
    if (Length > 0) // the slack after the text stays as it was
        std::memcpy(Bytes + 1, Text.data(), Length);
    Bytes[0] = static_cast<unsigned char>(Length);
}

// A stored date without a calendar day (364 or less: what a cleared birth date is stored as)
// gives no day instead of failing, so that such a user can still be opened.
TDateTime DayOfStored(std::int32_t Stored)
{
    return Stored > 364 ? StoredToDate(Stored) : TDateTime {0};
}

// Goes from the end to the front, so an erase moves only characters already looked at. 'a   b'
// loses its third space, then its second, and ends as 'a b'. One leading or trailing space
// survives, and tabs are left alone.
std::string CollapseAnsiSpaces(std::string Text)
{
    for (std::size_t I = Text.size(); I > 1; --I) {
        if (Text[I - 1] == ' ' && Text[I - 2] == ' ')
            Text.erase(I - 1, 1);
    }
    return Text;
}

// Gives a view into the caller's text, so it must not outlive that text. A text of blanks only
// gives an empty view.
std::string_view Trimmed(std::string_view Text)
{
    const std::size_t First = Text.find_first_not_of(" \t");
    if (First == std::string_view::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

// Field texts are ANSI, so the quoted part is converted to UTF-8 before it goes into an error
// message.
std::string Quoted(std::string_view Text)
{
    return "'" + AnsiToUtf8(Text) + "'";
}

// Only A to Z are folded; letters beyond ASCII must agree byte for byte. The sizes are compared
// first because std::equal reads as many characters from B as A has.
bool SameWord(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               const auto Lower = [](char C) {
                   return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
               };
               return Lower(X) == Lower(Y);
           });
}

// Reads into 64 bits so that a number just beyond 32 bits can be told from a text that is no
// number: '3000000000' is OutOfRange, while '12x' is NotANumber. Digits too long even for 64 bits
// also end as NotANumber.
std::int32_t NumberFromText(const TRecordField &Field, std::string_view Text)
{
    const std::string_view Digits = Trimmed(Text);
    std::int64_t Value = 0;
    const char *Begin = Digits.data();
    const char *End = Begin + Digits.size();
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is skipped here.
    if (Begin != End && *Begin == '+')
        ++Begin;
    // The parse stops quietly at the first character that is no digit, so only Stop == End shows
    // that the whole text was used.
    const auto [Stop, Error] = std::from_chars(Begin, End, Value);
    if (Digits.empty() || Error != std::errc() || Stop != End)
        throw ESetFieldError(F::NotANumber, Field,
                             Title(Field) + ": " + Quoted(Text) + " is not a number");
    if (Value < std::numeric_limits<std::int32_t>::min()
        || Value > std::numeric_limits<std::int32_t>::max())
        throw ESetFieldError(F::OutOfRange, Field,
                             Title(Field) + ": " + Quoted(Text)
                                 + " is not a number from -2147483648 to 2147483647");
    return static_cast<std::int32_t>(Value);
}

} // namespace

std::optional<TDateTime> IsoDay(std::string_view Text)
{
    // YYYY-MM-DD, every part of its digits.
    if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-')
        return std::nullopt;
    int Parts[3] = {0, 0, 0};
    const std::size_t Starts[3] = {0, 5, 8};
    const std::size_t Lengths[3] = {4, 2, 2};
    // The digit check has to come before std::from_chars, which would take '-123' as a year and
    // would stop early in '20x6' without an error.
    for (int I = 0; I < 3; ++I) {
        const char *Begin = Text.data() + Starts[I];
        const char *End = Begin + Lengths[I];
        if (!std::all_of(Begin, End, [](char C) { return C >= '0' && C <= '9'; }))
            return std::nullopt;
        std::from_chars(Begin, End, Parts[I]);
    }
    // EncodeDate rejects days the calendar does not have, such as 2023-02-29. That becomes an
    // empty result, so callers word their own error.
    try {
        return EncodeDate(Parts[0], Parts[1], Parts[2]);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

std::string CapitalizeName(std::string_view Text)
{
    std::string Name = CollapseAnsiSpaces(std::string(Text));
    bool InWord = false;
    // The first character of a word counts as its start even if it is no letter: '2nd street'
    // gives '2nd Street' and 'j.r. smith' gives 'J.R. Smith'.
    for (char &Ch : Name) {
        if (Ch == ' ' || Ch == '.') {
            InWord = false;
        } else if (!InWord) {
            Ch = static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(Ch)));
            InWord = true;
        }
    }
    return Name;
}

// The alternative chosen for the result is a contract: StoreFieldValue takes back only the type
// that belongs to the field's rule.
TFieldValue LoadFieldValue(const TUserRecord &Record, const TRecordField &Field)
{
    switch (Field.Rule) {
    case TFieldRule::Name:
    case TFieldRule::Text:
        return std::string(FieldText(Record, Field));
    case TFieldRule::Date:
        return DayOfStored(FieldNumber(Record, Field));
    case TFieldRule::Minutes:
        // The record holds seconds and the division drops the rest: 3659 is shown as 60, and
        // storing that 60 again writes 3600.
        return std::int32_t {FieldNumber(Record, Field) / 60};
    case TFieldRule::Flag:
        // The comparison makes this a bool; the plain number would land in the variant's integer
        // alternative, which StoreFieldValue refuses for a flag.
        return FieldNumber(Record, Field) != 0;
    case TFieldRule::Number:
    case TFieldRule::Index:
    case TFieldRule::Fixed:
        break;
    }
    // The rules that reach this point do not settle the type, so the field's own Type decides
    // between text and number.
    if (Field.Type == TValueType::Text)
        return std::string(FieldText(Record, Field));
    return FieldNumber(Record, Field);
}

// In each case the type check and any conversion that can throw come before the write, so an
// exception leaves Record untouched. Keep that order when adding a rule.
void StoreFieldValue(TUserRecord &Record, const TRecordField &Field, const TFieldValue &Value)
{
    const auto Wrong = [&] {
        return ESetFieldError(F::WrongValue, Field, Title(Field) + " cannot take this value");
    };
    switch (Field.Rule) {
    case TFieldRule::Name:
    case TFieldRule::Text: {
        const auto *Text = std::get_if<std::string>(&Value);
        if (!Text)
            throw Wrong();
        // Capitalising comes before the cut, so spaces that are collapsed away do not use up room
        // in the field.
        WriteText(Record, Field, Field.Rule == TFieldRule::Name ? CapitalizeName(*Text) : *Text);
        return;
    }
    case TFieldRule::Date: {
        const auto *Day = std::get_if<TDateTime>(&Value);
        if (!Day)
            throw Wrong();
        WriteNumber(Record, Field, DateToStored(*Day));
        return;
    }
    case TFieldRule::Number:
    case TFieldRule::Minutes:
    case TFieldRule::Index: {
        const auto *Number = std::get_if<std::int32_t>(&Value);
        if (!Number)
            throw Wrong();
        // The product is taken unsigned because signed overflow is undefined in C++. 35791395
        // minutes would be 2147483700 seconds, which is stored as -2147483596.
        if (Field.Rule == TFieldRule::Minutes) // wraps as the old 32-bit product did
            WriteNumber(Record, Field,
                        static_cast<std::int32_t>(static_cast<std::uint32_t>(*Number) * 60u));
        else if (Field.Rule == TFieldRule::Number || *Number >= 0)
            // No item chosen (-1, a new user's protocol): the byte cannot hold it, the old
            // value stays.
            WriteNumber(Record, Field, *Number);
        return;
    }
    case TFieldRule::Flag: {
        const auto *Checked = std::get_if<bool>(&Value);
        if (!Checked)
            throw Wrong();
        WriteNumber(Record, Field, *Checked ? 1 : 0);
        return;
    }
    case TFieldRule::Fixed:
        break;
    }
    throw ESetFieldError(F::Fixed, Field,
                         Title(Field) + " cannot be set: the edit dialogs only show it");
}

// Only reads the text and touches no record. Capitalising, cutting and the change from minutes to
// seconds are left to StoreFieldValue, so the value returned here is still in the editor's form.
TFieldValue FieldValueFromText(const TRecordField &Field, std::string_view Text)
{
    switch (Field.Rule) {
    case TFieldRule::Name:
        // A name of spaces only counts as empty, yet the text is returned as typed.
        if (CapitalizeName(Text).find_first_not_of(' ') == std::string::npos)
            throw ESetFieldError(F::EmptyName, Field, "User name should be filled");
        return std::string(Text);
    case TFieldRule::Text:
        return std::string(Text);
    case TFieldRule::Date: {
        const std::string_view Day = Trimmed(Text);
        if (Day.empty())
            return TDateTime {0};
        if (const auto Parsed = IsoDay(Day))
            return *Parsed;
        throw ESetFieldError(F::NotADate, Field,
                             Title(Field) + ": " + Quoted(Text)
                                 + " is not a date in the form YYYY-MM-DD");
    }
    case TFieldRule::Number:
    case TFieldRule::Minutes:
        return NumberFromText(Field, Text);
    case TFieldRule::Index: {
        const std::string_view Word = Trimmed(Text);
        // Names are tried before positions, so an item whose name is itself a number would be
        // found by that name first.
        for (std::size_t I = 0; I < Field.Items.size(); ++I)
            if (SameWord(Word, Field.Items[I]))
                return static_cast<std::int32_t>(I);
        // A failed parse leaves -1, so words that are no number and positions outside the list end
        // in one NotAnItem error that lists the choices. A typed '-1' is refused too, although
        // StoreFieldValue accepts -1 as none chosen.
        std::int32_t Index = -1;
        try {
            Index = NumberFromText(Field, Text);
        } catch (const ESetFieldError &) { }
        if (Index < 0 || static_cast<std::size_t>(Index) >= Field.Items.size()) {
            std::string Names;
            for (const std::string_view Item : Field.Items)
                Names += (Names.empty() ? "" : ", ") + std::string(Item);
            throw ESetFieldError(F::NotAnItem, Field,
                                 Title(Field) + ": " + Quoted(Text) + " is none of 0.."
                                     + std::to_string(Field.Items.size() - 1) + " or " + Names);
        }
        return Index;
    }
    case TFieldRule::Flag: {
        const std::string_view Word = Trimmed(Text);
        for (const char *Yes : {"1", "yes", "true", "on"})
            if (SameWord(Word, Yes))
                return true;
        for (const char *No : {"0", "no", "false", "off"})
            if (SameWord(Word, No))
                return false;
        throw ESetFieldError(F::NotAFlag, Field,
                             Title(Field) + ": " + Quoted(Text)
                                 + " is none of 1, 0, yes, no, true, false, on, off");
    }
    case TFieldRule::Fixed:
        break;
    }
    throw ESetFieldError(F::Fixed, Field,
                         Title(Field) + " cannot be set: the edit dialogs only show it");
}

// Both steps can throw, the second also through DateToStored, so the change is made on a copy and
// assigned only once it is complete.
void SetFieldFromText(TUserRecord &Record, const TRecordField &Field, std::string_view Text)
{
    const TFieldValue Value = FieldValueFromText(Field, Text);
    TUserRecord Changed = Record;
    StoreFieldValue(Changed, Field, Value);
    Record = Changed;
}
