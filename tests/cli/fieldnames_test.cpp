// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The names a command line gives the catalogue's fields, and the hint for a mistyped one.
#include <gtest/gtest.h>

#include "cli/fieldnames.h"
#include "fields/catalogue.h"

namespace {

TEST(FieldNames, CatalogueNameOrRecordMemberInAnyCase)
{
    struct
    {
        const char *Word;
        int Field; // -1: none
    } Cases[] = {
        {"Last date", fiLastDate},
        {"last-date", fiLastDate},
        {"LASTDATE", fiLastDate},
        {"Uploads (Kb)", fiUploadsKb},
        {"uploadsk", fiUploadsKb},
        {"HPhone", fiVoicePhone},
        {"voice phone", fiVoicePhone},
        {"1st address", fiAddress1},
        {"Alias", fiAlias},
        {"Город", -1}, // a Russian title: the command line takes the English names only
        {"TimeUsedToday", -1}, // a record field the grid cannot show
        {"Security", -1},
        {"Reserved1", -1},
        {"", -1},
        {"--", -1},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(FindCatalogueField(Case.Word), Case.Field) << Case.Word;
}

TEST(FieldNames, TheHintIsTheNearestCatalogueName)
{
    struct
    {
        const char *Word;
        const char *Hint;
    } Cases[] = {
        {"Nmae", "Name"},        {"HPhon", "Voice phone"}, {"uplodsk", "Uploads (Kb)"},
        {"Birtday", "Birthday"}, {"Shoe size", ""},        {"", ""},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(NearestFieldName(Case.Word), Case.Hint) << Case.Word;
}

} // namespace
