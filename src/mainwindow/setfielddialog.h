// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <memory>

#include "fields/recordfields.h"

namespace Ui {
class TSetFieldDialog;
}

// Edit > Set Field: a field of the record and the text of the value it is to take for every
// selected user. The dialog changes nothing; the caller reads the choice after OK.
class TSetFieldDialog final : public QDialog
{
    Q_OBJECT

public:
    // Users: how many users the value goes to, for the dialog's first line.
    explicit TSetFieldDialog(int Users, QWidget *Parent = nullptr);
    ~TSetFieldDialog() override;
    TSetFieldDialog(const TSetFieldDialog &) = delete;
    TSetFieldDialog &operator=(const TSetFieldDialog &) = delete;

    const TRecordField &Field() const;
    // The value as typed, in ANSI.
    std::string ValueText() const;
    // The field's title as the dialog shows it.
    QString FieldTitle() const;
    static QString TitleOf(const TRecordField &Field);

private:
    void ShowHint();

    std::unique_ptr<Ui::TSetFieldDialog> Ui_;
};
