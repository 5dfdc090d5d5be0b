// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The commands on several selected users: Select All, Remove, Cut, Copy and Paste of many
// users at once, and Set Field; each one step of the history.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QScopeGuard>
#include <QUndoStack>
#include <algorithm>
#include <cstring>

#include "fields/setfield.h"
#include "gui/ansiqt.h"
#include "gui/guard.h"
#include "gui/prompts.h"
#include "mainwindow/nurvelclipboard.h"
#include "mainwindow/setfielddialog.h"
#include "mainwindow/userchange.h"
#include "mainwindow/usergrid.h"
#include "mainwindow/usergridmodel.h"
#include "platform/errors.h"

namespace {

// The users' list indexes, rising, with their records and handles in the same order.
struct TPicked
{
    std::vector<std::int16_t> Indexes;
    std::vector<TUserRecord> Records;
    std::vector<TUserHandle> Handles;
};

// Turns handles in whatever order into arrays in list order. A handle that is no longer in the
// list is dropped, so the result can be shorter than Handles: users at 7 and 2 and one that is
// gone give the indexes 2 and 7. The records are copies, so they still hold the old state after
// the list has changed.
TPicked Pick(const TUsers &Users, const std::vector<TUserHandle> &Handles)
{
    TPicked Picked;
    Picked.Indexes.reserve(Handles.size());
    for (const TUserHandle Handle : Handles)
        if (const std::int16_t Index = Users.IndexOf(Handle); Index >= 0)
            Picked.Indexes.push_back(Index);
    // Sorted before the records and handles are read, which keeps entry K of the three arrays the
    // same user.
    std::sort(Picked.Indexes.begin(), Picked.Indexes.end());
    Picked.Records.reserve(Picked.Indexes.size());
    Picked.Handles.reserve(Picked.Indexes.size());
    for (const std::int16_t Index : Picked.Indexes) {
        Picked.Records.push_back(*Users.Get(Index));
        Picked.Handles.push_back(Users.HandleOf(Index));
    }
    return Picked;
}

// A list of names for a message, cut after a few, so that a box never runs off the screen.
QString NameList(const std::vector<QString> &Names)
{
    constexpr std::size_t Shown = 10;
    QStringList Listed;
    for (std::size_t I = 0; I < std::min(Names.size(), Shown); ++I)
        Listed.append(Names[I]);
    QString Text = Listed.join(QStringLiteral(", "));
    // With 12 names, ten are listed and the text ends in "and 2 more"; with exactly ten nothing is
    // added.
    if (Names.size() > Shown)
        Text = TMainForm::tr("%1 and %2 more").arg(Text).arg(Names.size() - Shown);
    return Text;
}

// Why a value cannot go into the field, in the program's language.
QString SetFieldMessage(TSetFieldFailure Failure, const QString &Field)
{
    switch (Failure) {
    case TSetFieldFailure::NotANumber:
        return TMainForm::tr("%1 takes a whole number.").arg(Field);
    case TSetFieldFailure::OutOfRange:
        return TMainForm::tr("The number is too large for %1.").arg(Field);
    case TSetFieldFailure::NotADate:
        return TMainForm::tr("%1 takes a date as YYYY-MM-DD.").arg(Field);
    case TSetFieldFailure::NotAnItem:
        return TMainForm::tr("%1 takes one of its items, by name or number.").arg(Field);
    case TSetFieldFailure::NotAFlag:
        return TMainForm::tr("%1 takes yes or no.").arg(Field);
    case TSetFieldFailure::EmptyName:
        return TMainForm::tr("User name should be filled");
    case TSetFieldFailure::Fixed:
    case TSetFieldFailure::WrongValue:
        // These two have no text of their own and take the general one below.
        break;
    }
    return TMainForm::tr("%1 cannot be set.").arg(Field);
}

} // namespace

void TMainForm::SelectAll1Click()
{
    Grid()->selectAll();
}

