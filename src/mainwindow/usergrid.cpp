// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/usergrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

void TGridLineDelegate::paint(QPainter *Painter, const QStyleOptionViewItem &Option,
                              const QModelIndex &Index) const
{
    QStyleOptionViewItem Cell(Option);
    // The whole row is the selection; a focus frame around one cell would only confuse.
    Cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(Painter, Cell, Index);
    if (!VerticalLines && !HorizontalLines)
        return;
    const QWidget *View = Option.widget;
    const QStyle *Style = View ? View->style() : nullptr;
    const QColor Line = Style ? QColor::fromRgba(static_cast<QRgb>(
                            Style->styleHint(QStyle::SH_Table_GridLineColor, &Option, View)))
                              : QColor(Qt::lightGray);
    Painter->save();
    Painter->setPen(Line);
    const QRect &R = Option.rect;
    if (VerticalLines)
        Painter->drawLine(R.topRight(), R.bottomRight());
    if (HorizontalLines)
        Painter->drawLine(R.bottomLeft(), R.bottomRight());
    Painter->restore();
}

TGridHeader::TGridHeader(QWidget *Parent)
    : QHeaderView(Qt::Horizontal, Parent)
{ }

void TGridHeader::mouseReleaseEvent(QMouseEvent *Event)
{
    QHeaderView::mouseReleaseEvent(Event);
    emit MouseUp();
}

TUserGrid::TUserGrid(QWidget *Parent)
    : QTableView(Parent)
    , Header_(new TGridHeader(this))
    , Lines_(new TGridLineDelegate(this))
{
    setHorizontalHeader(Header_);
    Header_->setSectionResizeMode(QHeaderView::Interactive);
    Header_->setStretchLastSection(false);
    // A click on a header sorts by its column; the indicator shows the options' sort field.
    Header_->setSectionsClickable(true);
    Header_->setSortIndicatorShown(false);
    Header_->setHighlightSections(false);
    Header_->setMinimumSectionSize(4);
    Header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    // Rows are never measured one by one: a screenful costs the same for any number of users.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(Lines_);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFrameShape(QFrame::NoFrame);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Header_, &TGridHeader::MouseUp, this, &TUserGrid::MouseUp);
}

void TUserGrid::SetSeparators(bool Vertical, bool Horizontal)
{
    Lines_->VerticalLines = Vertical;
    Lines_->HorizontalLines = Horizontal;
    viewport()->update();
}

void TUserGrid::SettleLayout()
{
    executeDelayedItemsLayout();
    updateGeometries();
}

