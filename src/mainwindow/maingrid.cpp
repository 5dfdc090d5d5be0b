// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The user grid of the main window: filling, fitting, rows and records, the search by name.
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QFontInfo>
#include <algorithm>
#include <numeric>

#include "fields/fieldcompare.h"
#include "fields/options.h"
#include "fields/valuetext.h"
#include "gui/gridfont.h"
#include "mainwindow/usergrid.h"
#include "mainwindow/usergridmodel.h"
#include "platform/ansitext.h"

namespace {

// RowOrder lives only while a fill runs, also when the fill fails.
class TRowOrderScope
{
public:
    // The order starts as the list's own: 0, 1, 2 for three users. ShowRows reads the users
    // through it, so it must be filled even when nothing is sorted.
    explicit TRowOrderScope(TUsers &List)
        : List_(List)
    {
        const std::int16_t Count = List.Count();
        List.RowOrder.clear();
        List.RowOrder.reserve(static_cast<std::size_t>(Count));
        for (std::int16_t I = 0; I < Count; ++I)
            List.RowOrder.push_back(I);
    }
    ~TRowOrderScope()
    {
        List_.RowOrder.clear();
        List_.RowOrder.shrink_to_fit();
    }
    TRowOrderScope(const TRowOrderScope &) = delete;
    TRowOrderScope &operator=(const TRowOrderScope &) = delete;

    // Restores list order after a failed sort, which may have left the numbers partly rearranged.
    void Unsort() { std::iota(List_.RowOrder.begin(), List_.RowOrder.end(), std::int16_t(0)); }

private:
    TUsers &List_;
};

} // namespace

// Sorts the row numbers first and builds the rows afterwards, so a sort that throws leaves the
// shown rows alone unless they no longer fit the list. The exception goes on to the caller in both
// cases.
void TMainForm::FillGrid()
{
    const int OldRow = CurrentRow_;
    // Without display fields the grid is hidden; its rows still follow the list.
    Grid()->setVisible(!Options.DisplayFields.empty());
    TRowOrderScope Order(Users);
    if (const TFieldEntry *SortField = Options.SortField()) {
        try {
            Users.SortByField(SortField->Offset, FieldCompareFor(*SortField),
                              Options.SortDirection == 1);
        } catch (...) {
            // The sort failed before any row changed. No row can reach a released user, but
            // the old rows may stay only while they still show the users of the list.
            if (!RowsShowTheList()) {
                Order.Unsort();
                ShowRows(OldRow, false);
            }
            throw;
        }
    }
    ShowRows(OldRow);
}

void TMainForm::ShowRows(int OldRow, bool Sorted)
{
    const auto &Fields = Options.DisplayFields;
    const int Columns = static_cast<int>(Fields.size());
    const int Count = Users.Count();
    const int OldColumn = std::clamp(Grid()->currentIndex().column(), 0, std::max(Columns - 1, 0));

    TUserGridModel::TContent Content(Users, Options.ExchangeEmptyWithNone);
    Content.Reserve(std::max(Count, 1));
    for (const TDisplayField &Field : Fields)
        Content.AddColumn(Field.Text, Field.Entry);
    // The filter's texts come with the rows while it is in use, else when it is first needed.
    const bool Filtering = !FilterNeedle_.empty();
    FilterIndex_.Clear();
    FilterIndexBuilt_ = Filtering;
    ShownNeedle_.clear();
    if (Filtering)
        FilterIndex_.Reserve(std::max(Count, 1));
    if (Count == 0) {
        Content.AddRow({}); // the empty row: no user, no texts
        if (Filtering)
            FilterIndex_.AddRow(nullptr);
    }
    for (std::int16_t Index : Users.RowOrder) {
        Content.AddRow(Users.HandleOf(Index));
        if (Filtering)
            FilterIndex_.AddRow(Users.Get(Index));
    }
    Model_->SetContent(std::move(Content), FilteredRows());

    TGridHeader *Header = Grid()->Header();
    for (int I = 0; I < Columns; ++I)
        if (Fields[static_cast<std::size_t>(I)].Entry)
            Header->resizeSection(
                I, std::max<int>(Fields[static_cast<std::size_t>(I)].Entry->Width, 0));
    ShowSortIndicator(Sorted);
    // The current row number stays, limited to the new rows, and no click is reported.
    SetCurrentRowQuietly(std::min(OldRow, Model_->rowCount()), OldColumn);
    if (Columns > 0) {
        Grid()->SettleLayout();
        FitColumns();
    }
    UpdateFilterCount();
}

