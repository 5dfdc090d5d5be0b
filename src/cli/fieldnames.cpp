// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/fieldnames.h"

#include <iterator>
#include <string>

#include "fields/catalogue.h"

namespace {

// The record field behind each catalogue field, in catalogue order.
constexpr const char *RecordFieldNames[]
    = {"Name",     "Location",  "Organization", "Address1",   "Address2", "Address3",
       "Comment",  "Password",  "HPhone",       "BPhone",     "Lang",     "NoCalls",
       "Uploads",  "Downloads", "UploadsK",     "DownloadsK", "TodayK",   "MsgsPosted",
       "LastDate", "FirstDate", "BirthDate",    "Alias"};

// Both lists are read with the same Id, so a new catalogue field does not build until it has a
// name above. Only the count is checked; the order must be kept by hand.
static_assert(std::size(RecordFieldNames) == TFieldCatalogue::FieldCount);

// "Uploads (Kb)" becomes "uploadskb". Bytes outside ASCII letters and digits are dropped, whatever
// the locale.
std::string Folded(std::string_view Word)
{
    std::string Key;
    for (const char C : Word) {
        if (C >= 'A' && C <= 'Z')
            Key += static_cast<char>(C - 'A' + 'a');
        else if ((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9'))
            Key += C;
    }
    return Key;
}

} // namespace

int FindCatalogueField(std::string_view Word)
{
    const std::string Key = Folded(Word);
    // A word of spaces or punctuation alone folds to nothing and names no field.
    if (Key.empty())
        return -1;
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        if (Folded(FieldCatalogue.Name(Id)) == Key || Folded(RecordFieldNames[Id]) == Key)
            return Id;
    return -1;
}
