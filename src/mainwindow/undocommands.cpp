// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Undo and Redo of the commands that change users: Add, Remove, View, Cut and Paste, on one
// user or on several.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QUndoStack>

#include "gui/ansiqt.h"
#include "gui/guard.h"
#include "mainwindow/userchange.h"

void TMainForm::RecordChange(TChange Kind, std::int16_t Index,
                             const std::optional<TUserRecord> &Before,
                             const std::optional<TUserRecord> &After, TUserHandle Handle)
{
    const TUserRecord &Named = Before ? *Before : *After;
    const QString Name = AnsiToQString(Named.Name.View());
    const QString Texts[]
        = {tr("Add %1"), tr("Remove %1"), tr("Cut %1"), tr("Edit %1"), tr("Paste %1")};
    const QString Text = Texts[static_cast<int>(Kind)].arg(Name);
    UndoStack_->push(new TUserChangeCommand(Users, Text, Index, Before, After, Handle));
}

void TMainForm::ClearUndo(bool Saved)
{
    UndoStack_->clear();
    // A base that counts as changed from the start (New) has no state to come back to.
    if (!Saved)
        UndoStack_->resetClean();
}

void TMainForm::UpdateUndoItems()
{
    // A name's "&" is shown, not taken as the item's mnemonic.
    const auto Item = [](const QString &Bare, const QString &WithText, const QString &Text) {
        return Text.isEmpty() ? Bare
                              : WithText.arg(QString(Text).replace(u'&', QStringLiteral("&&")));
    };
    Ui_->Undo1->setEnabled(UndoStack_->canUndo());
    Ui_->Undo1->setText(Item(tr("&Undo"), tr("&Undo %1"), UndoStack_->undoText()));
    Ui_->Redo1->setEnabled(UndoStack_->canRedo());
    Ui_->Redo1->setText(Item(tr("&Redo"), tr("&Redo %1"), UndoStack_->redoText()));
}

void TMainForm::Undo1Click()
{
    if (!UndoStack_->canUndo())
        return;
    UndoStack_->undo();
    ShowUndone(true);
}

void TMainForm::Redo1Click()
{
    if (!UndoStack_->canRedo())
        return;
    UndoStack_->redo();
    ShowUndone(false);
}

// After an undo or redo: the state, the grid, and the user that came back or the row after the
// one that went, as the commands select them.
void TMainForm::ShowUndone(bool Undo)
{
    const QUndoCommand *Done
        = UndoStack_->command(Undo ? UndoStack_->index() : UndoStack_->index() - 1);
    SetModified(!UndoStack_->isClean());
    if (const auto *Many = dynamic_cast<const TUsersChange *>(Done)) {
        ShowUsersChange(*Many);
        return;
    }
    const auto *Change = dynamic_cast<const TUserChangeCommand *>(Done);
    if (!Change || !Change->Current()) {
        ShowRowsAfterRemoval();
        return;
    }
    const TFinally Follow([this] { UpdateCaption(); });
    FillGrid();
    FindUserRow(std::string(Change->Current()->Name.View()), 1, false);
}
