// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class TDateEdit;

// What the two user edit dialogs share: the edited flag, OK only after an edit and with a
// name, the age that follows the birth date, and centring on the screen at each showing.
class TEditBox : public QDialog
{
    Q_OBJECT

public:
    TEditBox(const TEditBox &) = delete;
    TEditBox &operator=(const TEditBox &) = delete;

    // Set by every edit of a bound control, cleared when the dialog is shown; OK closes with
    // the OK result only when it is set.
    bool Edited = false;

    // Places the focus at a showing, then nothing counts as edited.
    virtual void FormShow() = 0;
    // OK: an empty name keeps the dialog open, the name's control shown and focused.
    void Button1Click();
    // The age follows the birth date; a date that cannot be read fails with the encode error.
    void BirthEditChange();

protected:
    explicit TEditBox(QWidget *Parent);
    ~TEditBox() override;

    // After the form's setupUi: binds the controls, connects the buttons and fixes the size.
    // Change is the dialog's own handler of an edit.
    void SetUpControls(const std::function<void()> &Change);
    // Brings the name's control into view (the tabbed dialog opens its first page).
    virtual void ShowName() { }
    QLineEdit &NameEdit() const;

    void showEvent(QShowEvent *Event) override;
};
