// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/editbox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "dialogs/editbinding.h"
#include "fields/valuetext.h"
#include "gui/centring.h"
#include "gui/guard.h"
#include "gui/prompts.h"
#include "userbase/dates.h"
#include "widgets/dateedit.h"

namespace {

// Gives both user edit dialogs their common behaviour, on top of the binding that SetUpEditBox
// installs. A derived dialog calls SetUpControls once its form exists, since the controls are
// looked up by name and a missing one throws. Edits set the Edited flag, each showing clears it
// through FormShow, and OK turns it into the dialog's result.
template<class T> T &Named(const QWidget &Box, const char *Name)
{
    auto *Found = Box.findChild<T *>(QString::fromLatin1(Name));
    if (!Found)
        throw EEditControlError();
    return *Found;
}

} // namespace

TEditBox::TEditBox(QWidget *Parent)
    : QDialog(Parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{ }

TEditBox::~TEditBox() = default;

void TEditBox::SetUpControls(const std::function<void()> &Change)
{
    SetUpEditBox(*this, Change);
    connect(&Named<TDateEdit>(*this, "BirthEdit"), &TDateEdit::changed, this,
            Guarded([this] { BirthEditChange(); }));
    connect(&Named<QPushButton>(*this, "Button1"), &QPushButton::clicked, this,
            Command([this] { Button1Click(); }));
    connect(&Named<QPushButton>(*this, "Button2"), &QPushButton::clicked, this, &QDialog::reject);
    // The designed client area, grown only where the system font needs more.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

QLineEdit &TEditBox::NameEdit() const
{
    return Named<QLineEdit>(*this, "Edit1");
}

void TEditBox::Button1Click()
{
    if (CollapseSpaces(NameEdit().text()).isEmpty()) {
        Prompts().Message(this, tr("User name should be filled"));
        ShowName();
        NameEdit().setFocus();
        return;
    }
    done(Edited ? Accepted : Rejected);
}

void TEditBox::BirthEditChange()
{
    // Set before the age is worked out, because reading the date may throw and the edit must count
    // even then.
    Edited = true;
    Named<QLineEdit>(*this, "AgeEdit")
        .setText(QString::number(YearsBetween(Now(), Named<TDateEdit>(*this, "BirthEdit").Date())));
}

void TEditBox::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Going on would move the dialog and let FormShow clear the edited flag in the
    // middle of an edit.
    if (Event->spontaneous())
        return;
    CentreOnScreen(*this);
    RunGuarded([this] { FormShow(); });
}
