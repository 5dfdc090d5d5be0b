// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "userbase/userrecord.h"

// Every member of the user record, in file order, each unnamed byte range (Reserved1,
// Reserved2) as one field: they cover the 624 bytes without a gap, so two records are equal
// exactly when every field is, which the merge and the diff rely on. The other fields are
// named, for the commands that name a field by a word: the filter's conditions, Set Field and
// the command line. A field is named by the text user file's key ("NoCalls"), by its English
// title (the catalogue's "Calls", or the edit dialogs' label for a field the grid cannot
// show, "Security") or by its Russian title, as the translation of the program gives it
// ("Звонков"). The Russian titles live here, in UTF-8, so that the core and the command line
// know them without Qt.

// How a value reaches the record: the edit dialogs' rule for the field, which Set Field and
// the command line follow too.
enum class TFieldRule : std::uint8_t {
    Name, // the text capitalised (CapitalizeName), then cut to the capacity
    Text, // the text cut to the capacity
    Date, // a day, stored with DateToStored
    Number, // a 32-bit value, of which the field keeps its low bytes
    Minutes, // seconds, shown and set in whole minutes
    Index, // the position of an item of a list (Protocol, Emulation)
    Flag, // a Boolean byte: 1 or 0
    Fixed, // shown at most: no dialog writes it
};

// What a value of the field is, for comparisons.
enum class TValueType : std::uint8_t { Text, Integer, Date, Flag };

// How the file holds the field's bytes.
enum class TRecordFieldKind : std::uint8_t {
    Text, // length byte, then the characters
    Signed, // little-endian, 1 or 4 bytes
    Unsigned, // little-endian, 1 or 2 bytes
    Boolean, // one byte, 0 false
    Bytes // a reserved range, carried as read; no name finds it
};

struct TRecordField
{
    std::string_view Key; // the record member's name: the text user file's key where named
    std::string_view Title; // English; empty when the program shows no title for it
    std::string_view RussianTitle; // UTF-8; empty likewise
    std::uint16_t Offset; // in TUserRecord
    std::uint8_t Size; // bytes; a text's length byte included
    bool Signed; // as the edit dialogs read it (Security -32768..32767), else as the file does
    TValueType Type;
    TFieldRule Rule;
    TRecordFieldKind Kind;
    std::int16_t CatalogueId; // the catalogue's TFieldId, or -1
    std::span<const std::string_view> Items; // the names of an Index field's values
};

inline constexpr std::string_view ProtocolItems[]
    = {"XModem", "Xm-CRC", "Xm-1K", "Xm-1KG", "YModem", "Ym-G", "Zmodem"};
inline constexpr std::string_view EmulationItems[] = {"ANSI", "TTY", "AVATAR"};

// Positions in RecordFields: file order.
enum TRecordFieldId : std::int16_t {
    rfName,
    rfLocation,
    rfOrganization,
    rfAddress1,
    rfAddress2,
    rfAddress3,
    rfComment,
    rfPassword,
    rfHPhone,
    rfBPhone,
    rfLang,
    rfLastRead,
    rfNoCalls,
    rfUploads,
    rfDownloads,
    rfUploadsK,
    rfDownloadsK,
    rfTodayK,
    rfMsgsPosted,
    rfLastDate,
    rfFirstDate,
    rfBirthDate,
    rfTimeUsedToday,
    rfTotalTime,
    rfMsgArea,
    rfFileArea,
    rfTimeCount,
    rfMore,
    rfHotKeys,
    rfProtocol,
    rfLines,
    rfReserved1,
    rfSecurity,
    rfEmulation,
    rfReReadLimit,
    rfFrames,
    rfFlags,
    rfAlias,
    rfGuest,
    rfReserved2,
    rfCount
};

// The kind follows from the member's C++ type and the value type.
template<typename TMember> constexpr TRecordFieldKind RecordFieldKind(TValueType Type)
{
    if constexpr (std::is_array_v<TMember>)
        return TRecordFieldKind::Bytes;
    else if (Type == TValueType::Text)
        return TRecordFieldKind::Text;
    else if (Type == TValueType::Flag)
        return TRecordFieldKind::Boolean;
    else
        return std::is_signed_v<TMember> ? TRecordFieldKind::Signed : TRecordFieldKind::Unsigned;
}

