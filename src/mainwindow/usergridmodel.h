// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "userbase/users.h"

// The rows of the user grid: a header text per column, then one row per user with its cell
// texts and the handle of the user it shows. A row names its user only by handle, so a row
// left over from an earlier fill can never reach a released record: the list simply no
// longer finds it. Texts stay ANSI bytes and become Unicode in data() only, so the view asks
// for no more than it draws.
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
        explicit TContent(int Columns = 0)
            : Columns_(Columns)
        { }

        void Reserve(int Rows, std::size_t TextBytes);
        // Numbers read better right-aligned; the header follows its column.
        void AddHeader(std::string_view Text, bool RightAligned = false)
        {
            Headers_.emplace_back(Text);
            RightAligned_.push_back(RightAligned);
        }
        // Starts a row; an empty handle only for the empty row of an empty base.
        void AddRow(TUserHandle User) { Handles_.push_back(User); }
        // The cells of the last row, left to right.
        void AddCell(std::string_view Text)
        {
            Text_.append(Text);
            Ends_.push_back(static_cast<std::uint32_t>(Text_.size()));
        }

        int Columns() const { return Columns_; }
        int Rows() const { return static_cast<int>(Handles_.size()); }

    private:
        friend class TUserGridModel;
        int Columns_;
        std::vector<std::string> Headers_;
        std::vector<bool> RightAligned_;
        std::vector<TUserHandle> Handles_;
        std::string Text_;
        std::vector<std::uint32_t> Ends_; // the end of every cell in Text_, row by row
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
    std::string_view Cell(int Row, int Column) const;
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

    TContent Content_;
    std::optional<std::vector<int>> Shown_;
};
