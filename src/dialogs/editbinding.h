#pragma once

#include <QString>
#include <stdexcept>

#include "userbase/userrecord.h"

class QWidget;

// A control name of the binding table that the chosen dialog lacks.
class EEditControlError : public std::runtime_error
{
public:
    EEditControlError() : std::runtime_error("Internal error: control missed from edit box") { }
};

// Shows User in the full-screen dialog when Tall, else in the tabbed one, and after OK stores
// the controls back into the record. True exactly when the dialog closed with OK (which it
// does only after an edit); false leaves the record untouched.
bool ExecuteEditBox(TUserRecord *User, bool Tall, const QString &Caption);
bool NewUser(TUserRecord *User, bool Tall); // caption "New user"
bool EditUser(TUserRecord *User, bool Tall); // caption "Edit user: " + the name

// Every run of spaces becomes one space.
QString CollapseSpaces(const QString &Text);
// CollapseSpaces, then the first character of every word raised; a space or a full stop
// starts a word. Works on ANSI text.
std::string CapitalizeName(std::string_view Text);
