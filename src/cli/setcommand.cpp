// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// set: one field of every user --where picks gets one value, by the edit dialogs' rules;
// without --yes only the list of what would change.
#include <cstdio>
#include <cstring>
#include <utility>

#include "cli/basechange.h"
#include "cli/commanderror.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "fields/setfield.h"
#include "platform/ansitext.h"
#include "platform/codepages.h"

namespace {

// Turns one FIELD=VALUE word into a typed value and applies it to the chosen users in two phases.
// AssignmentOf finds the field and parses the value before ReadForChange is called. RunSet then
// stores the value into copies of the chosen records, keeps the copies that differ, and has
// RefuseEqualNames check them. Only with --yes are the copies assigned back to the base and passed
// on by WriteChange, so a value refused for one user leaves every record as it was.
struct TAssignment
{
    const TRecordField *Field = nullptr;
    std::string Value; // UTF-8, as given
    TFieldValue Parsed;
};

TAssignment AssignmentOf(const std::string &Word)
{
    // Only the first equals sign splits the word, so the value may hold more of them: Location=a=b
    // gives the name Location and the value a=b, and Location= gives an empty value.
    const std::size_t Equals = Word.find('=');
    if (Equals == std::string::npos)
        throw EUsageError("set takes FIELD=VALUE, not '" + Word + "'");
    TAssignment Assignment;
    const std::string Name = Word.substr(0, Equals);
    Assignment.Field = FindRecordField(Name);
    if (!Assignment.Field)
        throw EUsageError("no field named '" + Name + "'");
    Assignment.Value = Word.substr(Equals + 1);
    try {
        Assignment.Parsed = FieldValueFromText(*Assignment.Field, Utf8ToAnsi(Assignment.Value));
    } catch (const ESetFieldError &Error) {
        throw EUsageError(Error.what());
    }
    return Assignment;
}

// A value as the edit dialogs would show it, in UTF-8; a password as asterisks.
std::string Shown(const TRecordField &Field, const TUserRecord &Record)
{
    const TFieldValue Value = LoadFieldValue(Record, Field);
    if (const auto *Text = std::get_if<std::string>(&Value))
        return Field.Key == "Password" ? std::string(Text->size(), '*')
                                       : "'" + AnsiToUtf8(*Text) + "'";
    if (const auto *Number = std::get_if<std::int32_t>(&Value)) {
        // A number that is a position in Items is shown as that item's name: for a field with
        // three items, 2 gives the third name, while 3 and -1 are shown as digits. A field without
        // items gets digits for every number.
        if (*Number >= 0 && static_cast<std::size_t>(*Number) < Field.Items.size())
            return std::string(Field.Items[static_cast<std::size_t>(*Number)]);
        return std::to_string(*Number);
    }
    if (const auto *Checked = std::get_if<bool>(&Value))
        return *Checked ? "yes" : "no";
    const TDateTime Day = std::get<TDateTime>(Value);
    if (Day == 0)
        return "no date";
    const TDateParts Parts = DecodeDate(Day);
    char Iso[16];
    std::snprintf(Iso, sizeof Iso, "%04d-%02d-%02d", Parts.Year, Parts.Month, Parts.Day);
    return Iso;
}

// One pending change: User points at the record in the base, which keeps its old content until
// RunSet copies Changed over it. The listing and the name check both compare the two.
struct TUserEdit
{
    TUserRecord *User;
    TUserRecord Changed;
};

// Two users may not end up with names equal without regard to letter case.
void RefuseEqualNames(const TBaseChange &Change, const std::vector<TUserEdit> &Changes)
{
    // All edits set the same field, so the first one tells whether names change at all.
    if (Changes.empty() || Changes.front().User->Name.View() == Changes.front().Changed.Name.View())
        return;
    const std::string Name = AnsiToUtf8(Changes.front().Changed.Name.View());
    // Every edit carries the same new name, so two edits are already a clash.
    if (Changes.size() > 1)
        throw ECommandError("the new name '" + Name + "' would be the name of "
                            + std::to_string(Changes.size()) + " users; nothing written");
    // Goes through the whole base, not just the chosen users, since an unchosen one may hold the
    // name too. The user being renamed is skipped, so changing only letter case, bob to Bob, is
    // allowed.
    for (std::int16_t I = 0; I < Change.Users().Count(); ++I) {
        const TUserRecord *Other = Change.Users().Get(I);
        if (Other != Changes.front().User
            && AnsiSameText(Other->Name.View(), Changes.front().Changed.Name.View()))
            throw ECommandError("a user named '" + AnsiToUtf8(Other->Name.View())
                                + "' is already in the base; nothing written");
    }
}

int RunSet(const TCommandLine &Line, TOutput &Out)
{
    const TAssignment Assignment = AssignmentOf(Line.Operands[1]);
    const TRecordField &Field = *Assignment.Field;
    TBaseChange Change = ReadForChange(Line);

    std::vector<TUserEdit> Changes;
    std::string Lines;
    for (TUserRecord *User : Change.Chosen) {
        TUserEdit One {User, *User};
        try {
            StoreFieldValue(One.Changed, Field, Assignment.Parsed);
        } catch (const std::exception &Error) {
            throw ECommandError(std::string(FieldEnglishTitle(Field)) + ": " + Error.what());
        }
        // Byte comparison of the whole record: a user who already has the value makes no edit and
        // counts later as unchanged.
        if (std::memcmp(User, &One.Changed, sizeof *User) == 0)
            continue;
        Lines += AnsiToUtf8(User->Name.View()) + ": " + Shown(Field, *User) + " -> "
            + Shown(Field, One.Changed) + "\n";
        Changes.push_back(One);
    }
    // Runs before the --yes test, so the list without --yes stops at the same name clash.
    RefuseEqualNames(Change, Changes);

    const std::string What
        = std::string(FieldEnglishTitle(Field)) + " to '" + Assignment.Value + "'";
    // With 5 users chosen and 3 edits, Same is 2 and the text reads (2 more already have it).
    const std::size_t Same = Change.Chosen.size() - Changes.size();
    const std::string Unchanged
        = Same ? " (" + std::to_string(Same) + " more already have it)" : std::string();
    const auto Count = std::to_string(Changes.size());
    if (!Line.Flag("yes")) {
        Out << "would set " + What + " for " + Count + " of "
                + std::to_string(Change.Users().Count()) + " users" + Unchanged
                + " (add --yes to change them):\n" + Lines;
        return 0;
    }
    if (Changes.empty()) {
        Out << "changed no user" + Unchanged + "; " + Change.Path + " is unchanged\n";
        return 0;
    }
    // Lines had to be built before this, as the old values are overwritten here.
    for (const TUserEdit &One : Changes)
        *One.User = One.Changed;
    const std::string Backup = WriteChange(Change);
    Out << "set " + What + " for " + Count + " users in " + Change.Path + Unchanged
            + (Backup.empty() ? std::string() : "; the base as it was is " + Backup) + ":\n"
            + Lines;
    return 0;
}

} // namespace

