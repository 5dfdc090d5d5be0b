// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "document/recordfields.h"

#include <cstddef>
#include <cstring>

#include "fields/catalogue.h"
#include "fields/valuetext.h"

namespace {

using K = TRecordFieldKind;

// The size and offset come from the member's own declaration, so a row can't disagree with the
// record's layout. An Id of -1 marks a field without a catalogue entry: its title is then the
// member's name and its value is formatted here from the raw bytes.
#define NURVEL_FIELD(Member, Kind, Id)                                                             \
    TRecordField                                                                                   \
    {                                                                                              \
#Member, static_cast < std::uint16_t>(offsetof(TUserRecord, Member)),                      \
            static_cast < std::uint16_t>(sizeof(TUserRecord::Member)), Kind, Id                    \
    }

// The rows must stand in the record's byte order, since CoversRecord checks each against the end
// of the one before. Reserved members need a row too, or the build stops.
constexpr TRecordField Fields[] = {
    NURVEL_FIELD(Name, K::Text, fiName),
    NURVEL_FIELD(Location, K::Text, fiLocation),
    NURVEL_FIELD(Organization, K::Text, fiOrganization),
    NURVEL_FIELD(Address1, K::Text, fiAddress1),
    NURVEL_FIELD(Address2, K::Text, fiAddress2),
    NURVEL_FIELD(Address3, K::Text, fiAddress3),
    NURVEL_FIELD(Comment, K::Text, fiComment),
    NURVEL_FIELD(Password, K::Text, fiPassword),
    NURVEL_FIELD(HPhone, K::Text, fiVoicePhone),
    NURVEL_FIELD(BPhone, K::Text, fiDataPhone),
    NURVEL_FIELD(Lang, K::Text, fiLanguage),
    NURVEL_FIELD(LastRead, K::Signed, -1),
    NURVEL_FIELD(NoCalls, K::Signed, fiCalls),
    NURVEL_FIELD(Uploads, K::Signed, fiUploads),
    NURVEL_FIELD(Downloads, K::Signed, fiDownloads),
    NURVEL_FIELD(UploadsK, K::Signed, fiUploadsKb),
    NURVEL_FIELD(DownloadsK, K::Signed, fiDownloadsKb),
    NURVEL_FIELD(TodayK, K::Signed, fiTodayKb),
    NURVEL_FIELD(MsgsPosted, K::Signed, fiMessagesPosted),
    NURVEL_FIELD(LastDate, K::Signed, fiLastDate),
    NURVEL_FIELD(FirstDate, K::Signed, fiFirstDate),
    NURVEL_FIELD(BirthDate, K::Signed, fiBirthday),
    NURVEL_FIELD(TimeUsedToday, K::Signed, -1),
    NURVEL_FIELD(TotalTime, K::Signed, -1),
    NURVEL_FIELD(MsgArea, K::Unsigned, -1),
    NURVEL_FIELD(FileArea, K::Unsigned, -1),
    NURVEL_FIELD(TimeCount, K::Boolean, -1),
    NURVEL_FIELD(More, K::Boolean, -1),
    NURVEL_FIELD(HotKeys, K::Boolean, -1),
    NURVEL_FIELD(Protocol, K::Unsigned, -1),
    NURVEL_FIELD(Lines, K::Unsigned, -1),
    NURVEL_FIELD(Reserved1, K::Bytes, -1),
    NURVEL_FIELD(Security, K::Unsigned, -1),
    NURVEL_FIELD(Emulation, K::Signed, -1),
    NURVEL_FIELD(ReReadLimit, K::Boolean, -1),
    NURVEL_FIELD(Frames, K::Boolean, -1),
    NURVEL_FIELD(Flags, K::Text, -1),
    NURVEL_FIELD(Alias, K::Text, fiAlias),
    NURVEL_FIELD(Guest, K::Boolean, -1),
    NURVEL_FIELD(Reserved2, K::Bytes, -1),
};

#undef NURVEL_FIELD

// The table leaves no byte of the record out and counts none twice.
constexpr bool CoversRecord()
{
    // Next is the end of the rows seen so far. A row of offset 0 and size 36, say, must be
    // followed by one at offset 36; 35 would be an overlap and 37 a gap, padding included.
    std::size_t Next = 0;
    for (const TRecordField &Field : Fields) {
        if (Field.Offset != Next)
            return false;
        Next += Field.Size;
    }
    return Next == UserRecordSize;
}
static_assert(CoversRecord());

} // namespace

std::span<const TRecordField> RecordFields()
{
    return Fields;
}

// The view points into Record and must not outlive it.
std::string_view FieldBytes(const TUserRecord &Record, const TRecordField &Field)
{
    return {reinterpret_cast<const char *>(&Record) + Field.Offset, Field.Size};
}

// Compares the whole field, so text fields that read the same but differ in the bytes after their
// text count as different.
bool SameField(const TUserRecord &A, const TUserRecord &B, const TRecordField &Field)
{
    return FieldBytes(A, Field) == FieldBytes(B, Field);
}

std::string FieldTitle(const TRecordField &Field)
{
    return Field.CatalogueId >= 0 ? FieldCatalogue.Name(Field.CatalogueId) : Field.Name;
}

std::string FieldValueString(std::string_view Bytes, const TRecordField &Field)
{
    // Bytes of another length, such as the empty ones of a side without the user, give an empty
    // text. The copy and the reads below rely on this check.
    if (Bytes.size() != Field.Size)
        return {};
    if (Field.CatalogueId >= 0) {
        // The grid's cell: the field's bytes in a record of zeros, where the cell reads them.
        TUserRecord Record {};
        std::memcpy(reinterpret_cast<char *>(&Record) + Field.Offset, Bytes.data(), Bytes.size());
        return FieldValueText(Record, FieldCatalogue.Entry(Field.CatalogueId));
    }
    const auto *P = reinterpret_cast<const unsigned char *>(Bytes.data());
    switch (Field.Kind) {
    case K::Text: {
        // The first byte is the text's length; one too large for the field is cut to the room
        // after it, so 200 in a field of 36 bytes reads 35.
        const std::size_t Length = std::min<std::size_t>(P[0], Field.Size - 1u);
        return std::string(Bytes.substr(1, Length));
    }
    case K::Boolean:
        return P[0] != 0 ? "1" : "0";
    case K::Signed:
    case K::Unsigned: {
        // Lowest byte first, whatever the host's order: 34 12 gives 0x12, then 0x1234, which is
        // 4660. Raw holds at most four bytes.
        std::uint32_t Raw = 0;
        for (std::size_t I = Field.Size; I-- > 0;)
            Raw = Raw << 8 | P[I];
        if (Field.Kind == K::Unsigned)
            return std::to_string(Raw);
        // Moves the field's top bit to bit 31 so that the shift back extends the sign: FF FF in
        // two bytes becomes 0xFFFF0000, then -1.
        const unsigned Shift = 32 - 8 * Field.Size;
        return std::to_string(static_cast<std::int32_t>(Raw << Shift) >> Shift);
    }
    // Leaves the switch for the hex dump below, where the bytes 10 and 255 give "0a ff".
    case K::Bytes:
        break;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Text;
    for (std::size_t I = 0; I < Bytes.size(); ++I) {
        if (I > 0)
            Text += ' ';
        Text += Hex[P[I] >> 4];
        Text += Hex[P[I] & 15];
    }
    return Text;
}
