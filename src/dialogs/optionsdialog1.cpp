// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/optionsdialog1.h"

#include "gui/centring.h"

#include "ui_optionsdialog1.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QShowEvent>
#include <vector>

#include "fields/catalogue.h"
#include "gui/ansiqt.h"
#include "gui/fieldnames.h"
#include "gui/gridfont.h"
#include "gui/guard.h"
#include "gui/prompts.h"

namespace {

// The first selected item, or null with no selection. The callers test for null before they use
// it.
QListWidgetItem *SelectedItem(const QListWidget *List)
{
    const QList<QListWidgetItem *> Selected = List->selectedItems();
    return Selected.isEmpty() ? nullptr : Selected.first();
}

// The row under Point, or the item count below the last item and outside the item area.
int DropPosition(const QListWidget *List, const QPoint &Point)
{
    const QListWidgetItem *Under = List->itemAt(Point);
    return Under ? List->row(Under) : List->count();
}

// Removing the selected item leaves the list with no selection; Qt would otherwise carry the
// selection on to a neighbour.
void RemoveRow(QListWidget *List, int Row)
{
    // item() gives null for a row outside the list, and such a row is ignored.
    const QListWidgetItem *Item = List->item(Row);
    if (!Item)
        return;
    // Read before the delete, which frees the item.
    const bool WasSelected = Item->isSelected();
    // takeItem passes ownership to the caller, hence the delete. Pointers to the item that a
    // caller still holds, such as Dragged in Reorder, are dangling from here on.
    delete List->takeItem(Row);
    if (WasSelected)
        List->clearSelection();
}

// Case is ignored so that a name in the catalogue's spelling still finds the entry spelled as in
// the options file, as when FormActivate looks up the sort field.
bool SameField(const QString &A, const QString &B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Every item of the lists and of SortBy holds the field's name as the options file spells it,
// and shows the name in the language of the texts.
QString FieldOf(const QListWidgetItem *Item)
{
    return Item->data(Qt::UserRole).toString();
}

// The displayed text is for the eye alone; the name under UserRole is what the moves, the drags
// and the catalogue lookups read back through FieldOf. A Row equal to the count appends, and the
// list owns the new item.
void InsertField(QListWidget *List, int Row, const QString &Name)
{
    auto *Item = new QListWidgetItem(FieldDisplayName(Name));
    Item->setData(Qt::UserRole, Name);
    List->insertItem(Row, Item);
}

void AddField(QListWidget *List, const QString &Name)
{
    InsertField(List, List->count(), Name);
}

// Appends, so SortBy follows the order in which fields were added, which can differ from the order
// in ListBox1. The name goes in as item data, where SortIndex and Button2Click find it.
void AddSortField(QComboBox *SortBy, const QString &Name)
{
    SortBy->addItem(FieldDisplayName(Name), Name);
}

// The item of SortBy after "None" that names the field, or -1.
int SortIndex(const QComboBox *SortBy, const QString &Name)
{
    for (int I = 1; I < SortBy->count(); ++I)
        if (SameField(SortBy->itemData(I).toString(), Name))
            return I;
    return -1;
}

void RemoveSortItem(QComboBox *SortBy, const QString &Name)
{
    const int Index = SortIndex(SortBy, Name);
    if (Index < 0)
        return;
    // Read before removeItem shifts the indices. QComboBox would pass the choice on to a
    // neighbouring item, and the grid would be sorted by a field nobody picked; with -1 no sort
    // field is chosen.
    const bool WasSelected = SortBy->currentIndex() == Index;
    SortBy->removeItem(Index);
    if (WasSelected)
        SortBy->setCurrentIndex(-1);
}

// Moves the dragged item to the drop position: before the item under the point when it comes
// from below, after it when it comes from above, to the end below the last item.
void Reorder(QListWidget *List, const QPoint &Point)
{
    const QListWidgetItem *Dragged = SelectedItem(List);
    if (!Dragged)
        return;
    const int From = List->row(Dragged);
    const int To = DropPosition(List, Point);
    if (To == From)
        return;
    // Copied out now, because RemoveRow deletes the item that holds it.
    const QString Name = FieldOf(Dragged);
    const int Count = List->count();
    RemoveRow(List, From);
    // To was taken before the removal and is used unchanged. In A B C D, A dropped on C has To 2:
    // B C D remain, and inserting at 2 gives B C A D. D dropped on B has To 1 and gives A D B C. A
    // drop below the last item has To 4, one more than the three items left, so the new count is
    // taken instead.
    InsertField(List, To == Count ? List->count() : To, Name);
}

// Callers take a negative result to mean that the catalogue has no such field.
int CatalogueIndex(const QString &Name)
{
    return FieldCatalogue.IndexOfName(QStringToAnsi(Name));
}

} // namespace

void TFieldListBox::startDrag(Qt::DropActions /*supportedActions*/)
{
    const QListWidgetItem *Dragged = SelectedItem(this);
    if (!Dragged)
        return;
    // The list is the drag's source object, which the drop handlers compare with ListBox1 and
    // ListBox2 to tell a move across from a reordering.
    auto *Drag = new QDrag(this);
    auto *Data = new QMimeData;
    Data->setText(FieldOf(Dragged));
    Drag->setMimeData(Data);
    // exec returns after the drop has been handled, and the handler may have deleted Dragged by
    // then, so the item must not be used after this call.
    Drag->exec(Qt::MoveAction);
}

TOptionsDialog1::TOptionsDialog1(QWidget *Parent)
    : QDialog(Parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , Ui_(std::make_unique<Ui::TOptionsDialog1>())
{
    // The form lists no tab stops: its controls stand in Tab order already, and tab stops that
    // name the notebook before its pages split Qt's focus chain into separate cycles.
    Ui_->setupUi(this);
    for (TFieldListBox *List : {Ui_->ListBox1, Ui_->ListBox2}) {
        List->setDragDropMode(QAbstractItemView::DragDrop);
        List->setDropIndicatorShown(false);
        // Drag and drop events of an item view arrive at its viewport, not at the list itself, so
        // the filter has to sit there.
        List->viewport()->installEventFilter(this);
    }
    Ui_->SortBy->installEventFilter(this);

    connect(Ui_->Button7, &QPushButton::clicked, this, Command([this] { Button7Click(); }));
    connect(Ui_->OneLeft, &QPushButton::clicked, this, Command([this] { OneLeftClick(); }));
    connect(Ui_->AllLeft, &QPushButton::clicked, this, Command([this] { AllLeftClick(); }));
    connect(Ui_->OneRight, &QPushButton::clicked, this, Command([this] { OneRightClick(); }));
    connect(Ui_->AllRight, &QPushButton::clicked, this, Command([this] { AllRightClick(); }));
    connect(Ui_->Button2, &QPushButton::clicked, this, Command([this] { Button2Click(); }));
    connect(Ui_->Button1, &QPushButton::clicked, this, &QDialog::reject);
    // Filled before the size is fixed, so that the longest name of a pair fits.
    Ui_->CodePagesCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FillCodePagesCombo(*Ui_->CodePagesCombo, CurrentCodePages());
    // The designed client area, grown only where the system font needs more.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

// Defined here because unique_ptr needs the complete Ui class to delete it.
TOptionsDialog1::~TOptionsDialog1() = default;

void TOptionsDialog1::FormActivate()
{
    Ui_->CheckBox1->setChecked(Options.ExchangeEmptyWithNone);
    Ui_->CheckBox2->setChecked(Options.ShowVerticalSeparator);
    Ui_->CheckBox3->setChecked(Options.ShowHorizontalSeparator);
    Ui_->CheckBox4->setChecked(Options.TallEditUser);
    FillCodePagesCombo(*Ui_->CodePagesCombo, CurrentCodePages());
    // Button7Click changes this copy alone; Button2Click stores it in Options.
    WorkingFont_ = Options.Font;

    Ui_->ListBox1->clear();
    for (const TDisplayField &Field : Options.DisplayFields)
        AddField(Ui_->ListBox1, AnsiToQString(Field.Text));
    // Filled in catalogue order from the Available flags. Those flags hold no order, so an order
    // dragged together in this list lasts until the next showing.
    Ui_->ListBox2->clear();
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        if (FieldCatalogue.Entry(Id).Available != 0)
            AddField(Ui_->ListBox2, AnsiToQString(FieldCatalogue.Name(Id)));

    (Options.SortDirection == 1 ? Ui_->AscendingButton : Ui_->DescendingButton)->setChecked(true);

    // "None" has to be item 0: SortIndex starts its search at 1, and AllRightClick removes from 1
    // onwards.
    QComboBox *SortBy = Ui_->SortBy;
    SortBy->clear();
    SortBy->addItem(tr("None"));
    for (const TDisplayField &Field : Options.DisplayFields)
        AddSortField(SortBy, AnsiToQString(Field.Text));
    // SortingBy is a catalogue index plus 1, with 0 for no sorting: a value of 3 names entry 2. A
    // sort field that is not among the display fields makes SortIndex return -1, which leaves
    // nothing chosen.
    if (Options.SortingBy == 0)
        SortBy->setCurrentIndex(0);
    else if (Options.SortField())
        SortBy->setCurrentIndex(
            SortIndex(SortBy, AnsiToQString(FieldCatalogue.Name(Options.SortingBy - 1))));
    else
        // A sort field outside the catalogue counts as none chosen.
        SortBy->setCurrentIndex(-1);
}

void TOptionsDialog1::Button7Click()
{
    // Without a value the working font stays as it was.
    const std::optional<QFont> Chosen = Prompts().ChooseFont(this, GridFont(WorkingFont_));
    if (!Chosen)
        return;
    TFontSpec Font = StoredGridFont(*Chosen);
    Font.Color = WorkingFont_.Color; // the font dialog has no colour of its own
    WorkingFont_ = Font;
}

void TOptionsDialog1::OneLeftClick()
{
    QListWidget *ListBox2 = Ui_->ListBox2;
    const QListWidgetItem *Item = SelectedItem(ListBox2);
    if (ListBox2->count() == 0 || !Item)
        return;
    ListBox2->setFocus();
    const QString Name = FieldOf(Item);
    AddField(Ui_->ListBox1, Name);
    AddSortField(Ui_->SortBy, Name);
    // The count is taken after the addition, so 1 means the list was empty before. The first
    // display field becomes the sort field too, even if "None" was chosen.
    if (Ui_->ListBox1->count() == 1)
        Ui_->SortBy->setCurrentIndex(SortIndex(Ui_->SortBy, Name));
    // Comes last, since it deletes Item.
    RemoveRow(ListBox2, ListBox2->row(Item));
}

void TOptionsDialog1::AllLeftClick()
{
    QListWidget *ListBox1 = Ui_->ListBox1;
    QListWidget *ListBox2 = Ui_->ListBox2;
    for (int Row = 0; Row < ListBox2->count(); ++Row) {
        AddField(ListBox1, FieldOf(ListBox2->item(Row)));
        AddSortField(Ui_->SortBy, FieldOf(ListBox2->item(Row)));
    }
    // The first display field replaces the earlier sort choice, even when ListBox2 was empty and
    // nothing moved.
    if (ListBox1->count() > 0)
        Ui_->SortBy->setCurrentIndex(SortIndex(Ui_->SortBy, FieldOf(ListBox1->item(0))));
    // Cleared after the loop in one go; taking rows out inside it would shift the rows still to be
    // read.
    ListBox2->clear();
}

void TOptionsDialog1::OneRightClick()
{
    QListWidget *ListBox1 = Ui_->ListBox1;
    const QListWidgetItem *Item = SelectedItem(ListBox1);
    if (ListBox1->count() == 0 || !Item)
        return;
    ListBox1->setFocus();
    // The name is copied across before DeleteDisplayFields deletes Item.
    AddField(Ui_->ListBox2, FieldOf(Item));
    // The row passed is that of the selected item, so both halves of DeleteDisplayFields act on
    // the same field.
    DeleteDisplayFields(ListBox1->row(Item));
}

void TOptionsDialog1::AllRightClick()
{
    QListWidget *ListBox1 = Ui_->ListBox1;
    QComboBox *SortBy = Ui_->SortBy;
    for (int Row = 0; Row < ListBox1->count(); ++Row) {
        AddField(Ui_->ListBox2, FieldOf(ListBox1->item(Row)));
        // Later items move up after each removal, so index 1 is the next field each time and
        // "None" at 0 stays. Three display fields take three passes.
        if (SortBy->count() > 1)
            SortBy->removeItem(1);
    }
    ListBox1->clear();
    SortBy->setCurrentIndex(-1);
}

// Index picks the entry to drop from SortBy, while the selection picks the row to drop from
// ListBox1, so a caller must pass the selected row to keep the two in step. SortBy goes first,
// while the item at Index still exists to give its name.
void TOptionsDialog1::DeleteDisplayFields(int Index)
{
    QListWidget *ListBox1 = Ui_->ListBox1;
    if (const QListWidgetItem *AtIndex = ListBox1->item(Index))
        RemoveSortItem(Ui_->SortBy, FieldOf(AtIndex));
    if (const QListWidgetItem *Selected = SelectedItem(ListBox1))
        RemoveRow(ListBox1, ListBox1->row(Selected));
    // With no display field left, nothing is chosen in SortBy, not even "None"; Button2Click
    // stores 0 for either.
    if (ListBox1->count() == 0)
        Ui_->SortBy->setCurrentIndex(-1);
}

// Answers for all three drop targets. A drag from another application has a null source and is
// refused, as is one from any other widget.
bool TOptionsDialog1::ListBox1DragOver(const QObject *Source) const
{
    const QListWidget *List = Source == Ui_->ListBox1 ? Ui_->ListBox1
        : Source == Ui_->ListBox2                     ? Ui_->ListBox2
                                                      : nullptr;
    return List && List->count() > 0;
}

void TOptionsDialog1::ListBox1DragDrop(const QObject *Source, const QPoint &Point)
{
    QListWidget *ListBox1 = Ui_->ListBox1;
    QListWidget *ListBox2 = Ui_->ListBox2;
    if (Source == ListBox1) {
        Reorder(ListBox1, Point);
        return;
    }
    const QListWidgetItem *Dragged = Source == ListBox2 ? SelectedItem(ListBox2) : nullptr;
    if (!Dragged)
        return;
    const QString Name = FieldOf(Dragged);
    // Inserted at the drop position, while SortBy gets the field at its end; the two orders need
    // not agree.
    InsertField(ListBox1, DropPosition(ListBox1, Point), Name);
    AddSortField(Ui_->SortBy, Name);
    if (ListBox1->count() == 1)
        Ui_->SortBy->setCurrentIndex(SortIndex(Ui_->SortBy, Name));
    // Dragged is deleted here, which is why its name was copied first.
    RemoveRow(ListBox2, ListBox2->row(Dragged));
}

void TOptionsDialog1::ListBox2DragDrop(const QObject *Source, const QPoint &Point)
{
    QListWidget *ListBox1 = Ui_->ListBox1;
    QListWidget *ListBox2 = Ui_->ListBox2;
    if (Source == ListBox2) {
        Reorder(ListBox2, Point);
        return;
    }
    const QListWidgetItem *Dragged = Source == ListBox1 ? SelectedItem(ListBox1) : nullptr;
    if (!Dragged)
        return;
    const QString Name = FieldOf(Dragged);
    InsertField(ListBox2, DropPosition(ListBox2, Point), Name);
    // A field that leaves the display list must leave SortBy as well, or it could still be chosen
    // for sorting. If it was the sort field, no choice remains.
    RemoveSortItem(Ui_->SortBy, Name);
    RemoveRow(ListBox1, ListBox1->row(Dragged));
    if (ListBox1->count() == 0)
        Ui_->SortBy->setCurrentIndex(-1);
}

// A display field dropped here is just chosen for sorting and stays in its list. An available one
// is first moved to the display fields, since SortBy offers no others.
void TOptionsDialog1::SortByDragDrop(const QObject *Source)
{
    QComboBox *SortBy = Ui_->SortBy;
    if (Source == Ui_->ListBox1) {
        if (const QListWidgetItem *Dragged = SelectedItem(Ui_->ListBox1))
            SortBy->setCurrentIndex(SortIndex(SortBy, FieldOf(Dragged)));
        return;
    }
    QListWidget *ListBox2 = Ui_->ListBox2;
    const QListWidgetItem *Dragged = Source == ListBox2 ? SelectedItem(ListBox2) : nullptr;
    if (!Dragged)
        return;
    AddField(Ui_->ListBox1, FieldOf(Dragged));
    AddSortField(SortBy, FieldOf(Dragged));
    // AddSortField appends, so the last item is the field just dropped.
    SortBy->setCurrentIndex(SortBy->count() - 1);
    RemoveRow(ListBox2, ListBox2->row(Dragged));
}

TCodePagePair TOptionsDialog1::CodePages() const
{
    return ComboCodePages(*Ui_->CodePagesCombo);
}

// Copies the controls back into Options and the catalogue. The code page pair is not stored here;
// CodePages hands it out.
void TOptionsDialog1::Button2Click()
{
    Options.ExchangeEmptyWithNone = Ui_->CheckBox1->isChecked();
    Options.ShowVerticalSeparator = Ui_->CheckBox2->isChecked();
    Options.ShowHorizontalSeparator = Ui_->CheckBox3->isChecked();
    Options.TallEditUser = Ui_->CheckBox4->isChecked();
    Options.Font = WorkingFont_;
    Options.SortDirection = Ui_->AscendingButton->isChecked() ? 1 : -1;
    // "None" and no selection name no field and give 0.
    const int SortIndexInCatalogue = Ui_->SortBy->currentIndex() < 0
        ? -1
        : CatalogueIndex(Ui_->SortBy->currentData().toString());
    // Catalogue index plus 1: entry 4 is stored as 5, and -1 becomes 0. FormActivate subtracts the
    // 1 again.
    Options.SortingBy = static_cast<std::int16_t>(1 + SortIndexInCatalogue);

    const QString FieldError = tr("Error in Fields");
    // The entries themselves, not copies, so the column widths they hold carry over.
    std::vector<TDisplayField> Fields;
    // The row order of ListBox1 becomes the order of the display fields.
    for (int Row = 0; Row < Ui_->ListBox1->count(); ++Row) {
        const QString Name = FieldOf(Ui_->ListBox1->item(Row));
        const int Id = CatalogueIndex(Name);
        // A name the catalogue lacks is reported and left out; the remaining fields are still
        // stored and the dialog still closes.
        if (Id < 0) {
            Prompts().Message(this, FieldError);
            continue;
        }
        Fields.push_back({QStringToAnsi(Name), &FieldCatalogue.Entry(Id)});
    }
    Options.DisplayFields = std::move(Fields);

    // All flags are cleared first, so that a field moved to the display list does not stay marked
    // as available.
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        FieldCatalogue.Entry(Id).Available = 0;
    for (int Row = 0; Row < Ui_->ListBox2->count(); ++Row) {
        const int Id = CatalogueIndex(FieldOf(Ui_->ListBox2->item(Row)));
        if (Id < 0) {
            Prompts().Message(this, FieldError);
            continue;
        }
        FieldCatalogue.Entry(Id).Available = 1;
    }
    accept();
}

// The controls are refilled at every showing, not at every activation: coming back from the
// font dialog or from another window must not throw away the moves and the font just chosen.
void TOptionsDialog1::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored. Refilling then would discard unsaved changes.
    if (Event->spontaneous())
        return;
    CentreOnScreen(*this);
    RunGuarded([this] { FormActivate(); });
}

bool TOptionsDialog1::eventFilter(QObject *Watched, QEvent *Event)
{
    const bool OnListBox1 = Watched == Ui_->ListBox1->viewport();
    const bool OnListBox2 = Watched == Ui_->ListBox2->viewport();
    const bool OnSortBy = Watched == Ui_->SortBy;
    if (!OnListBox1 && !OnListBox2 && !OnSortBy)
        return QDialog::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto *Over = static_cast<QDragMoveEvent *>(Event);
        if (ListBox1DragOver(Over->source())) {
            Over->setDropAction(Qt::MoveAction);
            Over->accept();
        } else {
            Over->ignore();
        }
        // Returning true keeps the event from Qt's own handling, which would otherwise decide on
        // the drag by its own rules.
        return true;
    }
    case QEvent::Drop: {
        auto *Drop = static_cast<QDropEvent *>(Event);
        const QObject *Source = Drop->source();
        if (!ListBox1DragOver(Source)) {
            Drop->ignore();
            return true;
        }
        // Relative to the watched widget. For the lists that is the viewport, whose coordinates
        // itemAt expects in DropPosition.
        const QPoint Point = Drop->position().toPoint();
        RunGuarded([&] {
            if (OnListBox1)
                ListBox1DragDrop(Source, Point);
            else if (OnListBox2)
                ListBox2DragDrop(Source, Point);
            else
                SortByDragDrop(Source);
        });
        Drop->setDropAction(Qt::MoveAction);
        Drop->accept();
        return true;
    }
    default:
        return QDialog::eventFilter(Watched, Event);
    }
}
