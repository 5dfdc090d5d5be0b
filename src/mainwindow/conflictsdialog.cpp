// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/conflictsdialog.h"

#include "ui_conflictsdialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>

#include "fields/recordfields.h"
#include "gui/ansiqt.h"
#include "gui/guard.h"

namespace {

// What a line shows of one side: the field's cell text, or for a whole user whether that
// side has it.
QString SideText(const TMergeConflict &Conflict, const std::string &Bytes)
{
    if (Conflict.Kind == TConflictKind::Field)
        return AnsiToQString(FieldValueString(Bytes, RecordFields[Conflict.Field]));
    // Answered before the emptiness test below, so the three value cells stay blank rather than
    // reading "(none)".
    if (Conflict.Kind == TConflictKind::TooMany)
        return {};
    // With Base empty and the other two filled, the line reads "(none)", "(the user)", "(the
    // user)".
    return Bytes.empty() ? TConflictsDialog::tr("(none)") : TConflictsDialog::tr("(the user)");
}

QString WhatText(const TMergeConflict &Conflict)
{
    switch (Conflict.Kind) {
    case TConflictKind::Field:
        return AnsiToQString(FieldTitle(RecordFields[Conflict.Field]));
    case TConflictKind::AddedBoth:
        return TConflictsDialog::tr("added on both sides");
    case TConflictKind::RemovedHere:
        return TConflictsDialog::tr("removed here, changed in the file");
    case TConflictKind::RemovedThere:
        return TConflictsDialog::tr("removed in the file, changed here");
    case TConflictKind::SameName:
        return TConflictsDialog::tr("one name for two users");
    case TConflictKind::TooMany:
        return TConflictsDialog::tr("too many users");
    }
    // Reached only by a Kind outside those listed.
    return {};
}

} // namespace

// Merge is kept by reference and must outlive the dialog. Its Conflicts must keep their number and
// order meanwhile, since row N stands for Conflicts[N] when OK writes back.
TConflictsDialog::TConflictsDialog(TMergeResult &Merge, QWidget *Parent)
    : QDialog(Parent)
    , Ui_(std::make_unique<Ui::TConflictsDialog>())
    , Merge_(Merge)
{
    Ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QTableWidget &Table = *Ui_->Conflicts;
    Table.setRowCount(static_cast<int>(Merge.Conflicts.size()));
    for (int Row = 0; Row < Table.rowCount(); ++Row) {
        const TMergeConflict &Conflict = Merge.Conflicts[static_cast<std::size_t>(Row)];
        const QString Cells[]
            = {AnsiToQString(Conflict.Name), WhatText(Conflict), SideText(Conflict, Conflict.Base),
               SideText(Conflict, Conflict.Mine), SideText(Conflict, Conflict.Theirs)};
        for (int Column = 0; Column < 5; ++Column)
            Table.setItem(Row, Column, new QTableWidgetItem(Cells[Column]));
        auto *Keep = new QComboBox(&Table);
        Keep->addItems({tr("Mine"), tr("Theirs")});
        // Index 0 is mine and 1 theirs, as addItems orders them; ChooseAll and OkButtonClick rely
        // on the same numbers.
        Keep->setCurrentIndex(Conflict.Choice == TMergeSide::Theirs ? 1 : 0);
        Table.setCellWidget(Row, 5, Keep);
    }
    // The three values share the width; the user, the field and the choice take what they need.
    QHeaderView &Header = *Table.horizontalHeader();
    // Otherwise the last column, the choice, would be stretched whatever resize mode it gets
    // below.
    Header.setStretchLastSection(false);
    for (const int Column : {0, 1, 5})
        Header.setSectionResizeMode(Column, QHeaderView::ResizeToContents);
    for (const int Column : {2, 3, 4})
        Header.setSectionResizeMode(Column, QHeaderView::Stretch);
    connect(Ui_->AllMineButton, &QPushButton::clicked, this,
            Command([this] { ChooseAll(TMergeSide::Mine); }));
    connect(Ui_->AllTheirsButton, &QPushButton::clicked, this,
            Command([this] { ChooseAll(TMergeSide::Theirs); }));
    connect(Ui_->OkButton, &QPushButton::clicked, this, Command([this] { OkButtonClick(); }));
    connect(Ui_->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TConflictsDialog::~TConflictsDialog() = default;

// Null when the row is out of range or its cell holds no combo box. The loops below stay within
// rowCount, and the constructor gave each of those rows a box.
QComboBox *TConflictsDialog::Choice(int Row) const
{
    return qobject_cast<QComboBox *>(Ui_->Conflicts->cellWidget(Row, 5));
}

// Moves the boxes only: single lines can still be changed afterwards, and the merge learns of it
// at OK.
void TConflictsDialog::ChooseAll(TMergeSide Side)
{
    for (int Row = 0; Row < Ui_->Conflicts->rowCount(); ++Row)
        Choice(Row)->setCurrentIndex(Side == TMergeSide::Theirs ? 1 : 0);
}

void TConflictsDialog::OkButtonClick()
{
    // A box in row 2 at index 1 gives Choose(2, Theirs). All choices are written before accept()
    // closes the dialog, so the caller finds them in the merge.
    for (int Row = 0; Row < Ui_->Conflicts->rowCount(); ++Row)
        Merge_.Choose(static_cast<std::size_t>(Row),
                      Choice(Row)->currentIndex() == 1 ? TMergeSide::Theirs : TMergeSide::Mine);
    accept();
}
