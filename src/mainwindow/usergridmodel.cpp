// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/usergridmodel.h"

#include "widgets/ansiqt.h"

void TUserGridModel::TContent::Reserve(int Rows, std::size_t TextBytes)
{
    Records_.reserve(static_cast<std::size_t>(Rows));
    Ends_.reserve(static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Columns_));
    Text_.reserve(TextBytes);
}

TUserGridModel::TUserGridModel(QObject *Parent)
    : QAbstractTableModel(Parent)
{ }

void TUserGridModel::SetContent(TContent Content)
{
    beginResetModel();
    Content_ = std::move(Content);
    endResetModel();
}

TUserRecord *TUserGridModel::Record(int Row) const
{
    if (Row < 0 || Row >= Content_.Rows())
        return nullptr;
    return Content_.Records_[static_cast<std::size_t>(Row)];
}

std::string_view TUserGridModel::Cell(int Row, int Column) const
{
    if (Row < 0 || Row >= Content_.Rows() || Column < 0 || Column >= Content_.Columns_)
        return {};
    const std::size_t Index = static_cast<std::size_t>(Row) * Content_.Columns_ + Column;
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
    return Parent.isValid() ? 0 : Content_.Rows();
}

int TUserGridModel::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : Content_.Columns_;
}

QVariant TUserGridModel::data(const QModelIndex &Index, int Role) const
{
    if (Role != Qt::DisplayRole || !checkIndex(Index, CheckIndexOption::IndexIsValid))
        return {};
    return AnsiToQString(Cell(Index.row(), Index.column()));
}

QVariant TUserGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Role != Qt::DisplayRole || Orientation != Qt::Horizontal || Section < 0
        || Section >= Content_.Columns_)
        return {};
    return AnsiToQString(Header(Section));
}

Qt::ItemFlags TUserGridModel::flags(const QModelIndex &Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
