// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <vector>

// Draws the lines between columns and between rows, each on its own switch; QTableView has
// only one switch for both.
class TGridLineDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool VerticalLines = true;
    bool HorizontalLines = false;

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option,
               const QModelIndex &Index) const override;
};

// The column header; tells when a mouse button is released over it, which ends a drag of a
// column border.
class TGridHeader final : public QHeaderView
{
    Q_OBJECT

public:
    explicit TGridHeader(QWidget *Parent = nullptr);

signals:
    void MouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent *Event) override;
};

// The user grid: a read-only table with whole-row selection, a fixed header row and
// interactive column borders, which reports the grid events the main window handles.
// Several rows can be selected (Shift+click, Ctrl+click, Shift with the arrows and the page
// keys); a single selected row is always the current row.
class TUserGrid final : public QTableView
{
    Q_OBJECT

public:
    explicit TUserGrid(QWidget *Parent = nullptr);

    TGridHeader *Header() const { return Header_; }
    void SetSeparators(bool Vertical, bool Horizontal);
    bool VerticalSeparator() const { return Lines_->VerticalLines; }
    bool HorizontalSeparator() const { return Lines_->HorizontalLines; }
    // Lays out the rows now instead of at the next paint, so that the scroll bars and the
    // viewport width are those of the current rows.
    void SettleLayout();
    // The model rows selected, rising, each once.
    std::vector<int> SelectedRows() const;
    int SelectedRowCount() const;

signals:
    void MouseUp(); // over the cells or the header
    void DoubleClicked(); // anywhere over the cells
    void ViewportResized();
    void FilterKey(); // "/" typed in the grid: the filter takes the focus

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    bool viewportEvent(QEvent *Event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &Index,
                                                         const QEvent *Event) const override;

    void currentChanged(const QModelIndex &Current, const QModelIndex &Previous) override;
    void selectionChanged(const QItemSelection &Selected,
                          const QItemSelection &Deselected) override;

private:
    // Selects the rows from the anchor to Row and makes Row current; the anchor stays.
    void ExtendTo(const QModelIndex &Row);

    TGridHeader *Header_;
    TGridLineDelegate *Lines_;
    // Where Shift extends the selection from: the row last made current other than by Shift.
    QPersistentModelIndex Anchor_;
    bool Extending_ = false;
};
