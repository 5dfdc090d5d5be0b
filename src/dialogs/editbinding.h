// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

#include "fields/setfield.h" // CapitalizeName, the rule of the name
#include "userbase/userrecord.h"

class QDialog;
class QWidget;

// A control name of the binding table that the chosen dialog lacks.
class EEditControlError : public std::runtime_error
{
public:
    EEditControlError()
        : std::runtime_error("Internal error: control missed from edit box")
    { }
};

// Shows User in the full-screen dialog when Tall, else in the tabbed one, and after OK stores
// the controls back into the record. True exactly when the dialog closed with OK (which it
// does only after an edit); false leaves the record untouched.
bool ExecuteEditBox(TUserRecord *User, bool Tall, const QString &Caption);
bool NewUser(TUserRecord *User, bool Tall); // caption "New user"
bool EditUser(TUserRecord *User, bool Tall); // caption "Edit user: " + the name

// Every run of spaces becomes one space.
QString CollapseSpaces(const QString &Text);

// The kinds of bound control, each with its own put and take: a control of another class
// under a bound name is an error ("Invalid class typecast").
enum class TEditControlKind {
    Edit, // QLineEdit
    MaskEdit, // QLineEdit, no input mask
    DateEdit, // TDateEdit
    SpinEdit, // QSpinBox
    ComboText, // QComboBox, its text
    ComboIndex, // QComboBox, its selected item, -1 for none
    CheckBox, // QCheckBox
    Memo, // QPlainTextEdit, lines separated by CR LF
    ReadOnlyEdit, // QLineEdit, loaded only
};

struct TEditControlRow
{
    const char *Name;
    TEditControlKind Kind;
};

// The bound controls in the order of the binding table, for checks over the dialogs.
std::vector<TEditControlRow> EditBoxControls();

// The control of Box named Name, letter case ignored; EEditControlError when there is none.
QWidget *FindEditControl(const QWidget &Box, const QString &Name);

// The two directions of the binding over any dialog that has the controls: Load fills every
// row in table order; Store writes every row but the read-only ones into User, and may stop
// half-way with an exception (a birth date in 1900), so ExecuteEditBox stores into a copy.
// A time shown in minutes is written only when its spin box holds another value than Load
// put there, so that the seconds of a time nobody edited stay.
void LoadEditBox(QWidget &Box, const TUserRecord &User);
void StoreEditBox(const QWidget &Box, TUserRecord &User);

// What the two edit dialogs share: Change is connected to the change signal of every bound
// control but the date edit and the read-only edits; the read-only edits take their parent's
// background; the comment memo takes at most 80 characters (a line break counts as its CR LF);
// labels with an accelerator but no focus control show it underlined.
void SetUpEditBox(QWidget &Box, const std::function<void()> &Change);

// Runs a dialog modally and returns its result; exec() unless replaced. Tests drive the real
// dialog synchronously inside a replacement. An empty Runner restores exec(); the previous
// runner is returned.
using TEditBoxRunner = std::function<int(QDialog &Box)>;
TEditBoxRunner SetEditBoxRunner(TEditBoxRunner Replacement);