// clang-format off
#define NURVEL_ENTRY(Member, Title, Russian, Signed, Type, Rule, Catalogue, Items)                \
    TRecordField{#Member, Title, Russian, offsetof(TUserRecord, Member),                           \
                 sizeof(TUserRecord::Member), Signed, TValueType::Type, TFieldRule::Rule,          \
                 RecordFieldKind<decltype(TUserRecord::Member)>(TValueType::Type), Catalogue,      \
                 Items}
#define NURVEL_FIELD(Member, Title, Russian, Signed, Type, Rule, Catalogue)                       \
    NURVEL_ENTRY(Member, Title, Russian, Signed, Type, Rule, Catalogue, {})
#define NURVEL_ITEMS(Member, Title, Russian, Signed, Items)                                       \
    NURVEL_ENTRY(Member, Title, Russian, Signed, Integer, Index, -1, Items)
#define NURVEL_RESERVED(Member) NURVEL_FIELD(Member, "", "", false, Text, Fixed, -1)

inline constexpr TRecordField RecordFieldRows[] = {
    NURVEL_FIELD(Name, "Name", "Имя", false, Text, Name, 0),
    NURVEL_FIELD(Location, "Location", "Город", false, Text, Text, 1),
    NURVEL_FIELD(Organization, "Organization", "Организация", false, Text, Text, 2),
    NURVEL_FIELD(Address1, "1st address", "1-й адрес", false, Text, Text, 3),
    NURVEL_FIELD(Address2, "2nd address", "2-й адрес", false, Text, Text, 4),
    NURVEL_FIELD(Address3, "3rd address", "3-й адрес", false, Text, Text, 5),
    NURVEL_FIELD(Comment, "Comment", "Комментарий", false, Text, Text, 6),
    NURVEL_FIELD(Password, "Password", "Пароль", false, Text, Text, 7),
    NURVEL_FIELD(HPhone, "Voice phone", "Телефон", false, Text, Text, 8),
    NURVEL_FIELD(BPhone, "Data phone", "Телефон модема", false, Text, Text, 9),
    NURVEL_FIELD(Lang, "Language", "Язык", false, Text, Text, 10),
    NURVEL_FIELD(LastRead, "", "", true, Integer, Fixed, -1),
    NURVEL_FIELD(NoCalls, "Calls", "Звонков", true, Integer, Fixed, 11),
    NURVEL_FIELD(Uploads, "Uploads", "Закачано", true, Integer, Number, 12),
    NURVEL_FIELD(Downloads, "Downloads", "Скачано", true, Integer, Number, 13),
    NURVEL_FIELD(UploadsK, "Uploads (Kb)", "Закачано (Кб)", true, Integer, Number, 14),
    NURVEL_FIELD(DownloadsK, "Downloads (Kb)", "Скачано (Кб)", true, Integer, Number, 15),
    NURVEL_FIELD(TodayK, "Today (Kb)", "Сегодня (Кб)", true, Integer, Number, 16),
    NURVEL_FIELD(MsgsPosted, "Messages posted", "Отправлено сообщений", true, Integer, Fixed, 17),
    NURVEL_FIELD(LastDate, "Last date", "Последний вход", true, Date, Fixed, 18),
    NURVEL_FIELD(FirstDate, "First date", "Первый вход", true, Date, Fixed, 19),
    NURVEL_FIELD(BirthDate, "Birthday", "День рождения", true, Date, Date, 20),
    NURVEL_FIELD(TimeUsedToday, "Time used today", "Время сегодня", true, Integer, Minutes, -1),
    NURVEL_FIELD(TotalTime, "Total time", "Всего времени", true, Integer, Minutes, -1),
    NURVEL_FIELD(MsgArea, "", "", false, Integer, Fixed, -1),
    NURVEL_FIELD(FileArea, "", "", false, Integer, Fixed, -1),
    NURVEL_FIELD(TimeCount, "", "", false, Flag, Fixed, -1),
    NURVEL_FIELD(More, "Pausing", "Паузы", false, Flag, Flag, -1),
    NURVEL_FIELD(HotKeys, "Hotkeys", "Горячие клавиши", false, Flag, Flag, -1),
    NURVEL_ITEMS(Protocol, "Protocol", "Протокол", false, ProtocolItems),
    NURVEL_FIELD(Lines, "Lines", "Строк", false, Integer, Number, -1),
    NURVEL_RESERVED(Reserved1),
    NURVEL_FIELD(Security, "Security", "Уровень доступа", true, Integer, Number, -1),
    NURVEL_ITEMS(Emulation, "Emulation", "Эмуляция", true, EmulationItems),
    NURVEL_FIELD(ReReadLimit, "", "", false, Flag, Fixed, -1),
    NURVEL_FIELD(Frames, "Frames", "Рамки", false, Flag, Flag, -1),
    NURVEL_FIELD(Flags, "", "", false, Text, Fixed, -1),
    NURVEL_FIELD(Alias, "Alias", "Псевдоним", false, Text, Text, 21),
    NURVEL_FIELD(Guest, "Guest", "Гость", false, Flag, Flag, -1),
    NURVEL_RESERVED(Reserved2),
};