void TUserGrid::keyPressEvent(QKeyEvent *Event)
{
    // Copying is the window's command, on whole users. The view's own copy of a cell's text
    // would replace a user on the clipboard whenever that command is disabled.
    if (Event->matches(QKeySequence::Copy)) {
        Event->ignore();
        return;
    }
    const Qt::KeyboardModifiers Shift
        = Event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (Event->text() == QStringLiteral("/") && Shift == Qt::NoModifier) {
        Event->accept();
        emit FilterKey();
        return;
    }
    // Shift with a moving key extends the selection from the anchor. Qt's own anchor would be
    // the row of the last click or key, not the one the program selected since.
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    if (Modifiers == Qt::ShiftModifier) {
        static constexpr std::pair<int, CursorAction> Moves[] = {
            {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},
            {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
            {Qt::Key_Home, MoveHome},     {Qt::Key_End, MoveEnd},
        };
        for (const auto &[Key, Move] : Moves) {
            if (Event->key() != Key)
                continue;
            Event->accept();
            const QModelIndex To = moveCursor(Move, Event->modifiers());
            if (To.isValid())
                ExtendTo(To);
            return;
        }
    }
    QTableView::keyPressEvent(Event);
}

void TUserGrid::mousePressEvent(QMouseEvent *Event)
{
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    const QModelIndex At = indexAt(Event->position().toPoint());
    if (Event->button() == Qt::LeftButton && Modifiers == Qt::ShiftModifier && At.isValid()) {
        Event->accept();
        setFocus(Qt::MouseFocusReason);
        ExtendTo(At);
        return;
    }
    QTableView::mousePressEvent(Event);
}

void TUserGrid::ExtendTo(const QModelIndex &Row)
{
    const int From = Anchor_.isValid() ? Anchor_.row() : std::max(currentIndex().row(), 0);
    const int Top = std::min(From, Row.row());
    const int Bottom = std::max(From, Row.row());
    const int LastColumn = std::max(model()->columnCount() - 1, 0);
    const QItemSelection Rows(model()->index(Top, 0), model()->index(Bottom, LastColumn));
    Extending_ = true;
    selectionModel()->setCurrentIndex(
        model()->index(Row.row(), std::max(currentIndex().column(), 0)),
        QItemSelectionModel::NoUpdate);
    selectionModel()->select(Rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Extending_ = false;
    scrollTo(Row);
}

void TUserGrid::currentChanged(const QModelIndex &Current, const QModelIndex &Previous)
{
    QTableView::currentChanged(Current, Previous);
    if (!Extending_)
        Anchor_ = Current;
}

void TUserGrid::selectionChanged(const QItemSelection &Selected, const QItemSelection &Deselected)
{
    QTableView::selectionChanged(Selected, Deselected);
    // A Ctrl+click that leaves one row of several selected makes that row the current one, so
    // that a command on the selection and a command on the current row mean the same user.
    if (!Extending_ && !Deselected.isEmpty() && SelectedRowCount() == 1) {
        const std::vector<int> Rows = SelectedRows();
        if (Rows.front() != currentIndex().row())
            selectionModel()->setCurrentIndex(
                model()->index(Rows.front(), std::max(currentIndex().column(), 0)),
                QItemSelectionModel::NoUpdate);
    }
}

std::vector<int> TUserGrid::SelectedRows() const
{
    std::vector<int> Rows;
    if (!selectionModel() || !model())
        return Rows;
    // From the ranges, not row by row: a selection of all rows is one range.
    std::vector<bool> Marked(static_cast<std::size_t>(model()->rowCount()), false);
    for (const QItemSelectionRange &Range : selectionModel()->selection())
        for (int Row = std::max(Range.top(), 0);
             Row <= Range.bottom() && Row < static_cast<int>(Marked.size()); ++Row)
            Marked[static_cast<std::size_t>(Row)] = true;
    for (std::size_t Row = 0; Row < Marked.size(); ++Row)
        if (Marked[Row])
            Rows.push_back(static_cast<int>(Row));
    return Rows;
}

int TUserGrid::SelectedRowCount() const
{
    return static_cast<int>(SelectedRows().size());
}

void TUserGrid::mouseReleaseEvent(QMouseEvent *Event)
{
    QTableView::mouseReleaseEvent(Event);
    emit MouseUp();
}

void TUserGrid::mouseDoubleClickEvent(QMouseEvent *Event)
{
    QTableView::mouseDoubleClickEvent(Event);
    if (Event->button() == Qt::LeftButton)
        emit DoubleClicked();
}

bool TUserGrid::viewportEvent(QEvent *Event)
{
    const bool Result = QTableView::viewportEvent(Event);
    if (Event->type() == QEvent::Resize)
        emit ViewportResized();
    return Result;
}

QItemSelectionModel::SelectionFlags TUserGrid::selectionCommand(const QModelIndex &Index,
                                                                const QEvent *Event) const
{
    if (!Index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags Own = QTableView::selectionCommand(Index, Event);
    if (Own == QItemSelectionModel::NoUpdate)
        return Own;
    // Ctrl+click adds a row or takes it away, except the one selected row: no click leaves
    // the grid without a selection.
    if (Event && Event->type() == QEvent::MouseButtonPress
        && Own.testFlag(QItemSelectionModel::Toggle)) {
        if (selectionModel()->isRowSelected(Index.row(), QModelIndex()) && SelectedRowCount() == 1)
            return QItemSelectionModel::NoUpdate;
        return Own;
    }
    // A mouse that moves a little during a Ctrl+click keeps the rows it has picked.
    if (Event && Event->type() == QEvent::MouseMove
        && (static_cast<const QMouseEvent *>(Event)->modifiers()
            & (Qt::ControlModifier | Qt::ShiftModifier)))
        return QItemSelectionModel::NoUpdate;
    // Every other key and click selects the rows it moves over.
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}
