// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <gtest/gtest.h>

#include "fields/catalogue.h"
#include "platform/codepages.h"

namespace {

// Compares the field catalogue with a table of ids, names, kinds and byte offsets in the user
// record. The tests then look entries up by name and by address, change and reset them, and check
// the text capacities that belong to the offsets. Entries can be modified and belong to one
// catalogue object, so each test builds its own.
struct TCatalogueRow
{
    TFieldId Id;
    const char *Name;
    TFieldKind Kind;
    std::uint16_t Offset;
};

// Rows must stand in id order from 0, because the reset test indexes this table by id. A text
// takes one length byte and its capacity: Name at 0 holds 36 characters, so Location starts at 37,
// and its 50 characters put Organization at 88.
constexpr TCatalogueRow Expected[] = {
    {fiName, "Name", fkText, 0},
    {fiLocation, "Location", fkText, 37},
    {fiOrganization, "Organization", fkText, 88},
    {fiAddress1, "1st address", fkText, 139},
    {fiAddress2, "2nd address", fkText, 190},
    {fiAddress3, "3rd address", fkText, 241},
    {fiComment, "Comment", fkText, 292},
    {fiPassword, "Password", fkText, 373},
    {fiVoicePhone, "Voice phone", fkText, 389},
    {fiDataPhone, "Data phone", fkText, 405},
    {fiLanguage, "Language", fkText, 421},
    {fiCalls, "Calls", fkInteger, 434},
    {fiUploads, "Uploads", fkInteger, 438},
    {fiDownloads, "Downloads", fkInteger, 442},
    {fiUploadsKb, "Uploads (Kb)", fkInteger, 446},
    {fiDownloadsKb, "Downloads (Kb)", fkInteger, 450},
    {fiTodayKb, "Today (Kb)", fkInteger, 454},
    {fiMessagesPosted, "Messages posted", fkInteger, 458},
    {fiLastDate, "Last date", fkDate, 462},
    {fiFirstDate, "First date", fkDate, 466},
    {fiBirthday, "Birthday", fkDate, 470},
    {fiAlias, "Alias", fkText, 534},
};

TEST(FieldCatalogue, HoldsTheTwentyTwoFieldsInOrder)
{
    const TFieldCatalogue Catalogue;
    ASSERT_EQ(Catalogue.Count(), TFieldCatalogue::FieldCount);
    // A field added on one side only stops the test here, before rows are compared.
    ASSERT_EQ(std::size(Expected), std::size_t(TFieldCatalogue::FieldCount));
    for (const TCatalogueRow &Row : Expected) {
        SCOPED_TRACE(Row.Name);
        const TFieldEntry &Entry = Catalogue.Entry(Row.Id);
        EXPECT_EQ(Catalogue.Name(Row.Id), Row.Name);
        EXPECT_EQ(Entry.Kind, Row.Kind);
        EXPECT_EQ(Entry.Offset, Row.Offset);
        EXPECT_EQ(Entry.Available, 1);
        EXPECT_EQ(Entry.Width, 100);
        EXPECT_EQ(Catalogue.IndexOfEntry(&Entry), Row.Id);
    }
}

TEST(FieldCatalogue, FindsNamesWithoutRegardToCase)
{
    SelectCodePages({437, 1252});
    const TFieldCatalogue Catalogue;
    const struct
    {
        const char *Name;
        // -1 stands for no match. The whole name has to agree, so "Upload" does not find
        // "Uploads".
        int Id;
    } Cases[] = {
        {"Name", fiName},
        {"NAME", fiName},
        {"location", fiLocation},
        {"uPLOADS (kB)", fiUploadsKb},
        {"Messages posted", fiMessagesPosted},
        {"Alias", fiAlias},
        {"Uploads ", -1}, // no trimming
        {"Upload", -1},
        {"", -1},
        {"LastRead", -1},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(Catalogue.IndexOfName(Case.Name), Case.Id) << '"' << Case.Name << '"';
}

TEST(FieldCatalogue, EntriesBelongToTheirOwnCatalogue)
{
    const TFieldCatalogue First;
    const TFieldCatalogue Second;
    // Both catalogues describe the same field with equal values, so only the address can tell the
    // two entries apart.
    EXPECT_EQ(First.IndexOfEntry(&Second.Entry(fiName)), -1);
    EXPECT_EQ(First.IndexOfEntry(nullptr), -1);
}

TEST(FieldCatalogue, ResetMakesEveryEntryAvailableAndDefaultWidth)
{
    TFieldCatalogue Catalogue;
    // The first, a middle and the last entry are changed, so a reset that stops early or treats
    // one kind differently is noticed.
    Catalogue.Entry(fiName).Available = 0;
    Catalogue.Entry(fiAlias).Width = 37;
    Catalogue.Entry(fiCalls).Available = 0;
    Catalogue.Entry(fiCalls).Width = -4;
    Catalogue.Reset();
    for (int Id = 0; Id < Catalogue.Count(); ++Id) {
        EXPECT_EQ(Catalogue.Entry(Id).Available, 1) << Id;
        EXPECT_EQ(Catalogue.Entry(Id).Width, 100) << Id;
        EXPECT_EQ(Catalogue.Entry(Id).Offset, Expected[Id].Offset) << Id;
    }
}

TEST(FieldCatalogue, TextCapacitiesFollowTheRecord)
{
    const TFieldCatalogue Catalogue;
    const struct
    {
        // A capacity of 0 means that no text field starts at the offset: 434 is an integer, 1 lies
        // inside Name, and 430 is just behind Language (421 + 1 + 8). Offset 498 starts a text
        // that the record has but the catalogue does not list.
        std::uint16_t Offset;
        std::size_t Capacity;
    } Cases[] = {
        {0, 36},   {37, 50}, {292, 80}, {373, 15}, {421, 8}, {498, 35},
        {534, 15}, {434, 0}, {1, 0},    {430, 0},  {624, 0},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(TextFieldCapacity(Case.Offset), Case.Capacity) << Case.Offset;
    // Every text field of the catalogue starts a text field of the record.
    for (int Id = 0; Id < Catalogue.Count(); ++Id) {
        if (Catalogue.Entry(Id).Kind == fkText) {
            EXPECT_GT(TextFieldCapacity(Catalogue.Entry(Id).Offset), 0u) << Id;
        }
    }
}

} // namespace
