// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum TFieldKind : std::uint8_t { fkText = 0, fkInteger = 1, fkDate = 2 };

// Positions in the field catalogue.
enum TFieldId : std::int16_t {
    fiName,
    fiLocation,
    fiOrganization,
    fiAddress1,
    fiAddress2,
    fiAddress3,
    fiComment,
    fiPassword,
    fiVoicePhone,
    fiDataPhone,
    fiLanguage,
    fiCalls,
    fiUploads,
    fiDownloads,
    fiUploadsKb,
    fiDownloadsKb,
    fiTodayKb,
    fiMessagesPosted,
    fiLastDate,
    fiFirstDate,
    fiBirthday,
    fiAlias
};

struct TFieldEntry
{
    TFieldKind Kind = fkText;
    std::uint16_t Offset = 0; // in TUserRecord
    std::uint16_t Available = 1; // 1: not among the display fields
    std::int16_t Width = 100; // grid column width in pixels
};

// The 22 user fields the grid can show and sort by, each a name with its entry. The entries
// are owned here and shared by the options' display fields.
class TFieldCatalogue
{
public:
    static constexpr int FieldCount = 22;

    TFieldCatalogue(); // builds the 22 fields, every entry Available and 100 wide
    TFieldCatalogue(const TFieldCatalogue &) = delete;
    TFieldCatalogue &operator=(const TFieldCatalogue &) = delete;

    int Count() const { return static_cast<int>(Items_.size()); }
    const std::string &Name(int Id) const { return Items_.at(Id).Name; }
    const TFieldEntry &Entry(int Id) const { return *Items_.at(Id).Entry; }
    TFieldEntry &Entry(int Id) { return *Items_.at(Id).Entry; }
    // The position of Entry, or -1.
    int IndexOfEntry(const TFieldEntry *Entry) const;
    // The first field whose name equals Name without regard to letter case, or -1.
    int IndexOfName(const std::string &Name) const;
    // Every entry Available and 100 wide again.
    void Reset();

private:
    void AddCatalogueField(const char *Name, TFieldKind Kind, std::size_t Size);

    struct TItem
    {
        std::string Name;
        std::unique_ptr<TFieldEntry> Entry;
    };
    std::vector<TItem> Items_;
    std::uint16_t RunningOffset_ = 0;
};

// The capacity of the record's text field whose length byte lies at Offset (Name: 36), or 0
// when no text field starts there. Reading a text clamps its length byte to this.
std::size_t TextFieldCapacity(std::uint16_t Offset);

// The program's one catalogue, built before any window exists.
extern TFieldCatalogue FieldCatalogue;
