// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fields/catalogue.h"
#include "userbase/users.h"

// The rows of the user grid: a header text per column, then one row per user, named by its
// handle. A cell's text is made from the user's record when the view asks for it, so a fill
// costs the rows alone and a paint the cells it draws. A row names its user only by handle,
// so a row left over from an earlier fill can never reach a released record: the list simply
// no longer finds it, and its cells are empty.
//
// A filter shows some rows of the fill only, in their order; the fill itself stays, so that
// a change of the filter costs no cell text.
class TUserGridModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // One fill's rows, built before the model takes them in one reset.
    class TContent
    {
    public:
        // The cells show the records of Users; an empty text shows as "(none)" with
        // NoneForEmpty.
        TContent(const TUsers &Users, bool NoneForEmpty)
            : Users_(&Users)
            , NoneForEmpty_(NoneForEmpty)
        { }
        TContent() = default;

        void Reserve(int Rows) { Handles_.reserve(static_cast<std::size_t>(Rows)); }
        // A column showing Field (none: an empty column) under Text. Numbers read better
        // right-aligned; the header follows its column. The field is copied, so the column
        // keeps meaning the same bytes of a record whatever becomes of the options.
        void AddColumn(std::string_view Text, const TFieldEntry *Field)
        {
            TColumn Column;
            Column.Header = Text;
            Column.RightAligned = Field && Field->Kind == fkInteger;
            if (Field)
                Column.Field = *Field;
            Columns_.push_back(std::move(Column));
        }
        // Appends a row; an empty handle only for the empty row of an empty base.
        void AddRow(TUserHandle User) { Handles_.push_back(User); }

        int Columns() const { return static_cast<int>(Columns_.size()); }
        int Rows() const { return static_cast<int>(Handles_.size()); }

    private:
        friend class TUserGridModel;
        struct TColumn
        {
            std::string Header;
            bool RightAligned = false;
            std::optional<TFieldEntry> Field;
        };
        const TUsers *Users_ = nullptr;
        bool NoneForEmpty_ = false;
        std::vector<TColumn> Columns_;
        std::vector<TUserHandle> Handles_;
    };

    explicit TUserGridModel(QObject *Parent = nullptr);

    // Shown: the rows of Content to show (positions in it, rising), or all of them. With no
    // row shown the model has one empty row, as an empty base has.
    void SetContent(TContent Content, std::optional<std::vector<int>> Shown = std::nullopt);
    void SetShown(std::optional<std::vector<int>> Shown);
    bool Filtered() const { return Shown_.has_value(); }
    const std::vector<int> *Shown() const { return Shown_ ? &*Shown_ : nullptr; }

    // Row and Column are 0-based model positions; the handle is empty for the empty row and
    // outside the rows.
    TUserHandle Handle(int Row) const { return FillHandle(FillRow(Row)); }
    // The text of a cell, ANSI; empty outside the cells.
    std::string Cell(int Row, int Column) const;
    std::string_view Header(int Column) const;

    // The rows of the fill, shown or not: their number, the user of one, and the model row
    // that shows it (-1: hidden by the filter).
    int FillRows() const { return Content_.Rows(); }
    TUserHandle FillHandle(int FillRow) const;
    int RowOfFillRow(int FillRow) const;
    // The fill's position of a model row, or -1.
    int FillRow(int Row) const;
    const std::vector<TUserHandle> &FillHandles() const { return Content_.Handles_; }

    int rowCount(const QModelIndex &Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;

private:
    QVariant Alignment(int Column) const;
    std::string FillCell(int Fill, int Column) const;
    // The shown text of a cell of the fill, from the cache when it was asked for lately.
    const QString &CachedText(int Fill, int Column) const;

    TContent Content_;
    std::optional<std::vector<int>> Shown_;

    // A few screenfuls of converted texts, each slot holding one cell of the fill; a new
    // fill empties it. A view asks for a cell again at every paint and for every role.
    struct TCached
    {
        int Fill = -1;
        int Column = -1;
        QString Text;
    };
    static constexpr std::size_t CacheSlots = 1024;
    mutable std::array<TCached, CacheSlots> Cache_;
};
