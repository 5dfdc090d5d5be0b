// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <memory>

#include "document/merge.h"

namespace Ui {
class TConflictsDialog;
}

class QComboBox;

// The conflicts of a merge, one line each: the user, the field, the base's, my and the file's
// cell texts, and which side to keep (mine unless chosen otherwise). OK writes the choices into
// the merge; Cancel leaves it as it was.
class TConflictsDialog final : public QDialog
{
    Q_OBJECT

public:
    TConflictsDialog(TMergeResult &Merge, QWidget *Parent = nullptr);
    ~TConflictsDialog() override;
    TConflictsDialog(const TConflictsDialog &) = delete;
    TConflictsDialog &operator=(const TConflictsDialog &) = delete;

    // The choice box of line Row.
    QComboBox *Choice(int Row) const;

private:
    void ChooseAll(TMergeSide Side);
    void OkButtonClick();

    std::unique_ptr<Ui::TConflictsDialog> Ui_;
    TMergeResult &Merge_;
};
