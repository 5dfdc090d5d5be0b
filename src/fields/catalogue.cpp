// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/catalogue.h"

#include <cstddef>

#include "platform/ansitext.h"
#include "userbase/userrecord.h"

namespace {

// Describes the fields of a user record in two ways. A constant table takes each text field's
// offset and capacity from the record type, and the catalogue lists named fields with kind,
// offset, grid width and availability. The constructor adds fields in record order, each starting
// where the one before it ended unless the running offset is set by hand, so order and sizes fix
// the offsets. The two meet in TextFieldCapacity, which is asked with an entry's Offset.
struct TTextField
{
    std::uint16_t Offset;
    std::uint8_t Capacity;
};

// Offsets and capacities straight from the record, so that they cannot drift apart.
#define NURVEL_TEXT_FIELD(Member)                                                                  \
    {                                                                                              \
        offsetof(TUserRecord, Member), decltype(TUserRecord::Member)::Capacity                     \
    }

// Flags has a capacity here but no catalogue entry.
constexpr TTextField TextFields[]
    = {NURVEL_TEXT_FIELD(Name),     NURVEL_TEXT_FIELD(Location), NURVEL_TEXT_FIELD(Organization),
       NURVEL_TEXT_FIELD(Address1), NURVEL_TEXT_FIELD(Address2), NURVEL_TEXT_FIELD(Address3),
       NURVEL_TEXT_FIELD(Comment),  NURVEL_TEXT_FIELD(Password), NURVEL_TEXT_FIELD(HPhone),
       NURVEL_TEXT_FIELD(BPhone),   NURVEL_TEXT_FIELD(Lang),     NURVEL_TEXT_FIELD(Flags),
       NURVEL_TEXT_FIELD(Alias)};

#undef NURVEL_TEXT_FIELD

} // namespace

std::size_t TextFieldCapacity(std::uint16_t Offset)
{
    for (const TTextField &Field : TextFields)
        if (Field.Offset == Offset)
            return Field.Capacity;
    return 0;
}

TFieldCatalogue::TFieldCatalogue()
{
    Items_.reserve(FieldCount);
    // The order must match TFieldId, whose values serve as positions. A text's size is its length
    // byte plus its capacity, 1 + 36 = 37 for Name, which puts Location at 37; the eleven texts
    // end at 430.
    AddCatalogueField("Name", fkText, 37);
    AddCatalogueField("Location", fkText, 51);
    AddCatalogueField("Organization", fkText, 51);
    AddCatalogueField("1st address", fkText, 51);
    AddCatalogueField("2nd address", fkText, 51);
    AddCatalogueField("3rd address", fkText, 51);
    AddCatalogueField("Comment", fkText, 81);
    AddCatalogueField("Password", fkText, 16);
    AddCatalogueField("Voice phone", fkText, 16);
    AddCatalogueField("Data phone", fkText, 16);
    AddCatalogueField("Language", fkText, 9);
    // LastRead (430) is not a catalogue field: the counters start at NoCalls.
    RunningOffset_ = 434;
    AddCatalogueField("Calls", fkInteger, 4);
    AddCatalogueField("Uploads", fkInteger, 4);
    AddCatalogueField("Downloads", fkInteger, 4);
    AddCatalogueField("Uploads (Kb)", fkInteger, 4);
    AddCatalogueField("Downloads (Kb)", fkInteger, 4);
    AddCatalogueField("Today (Kb)", fkInteger, 4);
    AddCatalogueField("Messages posted", fkInteger, 4);
    AddCatalogueField("Last date", fkDate, 4);
    AddCatalogueField("First date", fkDate, 4);
    AddCatalogueField("Birthday", fkDate, 4);
    // The ten four-byte fields end at 434 + 40 = 474; Alias lies further on, so its offset is set
    // by hand.
    RunningOffset_ = 534;
    AddCatalogueField("Alias", fkText, 16);
}

void TFieldCatalogue::AddCatalogueField(const char *Name, TFieldKind Kind, std::size_t Size)
{
    auto Entry = std::make_unique<TFieldEntry>();
    Entry->Kind = Kind;
    Entry->Offset = RunningOffset_;
    // Each entry is allocated on its own, so the address that display fields hold stays the same
    // even if Items_ moves its elements.
    Items_.push_back(TItem {Name, std::move(Entry)});
    RunningOffset_ = static_cast<std::uint16_t>(RunningOffset_ + Size);
}

int TFieldCatalogue::IndexOfEntry(const TFieldEntry *Entry) const
{
    for (int I = 0; I < Count(); ++I)
        if (Items_[I].Entry.get() == Entry)
            return I;
    return -1;
}

int TFieldCatalogue::IndexOfName(const std::string &Name) const
{
    for (int I = 0; I < Count(); ++I)
        if (AnsiSameText(Items_[I].Name, Name))
            return I;
    return -1;
}

void TFieldCatalogue::Reset()
{
    for (TItem &Item : Items_) {
        Item.Entry->Available = 1;
        Item.Entry->Width = 100;
    }
}
