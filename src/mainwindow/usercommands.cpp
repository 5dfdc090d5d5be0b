// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The main window's commands on single users and on the view: Add, Remove, View, Find and
// Search Again, Options, and the keys the window handles itself.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QKeyEvent>

#include "dialogs/editbinding.h"
#include "dialogs/forms.h"
#include "dialogs/optionsdialog1.h"
#include "fields/options.h"
#include "gui/ansiqt.h"
#include "gui/guard.h"
#include "gui/prompts.h"
#include "mainwindow/finddialog1.h"
#include "platform/ansitext.h"

namespace {

// Equal names as the user list compares them when it refuses a duplicate.
bool SameUserName(const TUserRecord &A, const TUserRecord &B)
{
    const std::string_view NameA = TUsers::ComparedName(A);
    const std::string_view NameB = TUsers::ComparedName(B);
    return AnsiUpperCase(NameA) == AnsiUpperCase(NameB) && AnsiSameText(NameA, NameB);
}

} // namespace

void TMainForm::AddButtonClick()
{
    auto User = std::make_unique<TUserRecord>();
    InitNewUser(*User);
    if (!NewUser(User.get(), Options.TallEditUser))
        return;
    TUserRecord *Added = User.get();
    // A refused record stays in User and is released with it.
    if (!Users.Add(User)) {
        Prompts().Message(this, tr("Duplicate user entered"));
        return;
    }
    const std::int16_t Index = Users.IndexOf(Added);
    RecordChange(TChange::Add, Index, std::nullopt, *Added, Users.HandleOf(Index));
    SetModified(true);
    FillGrid();
    FindUserRow(std::string(Added->Name.View()), 1, false);
}

void TMainForm::RemoveButtonClick()
{
    if (SelectedCount() > 1) {
        RemoveSelectedUsers();
        return;
    }
    TUserRecord *User = SelectedUser();
    if (!User)
        return;
    const QString Question = tr("Remove user %1?").arg(AnsiToQString(User->Name.View()));
    if (Prompts().Ask(this, Question, false) != TPrompts::TAnswer::Yes)
        return;
    const std::int16_t Index = Users.IndexOf(User);
    const TUserHandle Handle = Users.HandleOf(Index);
    const TUserRecord Removed = *User;
    Users.Remove(User);
    RecordChange(Cutting_ ? TChange::Cut : TChange::Remove, Index, Removed, std::nullopt, Handle);
    SetModified(true);
    ShowRowsAfterRemoval();
}

void TMainForm::ShowRowsAfterRemoval()
{
    int Row = CurrentRow_;
    // The user is gone whatever the fill meets: the caption and the commands follow.
    const TFinally Follow([this] { UpdateCaption(); });
    FillGrid();
    // The user that followed the removed one, or the new last one.
    if (Row >= RowCount() + 1)
        Row = RowCount();
    if (Row > 0)
        SelectRow(Row);
}

void TMainForm::ListBox1DblClick()
{
    if (Users.Count() == 0) {
        Ui_->AddButton->click();
        return;
    }
    TUserRecord *User = SelectedUser();
    if (!User)
        return;
    const std::string OldName(User->Name.View());
    // The dialog works on a copy, so that a name taken by another user can be refused without
    // ever holding two users of one name in the list.
    TUserRecord Edited = *User;
    if (!EditUser(&Edited, Options.TallEditUser))
        return;
    if (!SameUserName(Edited, *User) && Users.NameExists(Edited.Name.View())) {
        Prompts().Message(this, tr("Duplicate user entered"));
        return;
    }
    ReplaceUser(Users.IndexOf(User), Edited);
    FindUserRow(OldName, 1, false);
}

void TMainForm::ReplaceUser(std::int16_t Index, const TUserRecord &After)
{
    TUserRecord *User = Users.Get(Index);
    const TUserRecord Before = *User;
    *User = After;
    RecordChange(TChange::Edit, Index, Before, After, Users.HandleOf(Index));
    SetModified(true);
    FillGrid();
}

bool TMainForm::ChangeUser(std::int16_t Index, const TUserRecord &After)
{
    const TUserRecord *User = Users.Get(Index);
    if (!SameUserName(After, *User) && Users.NameExists(After.Name.View()))
        return false;
    const std::string Selected
        = User == SelectedUser() ? std::string(After.Name.View()) : SelectedName();
    ReplaceUser(Index, After);
    if (!Selected.empty())
        FindUserRow(Selected, 1, false);
    return true;
}

void TMainForm::Find1Click()
{
    ContinueSearch_ = false;
    FindDialog1_->Execute();
}

void TMainForm::FindDialog1Find()
{
    Ui_->Search2->trigger();
    FindDialog1_->close();
}

void TMainForm::Search2Click()
{
    const QString Text = FindDialog1_->FindText();
    if (Text.isEmpty())
        return;
    const int Start = ContinueSearch_ ? CurrentRow_ + 1 : 1;
    if (FindUserRow(QStringToAnsi(Text), Start, true))
        ContinueSearch_ = true;
    else
        Prompts().Message(this, tr("Search string not found"));
}

void TMainForm::Options1Click()
{
    if (!OptionsDialog1 || RunMainDialog(*OptionsDialog1) != QDialog::Accepted)
        return;
    ChangeCodePages(OptionsDialog1->CodePages());
    const TUserRecord *User = SelectedUser();
    const std::string Kept = User ? std::string(User->Name.View()) : std::string();
    ApplyGridOptions();
    FillGrid(); // shows the grid exactly while there are display fields
    FitColumns();
    // The same user stays selected under the new order.
    FindUserRow(Kept, 1, false);
}

void TMainForm::FormKeyDown(const QKeyEvent &Key)
{
    const Qt::KeyboardModifiers Shift = Key.modifiers() & ~Qt::KeypadModifier;
    switch (Key.key()) {
    case Qt::Key_Escape:
        // Esc in the filter only empties it.
        if (!FilterEscape())
            Ui_->Exit1->trigger();
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (Shift != Qt::ControlModifier)
            break;
        SelectRow(Key.key() == Qt::Key_PageUp ? 1 : std::max(ShownUsers(), 1));
        UpdateCaption();
        break;
    case Qt::Key_F5:
        if (isMaximized() || isMinimized())
            showNormal();
        else
            showMaximized();
        break;
    default:
        break;
    }
}
