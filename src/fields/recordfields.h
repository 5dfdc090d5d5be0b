// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "userbase/userrecord.h"

// Every named field of the user record, for the commands that name a field by a word: the
// filter's conditions, Set Field and the command line. A field is named by the text user
// file's key ("NoCalls"), by its English title (the catalogue's "Calls", or the edit dialogs'
// label for a field the grid cannot show, "Security") or by its Russian title, as the
// translation of the program gives it ("Звонков"). The Russian titles live here, in UTF-8, so
// that the core and the command line know them without Qt.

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

struct TRecordField
{
    std::string_view Key; // the text user file's key, the record field's own name
    std::string_view Title; // English; empty when the program shows no title for it
    std::string_view RussianTitle; // UTF-8; empty likewise
    std::uint16_t Offset; // in TUserRecord
    std::uint8_t Size; // bytes; a text's length byte included
    bool Signed; // as the edit dialogs read it (Security -32768..32767), else as the file does
    TValueType Type;
    TFieldRule Rule;
    std::int16_t CatalogueId; // the catalogue's TFieldId, or -1
    std::span<const std::string_view> Items; // the names of an Index field's values
};

inline constexpr std::string_view ProtocolItems[]
    = {"XModem", "Xm-CRC", "Xm-1K", "Xm-1KG", "YModem", "Ym-G", "Zmodem"};
inline constexpr std::string_view EmulationItems[] = {"ANSI", "TTY", "AVATAR"};

// Positions in RecordFields: the order of the text user file's keys.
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
    rfSecurity,
    rfEmulation,
    rfReReadLimit,
    rfFrames,
    rfFlags,
    rfAlias,
    rfGuest,
    rfCount
};

// clang-format off
#define NURVEL_ENTRY(Member, Title, Russian, Signed, Type, Rule, Catalogue, Items)                \
    TRecordField{#Member, Title, Russian, offsetof(TUserRecord, Member),                           \
                 sizeof(TUserRecord::Member), Signed, TValueType::Type, TFieldRule::Rule,          \
                 Catalogue, Items}
#define NURVEL_FIELD(Member, Title, Russian, Signed, Type, Rule, Catalogue)                       \
    NURVEL_ENTRY(Member, Title, Russian, Signed, Type, Rule, Catalogue, {})
#define NURVEL_ITEMS(Member, Title, Russian, Signed, Items)                                       \
    NURVEL_ENTRY(Member, Title, Russian, Signed, Integer, Index, -1, Items)

inline constexpr TRecordField RecordFields[] = {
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
    NURVEL_FIELD(Security, "Security", "Уровень доступа", true, Integer, Number, -1),
    NURVEL_ITEMS(Emulation, "Emulation", "Эмуляция", true, EmulationItems),
    NURVEL_FIELD(ReReadLimit, "", "", false, Flag, Fixed, -1),
    NURVEL_FIELD(Frames, "Frames", "Рамки", false, Flag, Flag, -1),
    NURVEL_FIELD(Flags, "", "", false, Text, Fixed, -1),
    NURVEL_FIELD(Alias, "Alias", "Псевдоним", false, Text, Text, 21),
    NURVEL_FIELD(Guest, "Guest", "Гость", false, Flag, Flag, -1),
};

#undef NURVEL_ENTRY
#undef NURVEL_FIELD
#undef NURVEL_ITEMS
// clang-format on

static_assert(std::size(RecordFields) == rfCount);

inline constexpr const TRecordField &RecordField(TRecordFieldId Id)
{
    return RecordFields[Id];
}

// The field a word names, or nullptr. The word (UTF-8) is a key or a title in either language,
// letter case (Latin and Cyrillic), spaces and punctuation ignored: "lastdate", "Last date",
// "last-date" and "последний вход" all name LastDate.
const TRecordField *FindRecordField(std::string_view Word);
// The field of a catalogue entry's TFieldId.
const TRecordField &CatalogueRecordField(int CatalogueId);
// The title to show for Field: its English title, else its key.
std::string_view FieldTitle(const TRecordField &Field);

// The characters of a text field as held (its length byte clamped to the capacity).
std::string_view FieldText(const TUserRecord &Record, const TRecordField &Field);
// The value of an integer, date or flag field as stored, widened by the field's sign.
std::int32_t FieldNumber(const TUserRecord &Record, const TRecordField &Field);
