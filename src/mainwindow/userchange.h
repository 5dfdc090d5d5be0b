// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QUndoCommand>
#include <functional>
#include <optional>
#include <vector>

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
    // Every record the change keeps, for a conversion of their texts in place.
    void ForEachRecord(const std::function<void(TUserRecord &)> &Visit);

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

// A change of many users at once, one step of the history: users that went (Remove, Cut), came
// (Paste) or were changed in place (Set Field), each kept as its whole record and position.
// Like TUserChangeCommand it is made once the command has changed the list.
class TUsersChange final : public QUndoCommand
{
public:
    enum class TKind { Remove, Insert, Edit };

    // Indexes rise. Remove: the positions the users had, Before their records. Insert: the
    // positions they have now, After their records. Edit: both, at the same positions.
    // Handles: those of the users, while they are in the list.
    TUsersChange(TUsers &Users, const QString &Text, TKind Kind, std::vector<std::int16_t> Indexes,
                 std::vector<TUserRecord> Before, std::vector<TUserRecord> After,
                 std::vector<TUserHandle> Handles);
    TUsersChange(const TUsersChange &) = delete;
    TUsersChange &operator=(const TUsersChange &) = delete;

    void undo() override;
    void redo() override;

    // The handles of the change's users in the list as the last undo or redo left it; none
    // while they are out of it.
    std::vector<TUserHandle> Present() const;
    // Every record the change keeps, for a conversion of their texts in place.
    void ForEachRecord(const std::function<void(TUserRecord &)> &Visit);

private:
    void TakeOut();
    void PutIn(const std::vector<TUserRecord> &Records);
    void Overwrite(const std::vector<TUserRecord> &Records);

    TUsers &Users_;
    TKind Kind_;
    std::vector<std::int16_t> Indexes_;
    std::vector<TUserRecord> Before_;
    std::vector<TUserRecord> After_;
    std::vector<TUserHandle> Handles_;
    bool Pushed_ = false;
    bool Undone_ = false;
};
