// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// File > Recent Files: the bases last opened or saved, each opened as Open would.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QMenu>
#include <filesystem>
#include <system_error>

#include "gui/guard.h"
#include "platform/inifile.h"
#include "platform/programdir.h"

void TMainForm::LoadRecentFiles()
{
    TIniFile Ini(IniFileName());
    Recent_.Load(Ini);
    FillRecentMenu();
}

void TMainForm::SaveRecentFiles()
{
    TIniFile Ini(IniFileName());
    Recent_.Save(Ini);
    Ini.UpdateFile();
}

void TMainForm::NoteRecentFile()
{
    if (!UserBase.HasFileName())
        return;
    Recent_.Add(UserBase.FileName());
    FillRecentMenu();
}

// Built again whenever the list changes and whenever the menu opens, so that a file deleted or
// brought back meanwhile is shown as it is.
void TMainForm::FillRecentMenu()
{
    QMenu *Menu = Ui_->RecentFiles1;
    Menu->clear();
    const std::vector<std::string> &Files = Recent_.Files();
    for (std::size_t I = 0; I < Files.size(); ++I) {
        const std::string &FileName = Files[I];
        const QString Shown = QString::fromUtf8(FileName).replace(u'&', QStringLiteral("&&"));
        QAction *Item = Menu->addAction(QStringLiteral("&%1 %2").arg(I + 1).arg(Shown));
        Item->setObjectName(QStringLiteral("RecentFile%1").arg(I + 1));
        std::error_code Error;
        Item->setEnabled(std::filesystem::is_regular_file(FileName, Error));
        connect(Item, &QAction::triggered, this,
                Guarded([this, FileName](bool) { OpenRecentFile(FileName); }));
    }
    Menu->menuAction()->setEnabled(!Files.empty());
}

void TMainForm::OpenRecentFile(const std::string &FileName)
{
    if (!AskSaveChanges())
        return;
    ForgetStartFile();
    OpenUserBase(FileName);
}
