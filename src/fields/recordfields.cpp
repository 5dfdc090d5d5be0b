// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/recordfields.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

// A word as a key: Latin and Cyrillic letters lowered, digits kept, every other ASCII
// character dropped, other UTF-8 bytes kept.
std::string Folded(std::string_view Word)
{
    std::string Key;
    Key.reserve(Word.size());
    for (std::size_t I = 0; I < Word.size(); ++I) {
        const auto C = static_cast<unsigned char>(Word[I]);
        if (C == 0xD0 && I + 1 < Word.size()) {
            // U+0400..U+043F: the capitals А..Я (D0 90..D0 AF) and Ё (D0 81) lowered.
            const auto Next = static_cast<unsigned char>(Word[++I]);
            if (Next >= 0x90 && Next <= 0x9F) {
                Key += '\xD0';
                Key += static_cast<char>(Next + 0x20);
            } else if (Next >= 0xA0 && Next <= 0xAF) {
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

struct TFoldedNames
{
    std::array<std::array<std::string, 3>, rfCount> Names;
    TFoldedNames()
    {
        for (std::size_t Id = 0; Id < rfCount; ++Id) {
            const TRecordField &Field = RecordFields[Id];
            Names[Id] = {Folded(Field.Key), Folded(Field.Title), Folded(Field.RussianTitle)};
        }
    }
};

} // namespace

const TRecordField *FindRecordField(std::string_view Word)
{
    static const TFoldedNames Known;
    const std::string Key = Folded(Word);
    if (Key.empty())
        return nullptr;
    for (std::size_t Id = 0; Id < rfCount; ++Id)
        for (const std::string &Name : Known.Names[Id])
            if (Name == Key)
                return &RecordFields[Id];
    return nullptr;
}

const TRecordField &CatalogueRecordField(int CatalogueId)
{
    for (const TRecordField &Field : RecordFields)
        if (Field.CatalogueId == CatalogueId)
            return Field;
    return RecordFields[rfName];
}

std::string_view FieldTitle(const TRecordField &Field)
{
    return Field.Title.empty() ? Field.Key : Field.Title;
}

std::string_view FieldText(const TUserRecord &Record, const TRecordField &Field)
{
    const auto *Bytes = reinterpret_cast<const unsigned char *>(&Record) + Field.Offset;
    const std::size_t Capacity = Field.Size - 1u;
    return {reinterpret_cast<const char *>(Bytes + 1), std::min<std::size_t>(Bytes[0], Capacity)};
}

std::int32_t FieldNumber(const TUserRecord &Record, const TRecordField &Field)
{
    std::uint32_t Bits = 0;
    std::memcpy(&Bits, reinterpret_cast<const char *>(&Record) + Field.Offset, Field.Size);
    const unsigned Unused = 32 - 8u * Field.Size;
    if (Field.Signed && Unused > 0)
        return static_cast<std::int32_t>(Bits << Unused) >> Unused;
    return static_cast<std::int32_t>(Bits);
}
