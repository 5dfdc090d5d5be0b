// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/recordfields.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "fields/catalogue.h"
#include "fields/valuetext.h"

namespace {

// The table leaves no byte of the record out and counts none twice.
constexpr bool CoversRecord()
{
    // Next is the offset at which the following row has to start, so the rows must stand in file
    // order. A gap or an overlap stops the build.
    std::size_t Next = 0;
    for (const TRecordField &Field : RecordFieldRows) {
        if (Field.Offset != Next)
            return false;
        Next += Field.Size;
    }
    return Next == UserRecordSize;
}
static_assert(CoversRecord());

} // namespace

std::string FoldedFieldName(std::string_view Word)
{
    std::string Key;
    Key.reserve(Word.size());
    for (std::size_t I = 0; I < Word.size(); ++I) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up and would fail the
        // range tests below.
        const auto C = static_cast<unsigned char>(Word[I]);
        if (C == 0xD0 && I + 1 < Word.size()) {
            // U+0400..U+043F: the capitals А..Я (D0 90..D0 AF) and Ё (D0 81) lowered.
            const auto Next = static_cast<unsigned char>(Word[++I]);
            if (Next >= 0x90 && Next <= 0x9F) {
                Key += '\xD0';
                Key += static_cast<char>(Next + 0x20);
            } else if (Next >= 0xA0 && Next <= 0xAF) {
                // The lower-case forms of Р..Я lie under the other lead byte, so both bytes
                // change: Я, D0 AF, becomes D1 8F.
                Key += '\xD1';
                Key += static_cast<char>(Next - 0x20);
            } else if (Next == 0x81) {
                Key += "\xD1\x91";
            } else {
                Key += '\xD0';
                Key += static_cast<char>(Next);
            }
        } else if (C >= 'A' && C <= 'Z') {
            Key += static_cast<char>(C - 'A' + 'a');
        } else if ((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C >= 0x80) {
            Key += static_cast<char>(C);
        }
    }
    return Key;
}

namespace {

// Per field: its key, English title and Russian title folded; none for a reserved range.
struct TFoldedNames
{
    // The inner order matters: FindRecordField leaves out the Russian title by searching only the
    // first two names.
    std::array<std::array<std::string, 3>, rfCount> Names;
    TFoldedNames()
    {
        for (std::size_t Id = 0; Id < rfCount; ++Id) {
            const TRecordField &Field = RecordFields[Id];
            if (IsNamedField(Field))
                Names[Id] = {FoldedFieldName(Field.Key), FoldedFieldName(Field.Title),
                             FoldedFieldName(Field.RussianTitle)};
        }
    }
};

} // namespace

const TRecordField *FindRecordField(std::string_view Word, TFieldNames Names)
{
    // Built on the first call and only read afterwards.
    static const TFoldedNames Known;
    const std::string Key = FoldedFieldName(Word);
    // A word of punctuation alone folds to nothing and would otherwise match the first empty
    // title, that of LastRead.
    if (Key.empty())
        return nullptr;
    const std::size_t Kinds = Names == TFieldNames::English ? 2 : 3;
    for (std::size_t Id = 0; Id < rfCount; ++Id)
        for (std::size_t Kind = 0; Kind < Kinds; ++Kind)
            if (Known.Names[Id][Kind] == Key)
                return &RecordFields[Id];
    return nullptr;
}

const TRecordField &CatalogueRecordField(int CatalogueId)
{
    // CatalogueId has to be a real catalogue id: 11 finds NoCalls, while -1 would match LastRead,
    // the first row outside the catalogue. An id found in no row gives the Name field.
    for (const TRecordField &Field : RecordFields)
        if (Field.CatalogueId == CatalogueId)
            return Field;
    return RecordFields[rfName];
}

std::string_view FieldEnglishTitle(const TRecordField &Field)
{
    return Field.Title.empty() ? Field.Key : Field.Title;
}

std::string FieldTitle(const TRecordField &Field)
{
    // A catalogue field's title is the catalogue's name.
    return std::string(Field.CatalogueId >= 0 ? Field.Title : Field.Key);
}

std::string_view FieldText(const TUserRecord &Record, const TRecordField &Field)
{
    const auto *Bytes = reinterpret_cast<const unsigned char *>(&Record) + Field.Offset;
    // One byte of the size is the length byte. In a field of 13 bytes, a length byte of 200 yields
    // 12 characters. The view points into Record and is valid only as long as it.
    const std::size_t Capacity = Field.Size - 1u;
    return {reinterpret_cast<const char *>(Bytes + 1), std::min<std::size_t>(Bytes[0], Capacity)};
}

std::int32_t FieldNumber(const TUserRecord &Record, const TRecordField &Field)
{
    // Zeroed first, because a field of one or two bytes fills only the low part on a little-endian
    // machine.
    std::uint32_t Bits = 0;
    std::memcpy(&Bits, reinterpret_cast<const char *>(&Record) + Field.Offset, Field.Size);
    const unsigned Unused = 32 - 8u * Field.Size;
    // Moves the field's sign bit to the top and back: a byte FE becomes FE000000, then -2.
    if (Field.Signed && Unused > 0)
        return static_cast<std::int32_t>(Bits << Unused) >> Unused;
    return static_cast<std::int32_t>(Bits);
}

std::string_view FieldBytes(const TUserRecord &Record, const TRecordField &Field)
{
    return {reinterpret_cast<const char *>(&Record) + Field.Offset, Field.Size};
}

bool SameField(const TUserRecord &A, const TUserRecord &B, const TRecordField &Field)
{
    // Compares bytes, not values: two texts that read the same still differ if the unused bytes
    // behind them do.
    return FieldBytes(A, Field) == FieldBytes(B, Field);
}

std::string FieldValueString(std::string_view Bytes, const TRecordField &Field)
{
    using K = TRecordFieldKind;
    // Bytes of the wrong length give an empty string, which also keeps the copy and the reads
    // below within bounds.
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
        const std::size_t Length = std::min<std::size_t>(P[0], Field.Size - 1u);
        return std::string(Bytes.substr(1, Length));
    }
    case K::Boolean:
        return P[0] != 0 ? "1" : "0";
    case K::Signed:
    case K::Unsigned: {
        // Little-endian, 1, 2 or 4 bytes; a signed field is 1 or 4 bytes wide.
        std::uint32_t Raw = 0;
        // Starts at the highest byte: 34 12 gives 0x12, then 0x1234, which is 4660.
        for (std::size_t I = Field.Size; I-- > 0;)
            Raw = Raw << 8 | P[I];
        // Kind decides here, where FieldNumber goes by Signed: FF FF in a two-byte Unsigned field
        // marked Signed is 65535 here and -1 there.
        if (Field.Kind == K::Unsigned)
            return std::to_string(Raw);
        // The narrow cast restores the sign: a raw 255 becomes -1.
        if (Field.Size == 1)
            return std::to_string(static_cast<std::int8_t>(Raw));
        return std::to_string(static_cast<std::int32_t>(Raw));
    }
    case K::Bytes:
        break;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Text;
    for (std::size_t I = 0; I < Bytes.size(); ++I) {
        if (I > 0)
            Text += ' ';
        // High half first, so that 0x1F reads "1f".
        Text += Hex[P[I] >> 4];
        Text += Hex[P[I] & 15];
    }
    return Text;
}