// The indicator is hidden when Sorted is false, when no sort field is set, or when that field is
// not among the displayed columns.
void TMainForm::ShowSortIndicator(bool Sorted) const
{
    const TFieldEntry *SortField = Sorted ? Options.SortField() : nullptr;
    const auto &Fields = Options.DisplayFields;
    const auto Column = std::find_if(Fields.begin(), Fields.end(), [&](const TDisplayField &Field) {
        return SortField && Field.Entry == SortField;
    });
    TGridHeader *Header = Grid()->Header();
    Header->setSortIndicatorShown(Column != Fields.end());
    if (Column != Fields.end())
        Header->setSortIndicator(static_cast<int>(Column - Fields.begin()),
                                 Options.SortDirection == 1 ? Qt::AscendingOrder
                                                            : Qt::DescendingOrder);
}

void TMainForm::StringGrid1HeaderClick(int Column)
{
    const auto &Fields = Options.DisplayFields;
    if (Column < 0 || Column >= static_cast<int>(Fields.size()))
        return;
    const TFieldEntry *Entry = Fields[static_cast<std::size_t>(Column)].Entry;
    const int Field = Entry ? Options.Catalogue().IndexOfEntry(Entry) : -1;
    if (Field < 0)
        return;
    // The selected user, found again in the new order by its handle: a look at the rows alone,
    // where a search by name would read every user's record.
    const TUserHandle Kept = SelectedUser() ? Model_->Handle(CurrentRow_ - 1) : TUserHandle {};
    // The same two options the Options dialog sets, descending stored as it stores it.
    const auto SortingBy = static_cast<std::int16_t>(Field + 1);
    Options.SortDirection = static_cast<std::int16_t>(
        Options.SortingBy == SortingBy && Options.SortDirection == 1 ? -1 : 1);
    Options.SortingBy = SortingBy;
    try {
        FillGrid();
    } catch (...) {
        // The old rows stay; the indicator goes on showing their order.
        ShowSortIndicator(false);
        throw;
    }
    const std::vector<TUserHandle> &Rows = Model_->FillHandles();
    const auto At = std::find(Rows.begin(), Rows.end(), Kept);
    const int Row
        = Kept && At != Rows.end() ? Model_->RowOfFillRow(static_cast<int>(At - Rows.begin())) : -1;
    if (Row >= 0) {
        SelectRow(Row + 1);
        UpdateCaption();
    }
}

// The order is not compared, only whether the rows stand for the users in the list. With 11 users
// and 10 rows the count fails; an empty list is matched by the single row without a user.
bool TMainForm::RowsShowTheList() const
{
    const std::vector<TUserHandle> &Rows = Model_->FillHandles();
    if (Users.Count() == 0)
        return Rows.size() == 1 && !Rows.front();
    return static_cast<int>(Rows.size()) == Users.Count()
        && std::all_of(Rows.begin(), Rows.end(),
                       [&](TUserHandle User) { return Users.IndexOf(User) >= 0; });
}

// Stores the header's widths in the field entries, from which ShowRows sets them at the next fill,
// then fits the last column to the space left.
void TMainForm::FitColumns()
{
    auto &Fields = Options.DisplayFields;
    // The options may already name more or fewer fields than the model has columns, so only the
    // common ones are touched.
    const int Columns = std::min(static_cast<int>(Fields.size()), Model_->columnCount());
    if (Fields.empty() || Columns == 0)
        return;
    TUserGrid *StringGrid1 = Grid();
    TGridHeader *Header = StringGrid1->Header();
    int Total = 0;
    for (int I = 0; I < Columns; ++I) {
        const int Width = Header->sectionSize(I);
        if (TFieldEntry *Entry = Fields[static_cast<std::size_t>(I)].Entry)
            Entry->Width = static_cast<std::int16_t>(Width);
        Total += Width;
    }
    const int C = StringGrid1->viewport()->width();
    const int W = StringGrid1->width();
    const int S
        = StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StringGrid1);
    const int Q = 2 * S / 5;
    const int Last = Columns - 1;
    const int L = Header->sectionSize(Last);
    const int T = C - Q + 2;
    // With C 485, W 500 and S 15, Q is 6 and T is 481. Columns of 400 in all, the last 100, give a
    // last column of 181. If the others alone take 600, nothing is resized and the columns stay
    // wider than the view.
    if (Total < W - S || Total - L < T)
        // A last column that would come out narrower than a sliver keeps a sliver.
        Header->resizeSection(Last, std::max(T - (Total - L), Header->minimumSectionSize()));
    if (TFieldEntry *Entry = Fields[static_cast<std::size_t>(Last)].Entry)
        Entry->Width = static_cast<std::int16_t>(Header->sectionSize(Last));
}

