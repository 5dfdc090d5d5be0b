// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/setfielddialog.h"

#include "ui_setfielddialog.h"

#include <QPushButton>

#include "fields/setfield.h"
#include "gui/ansiqt.h"

namespace {

// The record's fields that Set Field can change and the program names, in the table's order.
std::vector<const TRecordField *> SettableFields()
{
    std::vector<const TRecordField *> Fields;
    // The loop variable is a reference, so the pointers point into RecordFields itself; the
    // constructor subtracts the table's start from them to get positions.
    for (const TRecordField &Field : RecordFields)
        if (IsSettable(Field) && !Field.Title.empty())
            Fields.push_back(&Field);
    return Fields;
}

QString FromUtf8(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

} // namespace

TSetFieldDialog::TSetFieldDialog(int Users, QWidget *Parent)
    : QDialog(Parent)
    , Ui_(std::make_unique<Ui::TSetFieldDialog>())
{
    Ui_->setupUi(this);
    Ui_->CountLabel->setText(tr("A value for the field of %1 selected users.").arg(Users));
    // Each item carries its field's position in RecordFields, as skipped fields make it differ
    // from the row in the box: if only the table's second entry is skipped, the third stands in
    // row 1 and carries 2.
    for (const TRecordField *Field : SettableFields())
        Ui_->FieldBox->addItem(TitleOf(*Field), static_cast<int>(Field - std::begin(RecordFields)));
    // Connected after the box is filled, so that adding the first item does not run ShowHint; the
    // call below sets the first hint instead.
    connect(Ui_->FieldBox, &QComboBox::currentIndexChanged, this, [this] { ShowHint(); });
    connect(Ui_->Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Ui_->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowHint();
}

// Defined here, where Ui::TSetFieldDialog is a complete type, as the unique_ptr needs to delete
// it.
TSetFieldDialog::~TSetFieldDialog() = default;

QString TSetFieldDialog::TitleOf(const TRecordField &Field)
{
    // The titles are the core's, in both languages; the catalogue in use says which.
    const bool Russian = tr("en", "the two-letter code of the language of this translation")
        == QStringLiteral("ru");
    // A field without a Russian title falls back to Title.
    return FromUtf8(Russian && !Field.RussianTitle.empty() ? Field.RussianTitle : Field.Title);
}

const TRecordField &TSetFieldDialog::Field() const
{
    // With no current item the data is invalid and toInt() gives 0, so the table's first entry
    // comes back; the clamp keeps the index inside the table.
    const int Index = Ui_->FieldBox->currentData().toInt();
    return RecordFields[std::clamp(Index, 0, static_cast<int>(std::size(RecordFields)) - 1)];
}

std::string TSetFieldDialog::ValueText() const
{
    return QStringToAnsi(Ui_->ValueEdit->text());
}

QString TSetFieldDialog::FieldTitle() const
{
    return TitleOf(Field());
}

void TSetFieldDialog::ShowHint()
{
    const TRecordField &Chosen = Field();
    QString Hint;
    switch (Chosen.Rule) {
    case TFieldRule::Name:
        // One less than the field's Size, here and for Text: a Size of 31 shows 30.
        Hint = tr("A name, capitalised, up to %1 characters.").arg(Chosen.Size - 1);
        break;
    case TFieldRule::Text:
        Hint = tr("A text, up to %1 characters.").arg(Chosen.Size - 1);
        break;
    case TFieldRule::Date:
        Hint = tr("A date as YYYY-MM-DD, or nothing for none.");
        break;
    case TFieldRule::Number:
        Hint = tr("A whole number.");
        break;
    case TFieldRule::Minutes:
        Hint = tr("Minutes, a whole number.");
        break;
    case TFieldRule::Index: {
        QStringList Items;
        for (const std::string_view Item : Chosen.Items)
            Items.append(FromUtf8(Item));
        Hint = tr("One of: %1.").arg(Items.join(QStringLiteral(", ")));
        break;
    }
    case TFieldRule::Flag:
        Hint = tr("yes or no, 1 or 0.");
        break;
    // Leaves Hint empty, so setText below wipes the hint of the field chosen before.
    case TFieldRule::Fixed:
        break;
    }
    Ui_->ValueHint->setText(Hint);
}
