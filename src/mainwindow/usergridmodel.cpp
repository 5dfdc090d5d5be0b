// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/usergridmodel.h"

#include <algorithm>

#include "gui/ansiqt.h"

void TUserGridModel::TContent::Reserve(int Rows, std::size_t TextBytes)
{
    Handles_.reserve(static_cast<std::size_t>(Rows));
    Ends_.reserve(static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Columns_));
    Text_.reserve(TextBytes);
}

TUserGridModel::TUserGridModel(QObject *Parent)
    : QAbstractTableModel(Parent)
{ }

void TUserGridModel::SetContent(TContent Content, std::optional<std::vector<int>> Shown)
{
    beginResetModel();
    Content_ = std::move(Content);
    Shown_ = std::move(Shown);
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
    const auto At = std::lower_bound(Shown_->begin(), Shown_->end(), FillRow);
    return At != Shown_->end() && *At == FillRow ? static_cast<int>(At - Shown_->begin()) : -1;
}

std::string_view TUserGridModel::Cell(int Row, int Column) const
{
    const int Fill = FillRow(Row);
    if (Fill < 0 || Column < 0 || Column >= Content_.Columns_)
        return {};
    const std::size_t Index = static_cast<std::size_t>(Fill) * Content_.Columns_ + Column;
    // The empty row of an empty base has no cells at all.
    if (Index >= Content_.Ends_.size())
        return {};
    const std::uint32_t Begin = Index == 0 ? 0 : Content_.Ends_[Index - 1];
    return std::string_view(Content_.Text_).substr(Begin, Content_.Ends_[Index] - Begin);
}

std::string_view TUserGridModel::Header(int Column) const
{
    if (Column < 0 || Column >= static_cast<int>(Content_.Headers_.size()))
        return {};
    return Content_.Headers_[static_cast<std::size_t>(Column)];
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
    return Parent.isValid() ? 0 : Content_.Columns_;
}

QVariant TUserGridModel::Alignment(int Column) const
{
    const bool Right = Column >= 0 && Column < static_cast<int>(Content_.RightAligned_.size())
        && Content_.RightAligned_[static_cast<std::size_t>(Column)];
    // As an int, which every view and delegate of Qt 6 reads.
    return static_cast<int>(Right ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
}

QVariant TUserGridModel::data(const QModelIndex &Index, int Role) const
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid))
        return {};
    if (Role == Qt::TextAlignmentRole)
        return Alignment(Index.column());
    if (Role != Qt::DisplayRole)
        return {};
    return AnsiToQString(Cell(Index.row(), Index.column()));
}

QVariant TUserGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= Content_.Columns_)
        return {};
    if (Role == Qt::TextAlignmentRole)
        return Alignment(Section);
    if (Role != Qt::DisplayRole)
        return {};
    return AnsiToQString(Header(Section));
}

Qt::ItemFlags TUserGridModel::flags(const QModelIndex &Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
