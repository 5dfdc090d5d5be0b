// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/fieldnames.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fields/recordfields.h"

// Matches a typed word to a catalogue field, exactly through FindRecordField or, for a mistyped
// word, by the fewest edits between folded names. Record fields outside the catalogue have a
// negative id and are never suggested.
int FindCatalogueField(std::string_view Word)
{
    const TRecordField *Field = FindRecordField(Word, TFieldNames::English);
    return Field ? Field->CatalogueId : -1;
}

namespace {

std::size_t EditDistance(std::string_view A, std::string_view B)
{
    std::vector<std::size_t> Row(B.size() + 1);
    for (std::size_t J = 0; J <= B.size(); ++J)
        Row[J] = J;
    for (std::size_t I = 1; I <= A.size(); ++I) {
        // One row serves for the whole table, so the value up and to the left is saved before it
        // is overwritten.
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
    const std::string Key = FoldedFieldName(Word);
    if (Key.empty())
        return {};
    // For "nmae" the limit is 4 / 3 + 2 = 3, and "name" at 2 edits passes.
    std::size_t Best = Key.size() / 3 + 2; // this many edits or more is another word
    const TRecordField *Nearest = nullptr;
    // The catalogue's fields come in the catalogue's order.
    for (const TRecordField &Field : RecordFields) {
        if (Field.CatalogueId < 0)
            continue;
        for (const std::string_view Name : {Field.Title, Field.Key}) {
            const std::size_t Distance = EditDistance(Key, FoldedFieldName(Name));
            // On a tie the earlier field stays.
            if (Distance < Best) {
                Best = Distance;
                Nearest = &Field;
            }
        }
    }
    return Nearest ? std::string(Nearest->Title) : std::string();
}