#undef NURVEL_ENTRY
#undef NURVEL_FIELD
#undef NURVEL_ITEMS
#undef NURVEL_RESERVED
// clang-format on

static_assert(std::size(RecordFieldRows) == rfCount);

// The table as an array: RecordFields[rfLines], a range for loops, std::size and std::begin
// (a pointer, so that a row's address minus it is the row's id).
class TRecordFieldTable
{
public:
    template<std::size_t N>
    explicit constexpr TRecordFieldTable(const TRecordField (&Rows)[N])
        : Rows_(Rows)
    { }
    constexpr const TRecordField *begin() const { return Rows_.data(); }
    constexpr const TRecordField *end() const { return Rows_.data() + Rows_.size(); }
    constexpr std::size_t size() const { return Rows_.size(); }
    constexpr const TRecordField &operator[](std::size_t Id) const { return Rows_[Id]; }

private:
    std::span<const TRecordField> Rows_;
};

inline constexpr TRecordFieldTable RecordFields {RecordFieldRows};

// Whether a word can name the field: every field but the reserved ranges.
constexpr bool IsNamedField(const TRecordField &Field)
{
    return Field.Kind != TRecordFieldKind::Bytes;
}

inline constexpr const TRecordField &RecordField(TRecordFieldId Id)
{
    return RecordFields[Id];
}

// A field's name or a word as FindRecordField compares them (UTF-8): Latin and Cyrillic
// letters lowered, digits kept, every other ASCII character dropped, other bytes kept.
std::string FoldedFieldName(std::string_view Word);

// Which of a field's names a word may be.
enum class TFieldNames : std::uint8_t {
    All, // the key and both titles
    English // the key and the English title
};

// The named field a word names, or nullptr. The word (UTF-8) is a key or a title in either
// language (only English with TFieldNames::English), letter case (Latin and Cyrillic), spaces
// and punctuation ignored: "lastdate", "Last date", "last-date" and "последний вход" all name
// LastDate.
const TRecordField *FindRecordField(std::string_view Word, TFieldNames Names = TFieldNames::All);
// The field of a catalogue entry's TFieldId.
const TRecordField &CatalogueRecordField(int CatalogueId);
// The title to show where a person named the field: its English title, else its key.
std::string_view FieldEnglishTitle(const TRecordField &Field);
// The title a list of changes shows: the catalogue's ("Calls", "Last date") for a catalogue
// field, the record member's name otherwise ("TimeUsedToday", "Reserved2").
std::string FieldTitle(const TRecordField &Field);

// The characters of a text field as held (its length byte clamped to the capacity).
std::string_view FieldText(const TUserRecord &Record, const TRecordField &Field);
// The value of an integer, date or flag field as stored, widened by the field's sign.
std::int32_t FieldNumber(const TUserRecord &Record, const TRecordField &Field);

// The field's bytes in Record.
std::string_view FieldBytes(const TUserRecord &Record, const TRecordField &Field);
// Whether the field holds the same bytes in both records.
bool SameField(const TUserRecord &A, const TUserRecord &B, const TRecordField &Field);
// The value of the field held in Bytes (FieldBytes of a record), in the program's ANSI text:
// a catalogue field as its grid cell (a password as asterisks), another text as it is, a
// number in decimal, a Boolean as 0 or 1, raw bytes in hex ("00 1f ..").
std::string FieldValueString(std::string_view Bytes, const TRecordField &Field);
