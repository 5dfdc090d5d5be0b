// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/changesdialog.h"

#include "ui_changesdialog.h"

#include <QHeaderView>

#include "fields/recordfields.h"
#include "gui/ansiqt.h"

// Fills a five-column table with one row for each added or removed user and one for each changed
// field. The constructor builds the form first, since that creates the table, then hands both
// lists to AddRows, which appends, so the order of the two calls is the order of the rows. The
// table keeps only texts, so the lists need not outlive the constructor.
TChangesDialog::TChangesDialog(const std::vector<TUserChange> &Mine,
                               const std::vector<TUserChange> &Theirs, QWidget *Parent)
    : QDialog(Parent)
    , Ui_(std::make_unique<Ui::TChangesDialog>())
{
    Ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    AddRows(tr("here"), Mine);
    AddRows(tr("other program"), Theirs);
    QHeaderView &Header = *Ui_->Changes->horizontalHeader();
    for (const int Column : {0, 1, 2})
        Header.setSectionResizeMode(Column, QHeaderView::ResizeToContents);
    for (const int Column : {3, 4})
        Header.setSectionResizeMode(Column, QHeaderView::Stretch);
    connect(Ui_->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defined here, where the generated form class is complete: the unique_ptr needs that to delete
// it.
TChangesDialog::~TChangesDialog() = default;

void TChangesDialog::AddRows(const QString &By, const std::vector<TUserChange> &Changes)
{
    QTableWidget &Table = *Ui_->Changes;
    const auto Add = [&](const TUserChange &Change, const QString &Field, const QString &Old,
                         const QString &New) {
        // The count before the insert is the new last row: with 3 rows there, Row is 3.
        const int Row = Table.rowCount();
        Table.insertRow(Row);
        const QString Cells[] = {By, AnsiToQString(Change.Name), Field, Old, New};
        for (int Column = 0; Column < 5; ++Column)
            Table.setItem(Row, Column, new QTableWidgetItem(Cells[Column]));
    };
    for (const TUserChange &Change : Changes) {
        switch (Change.Kind) {
        case TUserChangeKind::Added:
            Add(Change, tr("(added)"), QString(), QString());
            break;
        case TUserChangeKind::Removed:
            Add(Change, tr("(removed)"), QString(), QString());
            break;
        case TUserChangeKind::Changed:
            // A user with two changed fields takes two rows, both with the name; empty Fields give
            // none.
            for (const TFieldChange &Field : Change.Fields) {
                const TRecordField &Entry = RecordFields[Field.Field];
                Add(Change, AnsiToQString(FieldTitle(Entry)),
                    AnsiToQString(FieldValueString(Field.Old, Entry)),
                    AnsiToQString(FieldValueString(Field.New, Entry)));
            }
            break;
        }
    }
}
