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
#include "mainwindow/windowmerge.h"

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

void TMainForm::RememberMergeBase()
{
    MergeBase_.AssignFrom(Users);
    BaseLinks_.clear();
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        BaseLinks_.emplace(Users.HandleOf(I).Serial, I);
}

TUserLinks TMainForm::MineLinks() const
{
    TUserLinks Links(static_cast<std::size_t>(Users.Count()), -1);
    for (std::int16_t I = 0; I < Users.Count(); ++I) {
        const auto Found = BaseLinks_.find(Users.HandleOf(I).Serial);
        if (Found != BaseLinks_.end())
            Links[static_cast<std::size_t>(I)] = Found->second;
    }
    return Links;
}

std::unique_ptr<TMainForm::TWindowMerge> TMainForm::MergeWithFile(const std::string &FileName)
{
    auto Merge = std::make_unique<TWindowMerge>();
    Merge->Stamp = Merge->Theirs.ReadFile(FileName).Stamp(TBaseWatch::HashLimit);
    Merge->Result = MergeBases(MergeBase_, Users, MineLinks(), Merge->Theirs,
                               LinkByName(MergeBase_, Merge->Theirs));
    return Merge;
}

QString TMainForm::MergeCountsText(const TMergeCounts &Counts)
{
    const int Mine = Total(Counts.ChangedHere, Counts.AddedHere, Counts.RemovedHere);
    return tr("%1; you changed %2.")
        .arg(OtherProgramText(Counts.ChangedThere, Counts.AddedThere, Counts.RemovedThere),
             QString::number(Mine));
}

bool TMainForm::TakeMerge(TWindowMerge &Merge, bool AskConflicts)
{
    if (Merge.Result.HasConflicts()) {
        if (!AskConflicts)
            return false;
        TConflictsDialog Dialog(Merge.Result, this);
        if (RunMainDialog(Dialog) != QDialog::Accepted)
            return false;
    }
    const std::vector<TMergedRecord> Records = Merge.Result.Records();
    TUserLinks NextLinks;
    const std::vector<TUserRecord> Next = Merge.Result.NextBase(NextLinks);
    TheirChanges_ = DiffUsers(MergeBase_, Merge.Theirs, LinkByName(MergeBase_, Merge.Theirs));
    // The merge's users replace memory's; the changes before it can no longer be undone.
    const TUserHandle Selected
        = SelectedUser() ? Users.HandleOf(Users.IndexOf(SelectedUser())) : TUserHandle {};
    std::string SelectedName = SelectedUser() ? std::string(SelectedUser()->Name.View()) : "";
    Users.Clear();
    for (const TMergedRecord &Merged : Records) {
        auto Record = std::make_unique<TUserRecord>(Merged.Record);
        Users.Add(Record);
    }
    MergeBase_.Clear();
    for (const TUserRecord &Record : Next) {
        auto Copy = std::make_unique<TUserRecord>(Record);
        MergeBase_.Add(Copy);
    }
    BaseLinks_.clear();
    for (std::size_t I = 0; I < NextLinks.size(); ++I) {
        if (NextLinks[I] >= 0)
            BaseLinks_.emplace(Users.HandleOf(static_cast<std::int16_t>(I)).Serial, NextLinks[I]);
    }
    ClearUndo(false);
    FillGrid();
    if (!Selected || !FindUserRow(SelectedName, 1, false))
        SelectRow(1);
    UpdateCaption();
    return true;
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
    TChangesDialog Dialog(DiffUsers(MergeBase_, Users, MineLinks()), TheirChanges_, this);
    RunMainDialog(Dialog);
}

bool TMainForm::MergeIntoMemory()
{
    auto Merge = MergeWithFile(Document.CurrentFileName);
    if (!TakeMerge(*Merge, false))
        return false;
    // Memory now holds the file's changes: the file is the one read for the merge.
    BaseWatch().Remember(Document.CurrentFileName, Merge->Stamp);
    SetModified(true);
    ShowNote(MergedText(Merge->Result.Counts));
    return true;
}
