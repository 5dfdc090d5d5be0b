// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// export-text and import-text: the user base file to the text user file and back.
#include "cli/commanderror.h"
#include "cli/commands.h"
#include "cli/programsetup.h"
#include "userbase/textusers.h"

namespace {

void RefuseSameFile(const std::string &Base, const std::string &TextFile)
{
    if (SameFile(Base, TextFile))
        throw ECommandError(Base + " and " + TextFile + " are the same file");
}

} // namespace

int RunExportText(const TCommandLine &Line, std::string & /*Out*/)
{
    const std::string &Base = Line.Operands[0];
    const std::string &TextFile = Line.Operands[1];
    RefuseSameFile(Base, TextFile);
    const auto Users = LoadUserBase(Base);
    try {
        // Sections of the file that this write does not touch stay, as in Nurvel.
        SaveUsersAsText(*Users, TextFile);
    } catch (const std::exception &Error) {
        throw ECommandError(Error.what());
    }
    return 0;
}

int RunImportText(const TCommandLine &Line, std::string & /*Out*/)
{
    const std::string &Base = Line.Operands[0];
    const std::string &TextFile = Line.Operands[1];
    RefuseSameFile(Base, TextFile);
    if (FileExists(Base) && !Line.Flag("force"))
        throw ECommandError(Base + " exists; add --force to replace it");

    TTextUsers Text;
    TDocumentState Document;
    Document.HasFileName = true;
    {
        TMessageCapture Shown;
        Text.LoadFromFile(TextFile, Document);
        if (!Document.HasFileName) {
            const bool Missing = !FileExists(FindFileNoCase(TextFile));
            throw ECommandError(Shown.Text() + (Missing ? ": no such file" : ""));
        }
    }

    TBrevandUsers Users;
    Users.TakeAllFrom(Text);
    try {
        Users.SaveToFile(Base); // a new file renamed over the old one
    } catch (const std::exception &Error) {
        throw ECommandError("cannot write " + Base + ": " + Error.what());
    }
    return 0;
}