// Counts the selected rows that have a handle, so a row without a user adds nothing. Unlike
// SelectedHandles, it does not check that the user is still in the list.
int TMainForm::SelectedCount() const
{
    int Count = 0;
    for (const int Row : Grid()->SelectedRows())
        if (Model_->Handle(Row))
            ++Count;
    return Count;
}

// The handles come in the order of the selected rows, which need not be that of the list; Pick
// sorts them where the order matters. Each one was found in Users, so callers may dereference
// Users.Find for it as long as the list has not changed since.
std::vector<TUserHandle> TMainForm::SelectedHandles() const
{
    std::vector<TUserHandle> Handles;
    for (const int Row : Grid()->SelectedRows())
        if (const TUserHandle Handle = Model_->Handle(Row); Handle && Users.Find(Handle))
            Handles.push_back(Handle);
    return Handles;
}

void TMainForm::SelectUsers(const std::vector<TUserHandle> &Handles)
{
    if (Handles.empty())
        return;
    std::vector<std::uint32_t> Wanted;
    Wanted.reserve(Handles.size());
    for (const TUserHandle Handle : Handles)
        Wanted.push_back(Handle.Serial);
    // Sorted for the binary search that is made for the rows of the grid, so a large selection
    // does not cost a full scan for each row.
    std::sort(Wanted.begin(), Wanted.end());
    const auto IsWanted = [&](int Row) {
        return std::binary_search(Wanted.begin(), Wanted.end(), Model_->Handle(Row).Serial);
    };
    // Runs of rows, so that a selection of all users is one range.
    QItemSelection Rows;
    int First = -1;
    const int Count = Model_->rowCount();
    const int LastColumn = std::max(Model_->columnCount() - 1, 0);
    for (int Row = 0; Row < Count; ++Row) {
        if (!IsWanted(Row))
            continue;
        // End is carried to the last wanted row of the run: rows 2, 3, 4 and 8 give the ranges 2
        // to 4 and 8 to 8. Setting Row to End afterwards makes the loop go on behind the run.
        int End = Row;
        while (End + 1 < Count && IsWanted(End + 1))
            ++End;
        Rows.select(Model_->index(Row, 0), Model_->index(End, LastColumn));
        if (First < 0)
            First = Row;
        Row = End;
    }
    // None of the users has a row in the grid, so the selection is left as it was.
    if (First < 0)
        return;
    // Done before the ranges are selected: ClearAndSelect then replaces whatever selection this
    // leaves, where the other order could lose the ranges.
    SelectRow(First + 1);
    QuietRowChange_ = true;
    // Lowers the flag on the way out, also when an exception passes through.
    const auto Quiet = qScopeGuard([this] { QuietRowChange_ = false; });
    Grid()->selectionModel()->select(
        Rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TMainForm::RemoveSelectedUsers()
{
    // Rows and records are read before the removal: afterwards the rows show other users, and the
    // history needs the records to bring these back.
    const std::vector<int> Rows = Grid()->SelectedRows();
    TPicked Picked = Pick(Users, SelectedHandles());
    const auto Count = static_cast<int>(Picked.Indexes.size());
    if (Count == 0 || Rows.empty())
        return;
    if (Prompts().Ask(this, tr("Remove %1 users?").arg(Count), false) != TPrompts::TAnswer::Yes)
        return;
    // The list is changed here, before the step is pushed. QUndoStack::push calls redo() at once,
    // so TUsersChange meets a list from which the users are already gone.
    Users.RemoveAt(Picked.Indexes);
    // CutSelectedUsers raises CuttingMany_ around its call, so the history names the step a cut.
    const QString Text
        = CuttingMany_ ? tr("Cut %1 users").arg(Count) : tr("Remove %1 users").arg(Count);
    UndoStack_->push(new TUsersChange(Users, Text, TUsersChange::TKind::Remove,
                                      std::move(Picked.Indexes), std::move(Picked.Records), {},
                                      std::move(Picked.Handles)));
    SetModified(true);
    // The row after the first one that went, as Remove selects it for one user.
    SetCurrentRowQuietly(Rows.front() + 1, std::max(Grid()->currentIndex().column(), 0));
    ShowRowsAfterRemoval();
}

void TMainForm::CopySelectedUsers()
{
    std::vector<TUserRecord> Records;
    for (const TUserHandle Handle : SelectedHandles())
        Records.push_back(*Users.Find(Handle));
    // With nothing to copy, the clipboard and the remembered cut user both stay as they are.
    if (Records.empty() || !PrivateClipboard)
        return;
    CutUser_.reset(); // the clipboard holds another copy from now on
    PrivateClipboard->SetUsers(Records);
}

void TMainForm::CutSelectedUsers()
{
    std::vector<TUserRecord> Records;
    for (const TUserHandle Handle : SelectedHandles())
        Records.push_back(*Users.Find(Handle));
    if (Records.empty())
        return;
    // If copying is disabled, the cut can still go on, but only when the clipboard already holds
    // these same users, which Held checks.
    if (Ui_->CopyButton->isEnabled() && Ui_->CopytoClipboard1->isEnabled())
        CopySelectedUsers();
    // Users are removed only once the clipboard really holds them, as for one user.
    const auto Held = [&] {
        if (!PrivateClipboard || !PrivateClipboard->HoldsOwnData() || !PrivateClipboard->HasUsers())
            return false;
        // The users are read back and compared byte for byte. The sizes are compared first, so
        // that memcmp stays inside both blocks.
        const std::vector<TUserRecord> Back = PrivateClipboard->GetUsers();
        return Back.size() == Records.size()
            && std::memcmp(Back.data(), Records.data(), Records.size() * sizeof(TUserRecord)) == 0;
    };
    if (!Held())
        throw ENurvelClipboard(tr("The users could not be put on the clipboard").toStdString());
    // RemoveSelectedUsers returns nothing, and the user may answer No to its question. The count
    // before and after tells whether the users really went; if not, CutUser_ is not set.
    const std::int16_t Before = Users.Count();
    if (Ui_->RemoveButton->isEnabled()) {
        CuttingMany_ = true;
        const auto Done = qScopeGuard([this] { CuttingMany_ = false; });
        RemoveSelectedUsers();
    }
    // The first of them stands for the cut at quitting: the clipboard's one record is it.
    if (Users.Count() < Before)
        CutUser_ = std::make_unique<TUserRecord>(Records.front());
}

void TMainForm::PasteUsers()
{
    std::vector<TUserRecord> Offered;
    try {
        Offered = PrivateClipboard->GetUsers();
    } catch (const ENurvelClipboard &) {
        // Thrown again with a translated text; nothing has been changed at this point.
        throw ENurvelClipboard(tr("The users on the clipboard are damaged").toStdString());
    }
    // Every user that can come in does: a name already present (or twice in the block) and
    // the users beyond the limit of the list are told afterwards.
    TUserNameIndex Names;
    Names.Reserve(static_cast<std::size_t>(Users.Count()) + Offered.size());
    for (std::int16_t I = 0; I < Users.Count(); ++I) {
        const TUserRecord &User = *Users.Get(I);
        // A name the list already holds twice is entered once, which is enough to refuse it from
        // the clipboard.
        if (const TUserNameIndex::TPlace Place = Names.Find(User); !Place.Found)
            Names.Insert(User, Place);
    }
    // How many more users the list can take. With room for 2 and five new names, the first two are
    // accepted and three go to Beyond.
    const auto Room = static_cast<std::size_t>(TUsers::MostUsers - Users.Count());
    std::vector<TUserRecord> Accepted;
    std::vector<QString> Present;
    std::vector<QString> Beyond;
    Accepted.reserve(std::min(Room, Offered.size()));
    for (const TUserRecord &User : Offered) {
        const TUserNameIndex::TPlace Place = Names.Find(User);
        // Tested before the room, so a name already present is told as such even when the list is
        // full. A user turned away for lack of room is not entered in Names, so a second one of
        // that name is also listed as beyond the limit.
        if (Place.Found) {
            Present.push_back(AnsiToQString(User.Name.View()));
        } else if (Accepted.size() >= Room) {
            Beyond.push_back(AnsiToQString(User.Name.View()));
        } else {
            Names.Insert(User, Place); // Offered stays where it is, so the entry stays valid
            Accepted.push_back(User);
        }
    }

    if (!Accepted.empty()) {
        std::vector<std::int16_t> Indexes;
        Indexes.reserve(Accepted.size());
        // The new users go to the end of the list: with 40 in it and three accepted, the indexes
        // are 40, 41 and 42. They are worked out before InsertAt, while Count() is still the old
        // one.
        for (std::size_t K = 0; K < Accepted.size(); ++K)
            Indexes.push_back(static_cast<std::int16_t>(Users.Count() + static_cast<int>(K)));
        if (!Users.InsertAt(Indexes, Accepted))
            throw EListError(ListIndexOutOfBounds);
        std::vector<TUserHandle> Handles;
        Handles.reserve(Indexes.size());
        // Asked for after the insertion, since only a user in the list has a handle.
        for (const std::int16_t Index : Indexes)
            Handles.push_back(Users.HandleOf(Index));
        // The cut user is in a base again.
        if (CutUser_
            && std::any_of(Accepted.begin(), Accepted.end(), [this](const TUserRecord &User) {
                   return std::memcmp(CutUser_.get(), &User, sizeof User) == 0;
               }))
            CutUser_.reset();
        const QString PasteText = tr("Paste %1 users").arg(Accepted.size());
        // One user is recorded through RecordChange, several as one TUsersChange. Handles is
        // passed without a move in the second case because the selection below still needs it.
        if (Accepted.size() == 1)
            RecordChange(TChange::Paste, Indexes.front(), std::nullopt, Accepted.front(),
                         Handles.front());
        else
            UndoStack_->push(new TUsersChange(Users, PasteText, TUsersChange::TKind::Insert,
                                              std::move(Indexes), {}, std::move(Accepted),
                                              Handles));
        SetModified(true);
        const TFinally Follow([this] { UpdateCaption(); });
        FillGrid();
        SelectUsers(Handles);
    }
    if (Present.empty() && Beyond.empty())
        return;
    QStringList Lines;
    // Worked out from the three lists that are still whole, as Accepted may have been moved into
    // the history. For 10 offered, 3 present and 2 beyond the limit it says 5 of 10.
    Lines.append(tr("%1 of %2 users pasted.")
                     .arg(Offered.size() - Present.size() - Beyond.size())
                     .arg(Offered.size()));
    if (!Present.empty())
        Lines.append(tr("Already in the base: %1").arg(NameList(Present)));
    if (!Beyond.empty())
        Lines.append(
            tr("Beyond the limit of %1 users: %2").arg(TUsers::MostUsers).arg(NameList(Beyond)));
    Prompts().Message(this, Lines.join(u'\n'));
}

// Brings the grid in line with a change to several users. The users Present() names are selected
// after a refill; if it names none, only the rows are shown anew, as there is nobody to select.
void TMainForm::ShowUsersChange(const TUsersChange &Change)
{
    const std::vector<TUserHandle> Present = Change.Present();
    if (Present.empty()) {
        // As after the command: the rows after the first user that went.
        ShowRowsAfterRemoval();
        return;
    }
    const TFinally Follow([this] { UpdateCaption(); });
    FillGrid();
    SelectUsers(Present);
}

void TMainForm::SetField1Click()
{
    const std::vector<TUserHandle> Handles = SelectedHandles();
    if (Handles.empty())
        return;
    TSetFieldDialog Dialog(static_cast<int>(Handles.size()), this);
    if (RunMainDialog(Dialog) != QDialog::Accepted)
        return;
    const TRecordField &Field = Dialog.Field();
    const std::string Value = Dialog.ValueText();
    // Read after the dialog has closed, so the records are those of the list at the moment the
    // value is applied.
    TPicked Picked = Pick(Users, Handles);

    // Every user is changed on a copy first, so that a value one of them refuses changes none.
    std::vector<TUserRecord> After = Picked.Records;
    for (TUserRecord &User : After) {
        try {
            SetFieldFromText(User, Field, Value);
        } catch (const ESetFieldError &Error) {
            // The same failure goes on to the caller, but with a translated text that names the
            // field by the title shown in the dialog.
            throw ESetFieldError(Error.Failure, Field,
                                 SetFieldMessage(Error.Failure, Dialog.FieldTitle()).toStdString());
        }
    }
    // Compared by address: the dialog's field must be the entry of RecordFields itself, as a copy
    // of it would skip the check for equal names.
    if (&Field == &RecordFields[rfName]) {
        // The new names against each other and against the users that keep theirs.
        TUserNameIndex Names;
        Names.Reserve(static_cast<std::size_t>(Users.Count()));
        std::size_t Next = 0;
        for (std::int16_t I = 0; I < Users.Count(); ++I) {
            if (Next < Picked.Indexes.size() && Picked.Indexes[Next] == I) {
                ++Next;
                continue;
            }
            if (const TUserNameIndex::TPlace Place = Names.Find(*Users.Get(I)); !Place.Found)
                Names.Insert(*Users.Get(I), Place);
        }
        for (const TUserRecord &User : After) {
            const TUserNameIndex::TPlace Place = Names.Find(User);
            // Giving one name to two users ends here at the second, as the first has just been
            // entered. Nothing has been written to the list yet, so returning leaves every user as
            // it was.
            if (Place.Found) {
                Prompts().Message(
                    this,
                    tr("Two users would have the name %1.").arg(AnsiToQString(User.Name.View())));
                return;
            }
            Names.Insert(User, Place);
        }
    }

    // Only the users the value changes are part of the change.
    TPicked Changed;
    std::vector<TUserRecord> ChangedAfter;
    for (std::size_t K = 0; K < After.size(); ++K) {
        // A user that already had the value is left out: if five are selected and two had it, the
        // step covers three.
        if (std::memcmp(&After[K], &Picked.Records[K], sizeof(TUserRecord)) == 0)
            continue;
        Changed.Indexes.push_back(Picked.Indexes[K]);
        Changed.Records.push_back(Picked.Records[K]);
        Changed.Handles.push_back(Picked.Handles[K]);
        ChangedAfter.push_back(After[K]);
    }
    // No user differs, so no step is added and the base is not marked as modified.
    if (Changed.Indexes.empty())
        return;
    // Written over the records in place. No user moves, so the indexes and handles collected above
    // still fit.
    for (std::size_t K = 0; K < Changed.Indexes.size(); ++K)
        std::memcpy(Users.Get(Changed.Indexes[K]), &ChangedAfter[K], sizeof(TUserRecord));
    // Made before the arrays are moved into the history step. Records holds the state before the
    // change, so a renamed user is called by the old name.
    const QString Text = Changed.Indexes.size() == 1
        ? tr("Set %1 of %2").arg(Dialog.FieldTitle(), AnsiToQString(Changed.Records[0].Name.View()))
        : tr("Set %1 of %2 users").arg(Dialog.FieldTitle()).arg(Changed.Indexes.size());
    UndoStack_->push(new TUsersChange(Users, Text, TUsersChange::TKind::Edit,
                                      std::move(Changed.Indexes), std::move(Changed.Records),
                                      std::move(ChangedAfter), Changed.Handles));
    SetModified(true);
    const TFinally Follow([this] { UpdateCaption(); });
    FillGrid();
    // Selects the users picked at the start, including those the value did not change, so the
    // selection survives the refill.
    SelectUsers(Handles);
}
