// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The file commands of the main window: New, Open, Save and Save As; the text user file.
#include "mainwindow/mainwindow.h"

#include "platform/programdir.h"
#include "userbase/textusers.h"
#include "widgets/prompts.h"

namespace {

// "users.brv" alone, or every file; the first is selected when a dialog opens.
TPrompts::TFileRequest BaseFileRequest(QString Title, QString Directory)
{
    return {std::move(Title),
            std::move(Directory),
            {QStringLiteral("Brevand file (users.brv)"), QStringLiteral("Any file (*)")},
            QStringLiteral("brv")};
}

std::string ToFileName(const QString &Path)
{
    return Path.toUtf8().toStdString();
}

} // namespace

// The directory of the current file when it has one, else the program's; without the
// trailing separator except for the root.
QString TMainForm::FileDialogDirectory() const
{
    std::string Directory;
    if (Document.HasFileName) {
        const std::size_t Slash = Document.CurrentFileName.rfind('/');
        if (Slash != std::string::npos)
            Directory = Document.CurrentFileName.substr(0, Slash + 1);
    } else {
        Directory = ProgramDir();
    }
    if (Directory.size() > 1 && Directory.back() == '/')
        Directory.pop_back();
    return QString::fromUtf8(Directory);
}

void TMainForm::New1Click()
{
    if (!AskSaveChanges())
        return;
    ForgetStartFile();
    Document.HasFileName = false;
    SetModified(true);
    Document.CurrentFileName = TDocumentState::NoName;
    Users.Clear();
    FillGrid();
    UpdateCaption();
}

void TMainForm::Open1Click()
{
    const std::optional<QString> Chosen
        = Prompts().OpenFile(this, BaseFileRequest(QString(), FileDialogDirectory()));
    if (!Chosen)
        return;
    if (!AskSaveChanges())
        return;
    ForgetStartFile();
    Document.CurrentFileName = ToFileName(*Chosen);
    Document.HasFileName = true;
    Users.LoadFromFile(Document.CurrentFileName, Document);
    try {
        FillGrid();
    } catch (...) {
        // The list is replaced whatever the fill met: the caption and the state follow it.
        UpdateCaption();
        SetModified(false);
        throw;
    }
    UpdateCaption();
    SetModified(false);
}

void TMainForm::Save1Click()
{
    if (Document.Modified)
        SaveUserBase();
}

void TMainForm::SaveAs1Click()
{
    SaveUserBaseAs();
}

bool TMainForm::SaveUserBase()
{
    if (!Document.HasFileName)
        return SaveUserBaseAs();
    Users.SaveToFile(Document.CurrentFileName);
    ForgetStartFile();
    SetModified(false);
    return true;
}

bool TMainForm::SaveUserBaseAs()
{
    const QString Title = QStringLiteral("Save ") + QString::fromUtf8(Document.CurrentFileName)
        + QStringLiteral(" As");
    const std::optional<QString> Chosen
        = Prompts().SaveFile(this, BaseFileRequest(Title, FileDialogDirectory()));
    if (!Chosen)
        return false;
    Document.CurrentFileName = ToFileName(*Chosen);
    Users.SaveToFile(Document.CurrentFileName);
    ForgetStartFile();
    Document.HasFileName = true;
    SetModified(false);
    UpdateCaption();
    return true;
}

void TMainForm::Test1Click()
{
    SaveUsersAsText(Users, ProgramDir() + "users.bbs");
}

void TMainForm::Readingtest1Click()
{
    // The reader finds the file whatever the letter case of its name.
    ReadUsersFromText(Users, ProgramDir() + "Users.Bbs", Document);
    try {
        FillGrid();
    } catch (...) {
        UpdateCaption(); // the list is replaced whatever the fill met
        throw;
    }
    SelectRow(1);
    UpdateCaption();
}
