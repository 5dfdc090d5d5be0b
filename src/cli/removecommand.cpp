// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// remove: the users --where picks leave the base; without --yes only the list of them.
#include "cli/basechange.h"
#include "cli/commands.h"
#include "platform/codepages.h"

int RunRemove(const TCommandLine &Line, std::string &Out)
{
    const TBaseChange Change = ReadForChange(Line);
    const auto Count = std::to_string(Change.Chosen.size());
    std::string Names;
    for (const TUserRecord *User : Change.Chosen)
        Names += AnsiToUtf8(User->Name.View()) + "\n";
    if (!Line.Flag("yes")) {
        Out = "would remove " + Count + " of " + std::to_string(Change.Users->Count())
            + " users (add --yes to remove them):\n" + Names;
        return 0;
    }
    if (Change.Chosen.empty()) {
        Out = "removed no user; " + Change.Path + " is unchanged\n";
        return 0;
    }
    for (TUserRecord *User : Change.Chosen)
        Change.Users->Remove(User);
    const std::string Backup = WriteChange(Change);
    Out = "removed " + Count + " users from " + Change.Path
        + (Backup.empty() ? std::string() : "; the base as it was is " + Backup) + ":\n" + Names;
    return 0;
}