void TMainForm::ApplyGridOptions()
{
    TUserGrid *StringGrid1 = Grid();
    StringGrid1->setFont(GridFont(Options.Font));
    // Starting from the application's palette drops a colour set earlier when the options no
    // longer name one.
    QPalette Colours = QApplication::palette(StringGrid1);
    if (Options.Font.Color) {
        const QColor Colour = QColor::fromRgb(static_cast<QRgb>(*Options.Font.Color));
        Colours.setColor(QPalette::Text, Colour);
        Colours.setColor(QPalette::ButtonText, Colour);
    }
    StringGrid1->setPalette(Colours);
    // QFontInfo gives the pixel size really used; the font's own pixelSize is -1 when its size was
    // set in points. At 13 pixels a row becomes 19 high.
    const int Height = std::abs(StringGrid1->fontInfo().pixelSize());
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(std::max(Height * 3 / 2, 1));
    StringGrid1->SetSeparators(Options.ShowVerticalSeparator, Options.ShowHorizontalSeparator);
}

void TMainForm::SetCurrentRowQuietly(int Row, int Column)
{
    // The number is stored even if the model has no such cell, as when the filter matches nobody;
    // it is then 1 and the selection is left as it was.
    CurrentRow_ = std::max(Row, 1);
    const QModelIndex Index = Model_->index(CurrentRow_ - 1, Column);
    if (!Index.isValid())
        return;
    // The selection model signals during the call, so the flag has to be up around it.
    QuietRowChange_ = true;
    Grid()->selectionModel()->setCurrentIndex(
        Index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QuietRowChange_ = false;
}

// The row change itself is quiet, so the click is reported here, and only if the row number
// differs.
void TMainForm::SelectRow(int Row)
{
    const bool Changed = Row != CurrentRow_;
    SetCurrentRowQuietly(Row, std::max(Grid()->currentIndex().column(), 0));
    if (Changed)
        ListBox1Click();
}

int TMainForm::RowCount() const
{
    return Model_->rowCount();
}

TUserRecord *TMainForm::UserOfRow(int Row) const
{
    // The row holds a handle and not a pointer, so a user who has left the list is looked up
    // afresh and gives null.
    return Row < 1 ? nullptr : Users.Find(Model_->Handle(Row - 1));
}

TUserRecord *TMainForm::SelectedUser() const
{
    return Users.Count() == 0 ? nullptr : UserOfRow(CurrentRow_);
}

// Searches the shown rows from Start, counted from 1, to the end without wrapping round. Substring
// ignores letter case, so "ann" finds "Joanna"; otherwise the whole name must be equal, case
// included.
bool TMainForm::FindUserRow(const std::string &Text, int Start, bool Substring)
{
    const int Count = ShownUsers();
    if (Start > Count)
        return false;
    // An empty text is part of any name and would stop at the first user.
    if (Substring && Text.empty())
        return false;
    const std::string Wanted = Substring ? AnsiUpperCase(Text) : Text;
    for (int Row = std::max(Start, 1); Row <= Count; ++Row) {
        const TUserRecord *User = UserOfRow(Row);
        if (!User)
            continue;
        const std::string_view Name = User->Name.View();
        const bool Match
            = Substring ? AnsiUpperCase(Name).find(Wanted) != std::string::npos : Name == Wanted;
        if (Match) {
            SelectRow(Row);
            // Needed even after SelectRow, which does not touch the caption when the found row is
            // already current.
            UpdateCaption();
            return true;
        }
    }
    return false;
}

void TMainForm::ListBox1Click()
{
    // A row chosen here is the one to keep when the filter changes next.
    FilterChoseRow_ = false;
    UpdateCaption();
}

void TMainForm::StringGrid1MouseUp()
{
    FitColumns();
}
