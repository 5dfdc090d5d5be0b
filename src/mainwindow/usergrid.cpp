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
    setSelectionMode(QAbstractItemView::SingleSelection);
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
    QTableView::keyPressEvent(Event);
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
    // The current row is always the one selected row: no Ctrl+click takes the selection away.
    if (!Index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(Index, Event) == QItemSelectionModel::NoUpdate
        ? QItemSelectionModel::NoUpdate
        : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}