const TCommandDef SetCommand = {
    "set",
    {"BASE", "FIELD=VALUE"},
    "sets a field of the users that meet EXPR; without --yes only lists it",
    "FIELD is a field's name, as --where takes it (Security, Location, BirthDate,\n"
    "...). VALUE goes in as Nurvel's edit dialogs put it: a number kept to its field's\n"
    "width, Protocol and Emulation as a position or an item's name (Zmodem), a flag as 1,\n"
    "0, yes, no, true, false, on or off, a date as YYYY-MM-DD or empty for none. A value\n"
    "one user cannot take, or a name two users would share, changes nobody.\n\n"
    "EXPR is a condition of Nurvel's filter field, as list --where takes it; --where is\n"
    "needed. Without --yes nothing is written: each change is listed. With --yes the base\n"
    "as it was is kept in BASE.bak (unless Backup=0 in nurvel.ini) and the base is written\n"
    "through a new file renamed over it. What another program wrote to BASE since it was\n"
    "read is merged in, per user and field; where it changed the same field of a user to\n"
    "another value, or removed a user this changes, nothing is written.\n",
    {{"where", "EXPR", "the users to change (needed)"},
     {"yes", nullptr, "change them; without it only list the changes"}},
    "nurvel-users set users.brv --where 'guest=yes calls<3' security=20 --yes",
    RunSet,
};
