// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/userchange.h"

#include <cstring>
#include <memory>

#include "platform/errors.h"

TUserChangeCommand::TUserChangeCommand(TUsers &Users, const QString &Text, std::int16_t Index,
                                       const std::optional<TUserRecord> &Before,
                                       const std::optional<TUserRecord> &After, TUserHandle Handle)
    : QUndoCommand(Text)
    , Users_(Users)
    , Index_(Index)
    , Before_(Before)
    , After_(After)
    , Handle_(Handle)
{ }

void TUserChangeCommand::undo()
{
    Apply(After_, Before_);
    Undone_ = true;
}

void TUserChangeCommand::redo()
{
    if (Pushed_)
        Apply(Before_, After_);
    Pushed_ = true;
    Undone_ = false;
}

// The stack undoes and redoes in order, so the list holds From at Index_. A failure leaves the
// list as it was, and the stack then keeps its place.
void TUserChangeCommand::Apply(const std::optional<TUserRecord> &From,
                               const std::optional<TUserRecord> &To)
{
    if (From && To) {
        std::memcpy(Users_.Get(Index_), &*To, sizeof(TUserRecord));
    } else if (From) {
        TUserRecord *User = Users_.Get(Index_);
        Handle_ = Users_.HandleOf(Index_);
        Users_.Remove(User);
    } else if (To) {
        auto User = std::make_unique<TUserRecord>(*To);
        if (!Users_.Insert(Index_, User, Handle_))
            throw EListError(ListIndexOutOfBounds); // a user of that name came in meanwhile
        Handle_ = Users_.HandleOf(Index_);
    }
}
