// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "userbase/userrecord.h"

// The rows of the user grid: a header text per column, then one row per user with its cell
// texts and the record it shows. Texts stay ANSI bytes and become Unicode in data() only, so
// the view asks for no more than it draws. The records belong to the user list.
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
        void AddHeader(std::string_view Text) { Headers_.emplace_back(Text); }
        // Starts a row; Record is nullptr only for the empty row of an empty base.
        void AddRow(TUserRecord *Record) { Records_.push_back(Record); }
        // The cells of the last row, left to right.
        void AddCell(std::string_view Text)
        {
            Text_.append(Text);
            Ends_.push_back(static_cast<std::uint32_t>(Text_.size()));
        }

        int Columns() const { return Columns_; }
        int Rows() const { return static_cast<int>(Records_.size()); }

    private:
        friend class TUserGridModel;
        int Columns_;
        std::vector<std::string> Headers_;
        std::vector<TUserRecord *> Records_;
        std::string Text_;
        std::vector<std::uint32_t> Ends_; // the end of every cell in Text_, row by row
    };

    explicit TUserGridModel(QObject *Parent = nullptr);

    void SetContent(TContent Content);

    // Row and Column are 0-based model positions; Record is nullptr for the empty row and
    // outside the rows.
    TUserRecord *Record(int Row) const;
    std::string_view Cell(int Row, int Column) const;
    std::string_view Header(int Column) const;
    const std::vector<TUserRecord *> &Records() const { return Content_.Records_; }

    int rowCount(const QModelIndex &Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;

private:
    TContent Content_;
};
