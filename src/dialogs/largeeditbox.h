// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TLargeEditBox;
}

// The full-screen user edit dialog: the same bound controls as the tabbed one, all visible in
// the groups "&1 About User", "&2 BBS Info" and "&3 Traffic".
class TLargeEditBox final : public QDialog
{
    Q_OBJECT

public:
    explicit TLargeEditBox(QWidget *Parent = nullptr);
    ~TLargeEditBox() override;
    TLargeEditBox(const TLargeEditBox &) = delete;
    TLargeEditBox &operator=(const TLargeEditBox &) = delete;

    // Set by every edit of a bound control, cleared when the dialog is shown; OK closes with
    // the OK result only when it is set.
    bool Edited = false;

    void FormShow();
    void DownKbSpinChange();
    // OK: an empty name keeps the dialog open.
    void Button1Click();
    // The age follows the birth date; a date that cannot be read fails with the encode error.
    void BirthEditChange();

protected:
    void showEvent(QShowEvent *Event) override;

private:
    std::unique_ptr<Ui::TLargeEditBox> Ui_;
    bool Shown_ = false;
};
