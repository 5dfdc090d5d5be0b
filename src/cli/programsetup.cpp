// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/programsetup.h"

#include <clocale>
#include <optional>

#include <sys/stat.h>

#include "cli/commanderror.h"
#include "fields/options.h"
#include "platform/codepagechoice.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/programdir.h"
#include "userbase/basecheck.h"
#include "userbase/basecodepages.h"

namespace {

std::optional<TCodePagePair> GivenCodePages; // --codepages

// The reader says only that it failed; the check of the same file says why.
std::string WhyRefused(const std::string &Path)
{
    try {
        const TBaseCheck Check = CheckUserBase(Path);
        if (Check.TrailingBytes != 0)
            return "its size, " + std::to_string(Check.Size) + " bytes, is not a multiple of "
                + std::to_string(UserRecordSize);
        if (!Check.NotWritable.empty())
            return Check.NotWritable + " (Nurvel opens a base for reading and writing)";
        if (Check.TooManyRecords)
            return "it holds " + std::to_string(Check.Records) + " records, more than the "
                + std::to_string(TUsers::MostUsers) + " users a list holds";
    } catch (const EInOutError &Error) {
        return Error.what();
    }
    return "read error";
}

} // namespace

std::string NurvelIniFileName()
{
    return ProgramDir() + "nurvel.ini";
}

void SetUpAsNurvel(const TCommandLine &Line)
{
    // The user's locale, as the program runs under: its code page pair when nothing else
    // decides, taken from the locale in effect.
    std::setlocale(LC_CTYPE, "");
    GivenCodePages.reset();
    if (const std::optional<std::string> Text = Line.Value("codepages")) {
        GivenCodePages = ParseCodePages(*Text);
        if (!GivenCodePages)
            throw EUsageError("unknown code pages '" + *Text
                              + "'; Nurvel knows 437/1252, 850/1252, 852/1250 and 866/1251");
    }
    const std::string Ini = NurvelIniFileName();
    SelectStartupCodePages(Ini);
    if (GivenCodePages)
        SelectCodePages(*GivenCodePages);
    SetShortDateFormat(SystemShortDateFormat());
    Options.LoadFromIni(Ini, ProgramDir());
}

std::unique_ptr<TBrevandUsers> LoadUserBase(const std::string &Path)
{
    SelectCodePages(ChooseBaseCodePages(NurvelIniFileName(), Path, GivenCodePages).Pair);
    auto Users = std::make_unique<TBrevandUsers>();
    TDocumentState Document;
    Document.HasFileName = true;
    TMessageCapture Shown;
    Users->LoadFromFile(Path, Document);
    if (!Document.HasFileName)
        throw ECommandError(Shown.Text() + ": " + WhyRefused(Path));
    return Users;
}

TMessageCapture::TMessageCapture()
    : Previous_(SetMessageHook([this](const std::string &Text) { Text_ = Text; }))
{ }

TMessageCapture::~TMessageCapture()
{
    SetMessageHook(Previous_);
}

bool FileExists(const std::string &Path)
{
    struct stat Status;
    return lstat(Path.c_str(), &Status) == 0;
}

bool SameFile(const std::string &A, const std::string &B)
{
    struct stat StatusA;
    struct stat StatusB;
    return stat(A.c_str(), &StatusA) == 0 && stat(B.c_str(), &StatusB) == 0
        && StatusA.st_dev == StatusB.st_dev && StatusA.st_ino == StatusB.st_ino;
}
