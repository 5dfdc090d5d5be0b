// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "document/userdiff.h"

namespace Ui {
class TChangesDialog;
}

// File > Changes: per user and field, old -> new as cell texts, first what memory holds
// against the file as last read or written, then what the other program changed in the last
// merge.
class TChangesDialog final : public QDialog
{
    Q_OBJECT

public:
    TChangesDialog(const std::vector<TUserChange> &Mine, const std::vector<TUserChange> &Theirs,
                   QWidget *Parent = nullptr);
    ~TChangesDialog() override;
    TChangesDialog(const TChangesDialog &) = delete;
    TChangesDialog &operator=(const TChangesDialog &) = delete;

private:
    void AddRows(const QString &By, const std::vector<TUserChange> &Changes);

    std::unique_ptr<Ui::TChangesDialog> Ui_;
};
