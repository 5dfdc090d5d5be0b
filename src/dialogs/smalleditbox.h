// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TSmallEditBox;
}

// The tabbed user edit dialog: the bound controls on the pages "Ab&out User", "&BBS Info" and
// "Tra&ffic". Created once at start-up and reused; the binding fills it before each showing.
class TSmallEditBox final : public QDialog
{
    Q_OBJECT

public:
    explicit TSmallEditBox(QWidget *Parent = nullptr);
    ~TSmallEditBox() override;
    TSmallEditBox(const TSmallEditBox &) = delete;
    TSmallEditBox &operator=(const TSmallEditBox &) = delete;

    // Set by every edit of a bound control, cleared when the dialog is shown; OK closes with
    // the OK result only when it is set.
    bool Edited = false;

    // Focus on the name when the first page is open (other pages keep their focus), then
    // nothing counts as edited.
    void FormShow();
    void DownSpinChange();
    // OK: an empty name keeps the dialog open on the first page.
    void Button1Click();
    // The age follows the birth date; a date that cannot be read fails with the encode error.
    void BirthEditChange();

protected:
    void showEvent(QShowEvent *Event) override;

private:
    std::unique_ptr<Ui::TSmallEditBox> Ui_;
};
