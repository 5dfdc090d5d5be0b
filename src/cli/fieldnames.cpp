// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/fieldnames.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "fields/catalogue.h"

namespace {

// The record field behind each catalogue field, in catalogue order.
constexpr const char *RecordFieldNames[]
    = {"Name",     "Location",  "Organization", "Address1",   "Address2", "Address3",
       "Comment",  "Password",  "HPhone",       "BPhone",     "Lang",     "NoCalls",
       "Uploads",  "Downloads", "UploadsK",     "DownloadsK", "TodayK",   "MsgsPosted",
       "LastDate", "FirstDate", "BirthDate",    "Alias"};

static_assert(std::size(RecordFieldNames) == TFieldCatalogue::FieldCount);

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
    if (Key.empty())
        return -1;
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        if (Folded(FieldCatalogue.Name(Id)) == Key || Folded(RecordFieldNames[Id]) == Key)
            return Id;
    return -1;
}

namespace {

std::size_t EditDistance(std::string_view A, std::string_view B)
{
    std::vector<std::size_t> Row(B.size() + 1);
    for (std::size_t J = 0; J <= B.size(); ++J)
        Row[J] = J;
    for (std::size_t I = 1; I <= A.size(); ++I) {
        std::size_t Diagonal = Row[0];
        Row[0] = I;
        for (std::size_t J = 1; J <= B.size(); ++J) {
            const std::size_t Above = Row[J];
            Row[J] = std::min({Row[J] + 1, Row[J - 1] + 1, Diagonal + (A[I - 1] != B[J - 1])});
            Diagonal = Above;
        }
    }
    return Row[B.size()];
}

} // namespace

std::string NearestFieldName(std::string_view Word)
{
    const std::string Key = Folded(Word);
    if (Key.empty())
        return {};
    std::size_t Best = Key.size() / 3 + 2; // this many edits or more is another word
    int BestId = -1;
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id) {
        for (const std::string &Name :
             {FieldCatalogue.Name(Id), std::string(RecordFieldNames[Id])}) {
            const std::size_t Distance = EditDistance(Key, Folded(Name));
            if (Distance < Best) {
                Best = Distance;
                BestId = Id;
            }
        }
    }
    return BestId < 0 ? std::string() : FieldCatalogue.Name(BestId);
}
