// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/mergetext.h"

#include "fields/recordfields.h"
#include "platform/codepages.h"

// Builds the text pieces of messages about users and merges: quoted names, counted nouns and one
// line per conflict, for which ConflictText uses Quoted on the name and on each field value.
std::string Quoted(std::string_view AnsiText)
{
    return "\"" + AnsiToUtf8(AnsiText) + "\"";
}

// Only 1 takes the singular, so 0 gives "0 users"; Word must be one that forms its plural with a
// plain "s".
std::string Plural(long long N, const char *Word)
{
    return std::to_string(N) + " " + Word + (N == 1 ? "" : "s");
}

std::string ConflictText(const TMergeConflict &Conflict, const TConflictWords &Words)
{
    const std::string User = Quoted(Conflict.Name);
    const std::string By = std::string(Words.ByMine) + ", ";
    switch (Conflict.Kind) {
    case TConflictKind::Field: {
        // Conflict.Field is used as an index for this kind only.
        const TRecordField &Field = RecordFields[static_cast<std::size_t>(Conflict.Field)];
        auto Value
            = [&](const std::string &Bytes) { return Quoted(FieldValueString(Bytes, Field)); };
        return User + " " + FieldTitle(Field) + ": " + Words.Base + " " + Value(Conflict.Base)
            + ", " + Words.Mine + " " + Value(Conflict.Mine) + ", " + Words.Theirs + " "
            + Value(Conflict.Theirs);
    }
    case TConflictKind::AddedBoth:
        return User + ": added " + Words.ByMine + " and " + Words.ByTheirs + " with other values";
    case TConflictKind::RemovedHere:
        return User + ": removed " + By + "changed " + Words.ByTheirs;
    case TConflictKind::RemovedThere:
        return User + ": changed " + By + "removed " + Words.ByTheirs;
    case TConflictKind::SameName:
        return User + ": " + Words.SameName;
    // Leaves the switch for the line at the end, which concerns the whole list and names no user.
    case TConflictKind::TooMany:
        break;
    }
    return "more than " + std::to_string(TUsers::MostUsers) + " users";
}
