// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFindDialog1;
}

// The find dialog of the main window: modeless, only the text to find and the find and cancel
// buttons. It keeps its text between uses for the whole run.
class TFindDialog1 final : public QDialog
{
    Q_OBJECT

public:
    explicit TFindDialog1(QWidget *Parent = nullptr);
    ~TFindDialog1() override;
    TFindDialog1(const TFindDialog1 &) = delete;
    TFindDialog1 &operator=(const TFindDialog1 &) = delete;

    QString FindText() const;
    // Shows the dialog, or brings it forward when it is open, with its text selected.
    void Execute();

signals:
    void Find(); // the find button was pressed

private:
    std::unique_ptr<Ui::TFindDialog1> Ui_;
};
