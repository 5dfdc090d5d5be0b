// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The main window's clipboard commands: Cut, Copy and Paste of whole users.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "mainwindow/nurvelclipboard.h"
#include "widgets/prompts.h"

void TMainForm::UpdatePasteState()
{
    Ui_->PasteButton->setEnabled(PrivateClipboard && PrivateClipboard->HasData());
    Ui_->Paste1->setEnabled(Ui_->PasteButton->isEnabled());
}

void TMainForm::CopytoClipBoard1Click()
{
    const TUserRecord *User = SelectedUser();
    if (!User)
        return;
    CopyToClipboard(Users, Users.IndexOf(User));
}

void TMainForm::Cut1Click()
{
    // Clicks CopyButton, then RemoveButton; called directly rather than through the buttons'
    // guarded slots, so that a failed copy stops the cut before the question.
    if (Ui_->CopyButton->isEnabled() && Ui_->CopytoClipboard1->isEnabled())
        CopytoClipBoard1Click();
    if (Ui_->RemoveButton->isEnabled())
        RemoveButtonClick();
}

void TMainForm::Paste1Click()
{
    if (!PrivateClipboard || !PrivateClipboard->HasData())
        throw ENurvelClipboard(NoClipboardData);
    const TUserRecord *User = PasteFromClipboard(Users);
    if (!User) {
        Prompts().Message(this, QStringLiteral("User with such name already exists"));
        return;
    }
    SetModified(true);
    FillGrid();
    FindUserRow(std::string(User->Name.View()), 1, false);
}
