// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/basechange.h"

#include <limits>

#include "cli/commanderror.h"
#include "cli/programsetup.h"
#include "fields/options.h"
#include "platform/backupfile.h"

namespace {

// Every byte hashed: a base holds at most about 10 MB.
constexpr std::int64_t HashAll = std::numeric_limits<std::int64_t>::max();

} // namespace

std::function<void(const std::string &Path)> BeforeChangeWritten;

TUserQuery WhereQuery(const TCommandLine &Line)
{
    const auto Where = Line.Value("where");
    if (!Where)
        throw EUsageError(Line.Command + " needs --where EXPR");
    try {
        return TUserQuery::Parse(*Where);
    } catch (const EQueryError &Error) {
        throw EUsageError("--where: " + std::string(Error.what()));
    }
}

TBaseChange ReadForChange(const TCommandLine &Line)
{
    const TUserQuery Query = WhereQuery(Line);
    TBaseChange Change;
    Change.Path = Line.Operands[0];
    Change.Users = LoadUserBaseToChange(Change.Path);
    Change.Read = Change.Users->LoadedStamp(HashAll);
    for (std::int16_t I = 0; I < Change.Users->Count(); ++I)
        if (Query.Matches(*Change.Users->Get(I)))
            Change.Chosen.push_back(Change.Users->Get(I));
    return Change;
}

std::string WriteChange(const TBaseChange &Change)
{
    if (BeforeChangeWritten)
        BeforeChangeWritten(Change.Path);
    const TFileStamp Now = StampFile(Change.Path, HashAll);
    if (!Now.Exists || !Now.SameContent(Change.Read))
        throw ECommandError(Change.Path
                            + " was changed by another program since it was read; nothing written");
    std::string Backup;
    if (Options.Backup) {
        Backup = BackupFileName(Change.Path);
        try {
            WriteBackupCopy(Change.Path, Backup);
        } catch (const std::exception &Error) {
            throw ECommandError("cannot write the backup " + Backup + ": " + Error.what()
                                + "; nothing written");
        }
    }
    try {
        Change.Users->SaveToFile(Change.Path);
    } catch (const std::exception &Error) {
        throw ECommandError("cannot write " + Change.Path + ": " + Error.what());
    }
    return Backup;
}
