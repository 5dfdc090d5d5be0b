// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// remove: the users --where picks leave the base; without --yes only the list of them.
#include "cli/basechange.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "platform/codepages.h"

namespace {

// Takes the chosen users out of the base in memory and then has the whole change written in one
// step. ReadForChange supplies the base together with pointers to the users that match, and the
// report text is built from those pointers first. Then come two early exits, for a run without
// --yes and for an empty choice; only after both do Remove and WriteChange run, in that order.
int RunRemove(const TCommandLine &Line, TOutput &Out)
{
    TBaseChange Change = ReadForChange(Line);
    const auto Count = std::to_string(Change.Chosen.size());
    // Collected before any Remove, because the report that uses the names is printed after the
    // users have left the list.
    std::string Names;
    for (const TUserRecord *User : Change.Chosen)
        Names += AnsiToUtf8(User->Name.View()) + "\n";
    if (!Line.Flag("yes")) {
        Out << "would remove " + Count + " of " + std::to_string(Change.Users().Count())
                + " users (add --yes to remove them):\n" + Names;
        return 0;
    }
    // Returning here skips WriteChange, so an empty choice leads to no backup and no rewritten
    // file.
    if (Change.Chosen.empty()) {
        Out << "removed no user; " + Change.Path + " is unchanged\n";
        return 0;
    }
    for (TUserRecord *User : Change.Chosen)
        Change.Users().Remove(User);
    const std::string Backup = WriteChange(Change);
    Out << "removed " + Count + " users from " + Change.Path
            + (Backup.empty() ? std::string() : "; the base as it was is " + Backup) + ":\n"
            + Names;
    return 0;
}

} // namespace

const TCommandDef RemoveCommand = {
    "remove",
    {"BASE"},
    "removes the users that meet EXPR; without --yes only lists them",
    "EXPR is a condition of Nurvel's filter field, as list --where takes it (see\n"
    "nurvel-users(1)); --where is needed. Without --yes nothing is written: the users that\n"
    "would go are listed. With --yes they are removed, the base as it was is kept in\n"
    "BASE.bak (unless Backup=0 in nurvel.ini), and the base is written through a new file\n"
    "renamed over it. What another program wrote to BASE since it was read is merged in,\n"
    "per user and field; where it changed a field of a user that goes, nothing is written.\n",
    {{"where", "EXPR", "the users to remove (needed)"},
     {"yes", nullptr, "remove them; without it only list them"}},
    "nurvel-users remove users.brv --where '\"last date\"<2019-01-01' --yes",
    RunRemove,
};
