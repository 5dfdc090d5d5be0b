// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/usergridmodel.h"

#include <algorithm>

#include "fields/valuetext.h"
#include "gui/ansiqt.h"
#include "gui/fieldnames.h"

// Answers a view in two steps: a model row becomes a position in the fill through Shown_, and that
// position gives the handle whose record supplies the text. data() goes through FillRow,
// CachedText and FillCell, while Cell() takes the same road without the cache. Everything behind
// FillRow counts in fill positions, so a change of filter replaces Shown_ alone, whereas a new
// fill must also empty the cache.
TUserGridModel::TUserGridModel(QObject *Parent)
    : QAbstractTableModel(Parent)
{ }

void TUserGridModel::SetContent(TContent Content, std::optional<std::vector<int>> Shown)
{
    beginResetModel();
    Content_ = std::move(Content);
    Shown_ = std::move(Shown);
    // A slot is recognised by fill position and column alone, so texts of the previous fill would
    // pass for the new one's. -1 matches no position that data() lets through.
    for (TCached &Slot : Cache_)
        Slot.Fill = -1;
    endResetModel();
}

void TUserGridModel::SetShown(std::optional<std::vector<int>> Shown)
{
    beginResetModel();
    Shown_ = std::move(Shown);
    endResetModel();
}

int TUserGridModel::FillRow(int Row) const
{
    if (Row < 0)
        return -1;
    if (!Shown_)
        return Row < Content_.Rows() ? Row : -1;
    // With Shown_ {2, 5, 9}, model row 1 is fill row 5 and model row 3 gives -1. So does row 0 of
    // an empty Shown_, the one row that rowCount still reports.
    return Row < static_cast<int>(Shown_->size()) ? (*Shown_)[static_cast<std::size_t>(Row)] : -1;
}

TUserHandle TUserGridModel::FillHandle(int FillRow) const
{
    if (FillRow < 0 || FillRow >= Content_.Rows())
        return {};
    return Content_.Handles_[static_cast<std::size_t>(FillRow)];
}

int TUserGridModel::RowOfFillRow(int FillRow) const
{
    if (FillRow < 0 || FillRow >= Content_.Rows())
        return -1;
    if (!Shown_)
        return FillRow;
    // The binary search relies on Shown_ rising: in {2, 5, 9}, 5 is found at row 1, while 6 stops
    // at the 9 and gives -1.
    const auto At = std::lower_bound(Shown_->begin(), Shown_->end(), FillRow);
    return At != Shown_->end() && *At == FillRow ? static_cast<int>(At - Shown_->begin()) : -1;
}

std::string TUserGridModel::FillCell(int Fill, int Column) const
{
    if (Fill < 0 || Fill >= Content_.Rows() || Column < 0 || Column >= Content_.Columns())
        return {};
    const auto &Field = Content_.Columns_[static_cast<std::size_t>(Column)].Field;
    const TUserRecord *Record = Content_.Users_
        ? Content_.Users_->Find(Content_.Handles_[static_cast<std::size_t>(Fill)])
        : nullptr;
    // The empty row of an empty base, and a row whose user has left, have no texts at all.
    if (!Record)
        return {};
    std::string Text = Field ? FieldValueText(*Record, *Field) : std::string();
    if (Text.empty() && Content_.NoneForEmpty_)
        Text = "(none)";
    return Text;
}

std::string TUserGridModel::Cell(int Row, int Column) const
{
    return FillCell(FillRow(Row), Column);
}

// The reference points into the cache and holds until another cell takes the slot; data() copies
// it into its QVariant at once.
const QString &TUserGridModel::CachedText(int Fill, int Column) const
{
    // Neighbouring cells take neighbouring slots, so a screenful never evicts itself.
    const std::size_t Key
        = static_cast<std::size_t>(Fill) * static_cast<std::size_t>(Content_.Columns())
        + static_cast<std::size_t>(Column);
    // With 6 columns, fill row 170, column 4 has key 1024 and shares slot 0 with row 0, column 0.
    // The position stored in the slot therefore decides whether its text can be used.
    TCached &Slot = Cache_[Key % CacheSlots];
    if (Slot.Fill != Fill || Slot.Column != Column) {
        Slot.Text = AnsiToQString(FillCell(Fill, Column));
        Slot.Fill = Fill;
        Slot.Column = Column;
    }
    return Slot.Text;
}

std::string_view TUserGridModel::Header(int Column) const
{
    if (Column < 0 || Column >= Content_.Columns())
        return {};
    return Content_.Columns_[static_cast<std::size_t>(Column)].Header;
}

int TUserGridModel::rowCount(const QModelIndex &Parent) const
{
    if (Parent.isValid())
        return 0;
    // A filter that matches nobody leaves the empty row, as an empty base does.
    return Shown_ ? std::max<int>(static_cast<int>(Shown_->size()), 1) : Content_.Rows();
}

int TUserGridModel::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : Content_.Columns();
}

QVariant TUserGridModel::Alignment(int Column) const
{
    const bool Right = Column >= 0 && Column < Content_.Columns()
        && Content_.Columns_[static_cast<std::size_t>(Column)].RightAligned;
    // As an int, which every view and delegate of Qt 6 reads.
    return static_cast<int>(Right ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
}

QVariant TUserGridModel::data(const QModelIndex &Index, int Role) const
{
    // Turns away indexes of another model or beyond the current rows and columns, so the column
    // needs no further check.
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid))
        return {};
    if (Role == Qt::TextAlignmentRole)
        return Alignment(Index.column());
    if (Role != Qt::DisplayRole)
        return {};
    const int Fill = FillRow(Index.row());
    // A valid index gets here when the filter matches nobody: the one empty row has no fill
    // position.
    if (Fill < 0)
        return QString();
    return CachedText(Fill, Index.column());
}

QVariant TUserGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= Content_.Columns())
        return {};
    if (Role == Qt::TextAlignmentRole)
        return Alignment(Section);
    if (Role != Qt::DisplayRole)
        return {};
    return FieldDisplayName(AnsiToQString(Header(Section)));
}

Qt::ItemFlags TUserGridModel::flags(const QModelIndex &Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
