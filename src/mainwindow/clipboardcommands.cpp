// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The main window's clipboard commands: Cut, Copy and Paste of whole users; of several users
// at once in bulkcommands.cpp.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QScopeGuard>
#include <cstring>

#include "gui/prompts.h"
#include "mainwindow/clipboardmanager.h"
#include "mainwindow/nurvelclipboard.h"

namespace {

// The clipboard holds, as its own data, exactly the bytes of User.
bool ClipboardHolds(const TUserRecord &User)
{
    if (!PrivateClipboard || !PrivateClipboard->HoldsOwnData())
        return false;
    TUserRecord Held;
    return PrivateClipboard->GetBuffer(&Held, sizeof Held) == sizeof Held
        && std::memcmp(&Held, &User, sizeof Held) == 0;
}

} // namespace

void TMainForm::UpdatePasteState()
{
    Ui_->PasteButton->setEnabled(PrivateClipboard && PrivateClipboard->HasData());
    Ui_->Paste1->setEnabled(Ui_->PasteButton->isEnabled());
}

void TMainForm::CopytoClipBoard1Click()
{
    if (SelectedCount() > 1) {
        CopySelectedUsers();
        return;
    }
    const TUserRecord *User = SelectedUser();
    if (!User)
        return;
    CutUser_.reset(); // the clipboard holds another copy from now on
    CopyToClipboard(Users, Users.IndexOf(User));
}

void TMainForm::Cut1Click()
{
    if (SelectedCount() > 1) {
        CutSelectedUsers();
        return;
    }
    // Clicks CopyButton, then RemoveButton; called directly rather than through the buttons'
    // guarded slots, so that a failed copy stops the cut before the question.
    const TUserRecord *User = SelectedUser();
    if (!User)
        return;
    if (Ui_->CopyButton->isEnabled() && Ui_->CopytoClipboard1->isEnabled())
        CopytoClipBoard1Click();
    // A user is removed only once the clipboard really holds it: a copy that another program
    // took the clipboard from at once, or that the system refused, would lose it.
    if (!ClipboardHolds(*User))
        throw ENurvelClipboard(tr("The user could not be put on the clipboard").toStdString());
    auto Copy = std::make_unique<TUserRecord>(*User);
    const std::int16_t Before = Users.Count();
    if (Ui_->RemoveButton->isEnabled()) {
        Cutting_ = true;
        const auto Done = qScopeGuard([this] { Cutting_ = false; });
        RemoveButtonClick();
    }
    if (Users.Count() < Before)
        CutUser_ = std::move(Copy);
}

bool TMainForm::MayLoseCutUser()
{
    if (!CutUser_ || !ClipboardHolds(*CutUser_) || ClipboardManagerRunning())
        return true;
    // Back in the base (an Undo of the cut): the unsaved-changes question looks after it.
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        if (std::memcmp(Users.Get(I), CutUser_.get(), sizeof(TUserRecord)) == 0)
            return true;
    enum { Quit, Stay };
    return Prompts().Choose(this, tr("A cut user is still on the clipboard and will be lost."),
                            {tr("&Quit"), tr("&Stay")}, Stay, Stay)
        == Quit;
}

void TMainForm::Paste1Click()
{
    if (!PrivateClipboard || !PrivateClipboard->HasData())
        throw ENurvelClipboard(NoClipboardData);
    if (PrivateClipboard->HasUsers()) {
        PasteUsers();
        return;
    }
    const TUserRecord *User = PasteFromClipboard(Users);
    if (!User) {
        Prompts().Message(this, tr("User with such name already exists"));
        return;
    }
    // The cut user is in a base again: here, or in this copy for the one that cut it, which
    // sees its clipboard taken over and no longer asks at quitting.
    if (CutUser_ && std::memcmp(CutUser_.get(), User, sizeof(TUserRecord)) == 0)
        CutUser_.reset();
    PrivateClipboard->TakeOver();
    const std::int16_t Index = Users.IndexOf(User);
    RecordChange(TChange::Paste, Index, std::nullopt, *User, Users.HandleOf(Index));
    SetModified(true);
    FillGrid();
    FindUserRow(std::string(User->Name.View()), 1, false);
}
