// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QUndoCommand>
#include <optional>

#include "userbase/users.h"

// One change at one position of the user list, kept as the whole records before and after it:
// a user that came (Add, Paste), went (Remove, Cut) or was edited (View). Undo and redo put
// those exact bytes back at that position. It is made once the command has changed the list,
// so the first redo, which the stack runs when it is pushed, changes nothing.
class TUserChangeCommand final : public QUndoCommand
{
public:
    TUserChangeCommand(TUsers &Users, const QString &Text, std::int16_t Index,
                       const std::optional<TUserRecord> &Before,
                       const std::optional<TUserRecord> &After, TUserHandle Handle);
    TUserChangeCommand(const TUserChangeCommand &) = delete;
    TUserChangeCommand &operator=(const TUserChangeCommand &) = delete;

    void undo() override;
    void redo() override;

    // The user at the position as the last undo or redo left it; none when it was taken out.
    const std::optional<TUserRecord> &Current() const { return Undone_ ? Before_ : After_; }
    std::int16_t Index() const { return Index_; }

private:
    void Apply(const std::optional<TUserRecord> &From, const std::optional<TUserRecord> &To);

    TUsers &Users_;
    std::int16_t Index_;
    std::optional<TUserRecord> Before_;
    std::optional<TUserRecord> After_;
    TUserHandle Handle_; // the user's handle while it is in the list, so that it comes back
    bool Pushed_ = false;
    bool Undone_ = false;
};
