// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The main window's merges with what another program wrote into the base meanwhile: at Save,
// and into memory while the window has unsaved changes.
#include "mainwindow/mainwindow.h"

#include "document/merge.h"
#include "gui/prompts.h"
#include "mainwindow/basewatch.h"
#include "mainwindow/changesdialog.h"
#include "mainwindow/conflictsdialog.h"

namespace {

int Total(int Changed, int Added, int Removed)
{
    return Changed + Added + Removed;
}

QString UsersText(int Count)
{
    return Count == 1 ? TMainForm::tr("1 user") : TMainForm::tr("%n users", nullptr, Count);
}

} // namespace

QString TMainForm::MergeCountsText(const TMergeCounts &Counts)
{
    const int Mine = Total(Counts.ChangedHere, Counts.AddedHere, Counts.RemovedHere);
    return tr("%1; you changed %2.")
        .arg(OtherProgramText(Counts.ChangedThere, Counts.AddedThere, Counts.RemovedThere),
             QString::number(Mine));
}

std::string TMainForm::SelectedName() const
{
    const TUserRecord *User = SelectedUser();
    return User ? std::string(User->Name.View()) : std::string();
}

bool TMainForm::TakeMerge(TFileMerge &Merge, bool AskConflicts)
{
    if (Merge.Result.HasConflicts()) {
        if (!AskConflicts)
            return false;
        TConflictsDialog Dialog(Merge.Result, this);
        if (RunMainDialog(Dialog) != QDialog::Accepted)
            return false;
    }
    TheirChanges_ = Merge.TheirChanges();
    const std::string Selected = SelectedName();
    UserBase.TakeMerge(Merge);
    // Memory now holds the file's changes: the file is the one read for the merge.
    BaseWatch().Remember(UserBase.FileName(), UserBase.Stamp());
    ShowMerged(Selected);
    return true;
}

void TMainForm::ShowMerged(const std::string &Selected)
{
    // The merge's users replace memory's; the changes before it can no longer be undone.
    ClearUndo(false);
    FillGrid();
    if (Selected.empty() || !FindUserRow(Selected, 1, false))
        SelectRow(1);
    UpdateCaption();
}

QString TMainForm::MergedText(const TMergeCounts &Counts)
{
    return tr("Merged: %1 changed here, %2 changed by the other program. The undo history was "
              "cleared.")
        .arg(UsersText(Total(Counts.ChangedHere, Counts.AddedHere, Counts.RemovedHere)),
             QString::number(Total(Counts.ChangedThere, Counts.AddedThere, Counts.RemovedThere)));
}

void TMainForm::Changes1Click()
{
    TChangesDialog Dialog(UserBase.Changes(), TheirChanges_, this);
    RunMainDialog(Dialog);
}

bool TMainForm::MergeIntoMemory()
{
    const std::unique_ptr<TFileMerge> Merge = UserBase.MergeWithFile();
    const TMergeCounts Counts = Merge->Result.Counts;
    if (!TakeMerge(*Merge, false))
        return false;
    SetModified(true);
    ShowNote(MergedText(Counts));
    return true;
}
