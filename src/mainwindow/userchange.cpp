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

void TUserChangeCommand::ForEachRecord(const std::function<void(TUserRecord &)> &Visit)
{
    if (Before_)
        Visit(*Before_);
    if (After_)
        Visit(*After_);
}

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

TUsersChange::TUsersChange(TUsers &Users, const QString &Text, TKind Kind,
                           std::vector<std::int16_t> Indexes, std::vector<TUserRecord> Before,
                           std::vector<TUserRecord> After, std::vector<TUserHandle> Handles)
    : QUndoCommand(Text)
    , Users_(Users)
    , Kind_(Kind)
    , Indexes_(std::move(Indexes))
    , Before_(std::move(Before))
    , After_(std::move(After))
    , Handles_(std::move(Handles))
{ }

void TUsersChange::undo()
{
    switch (Kind_) {
    case TKind::Remove:
        PutIn(Before_);
        break;
    case TKind::Insert:
        TakeOut();
        break;
    case TKind::Edit:
        Overwrite(Before_);
        break;
    }
    Undone_ = true;
}

void TUsersChange::redo()
{
    if (Pushed_) {
        switch (Kind_) {
        case TKind::Remove:
            TakeOut();
            break;
        case TKind::Insert:
            PutIn(After_);
            break;
        case TKind::Edit:
            Overwrite(After_);
            break;
        }
    }
    Pushed_ = true;
    Undone_ = false;
}

std::vector<TUserHandle> TUsersChange::Present() const
{
    const bool Out = Kind_ == TKind::Remove ? !Undone_ : Kind_ == TKind::Insert && Undone_;
    if (Out)
        return {};
    std::vector<TUserHandle> Result;
    Result.reserve(Indexes_.size());
    for (const std::int16_t Index : Indexes_)
        Result.push_back(Users_.HandleOf(Index));
    return Result;
}

// The stack undoes and redoes in order, so the list holds the change's users at Indexes_.
void TUsersChange::TakeOut()
{
    for (std::size_t K = 0; K < Indexes_.size(); ++K)
        Handles_[K] = Users_.HandleOf(Indexes_[K]);
    Users_.RemoveAt(Indexes_);
}

void TUsersChange::PutIn(const std::vector<TUserRecord> &Records)
{
    // A failure leaves the list as it was, and the stack then keeps its place.
    if (!Users_.InsertAt(Indexes_, Records, Handles_))
        throw EListError(ListIndexOutOfBounds); // a user of such a name came in meanwhile
}

void TUsersChange::Overwrite(const std::vector<TUserRecord> &Records)
{
    for (std::size_t K = 0; K < Indexes_.size(); ++K)
        std::memcpy(Users_.Get(Indexes_[K]), &Records[K], sizeof(TUserRecord));
}

void TUsersChange::ForEachRecord(const std::function<void(TUserRecord &)> &Visit)
{
    for (TUserRecord &Record : Before_)
        Visit(Record);
    for (TUserRecord &Record : After_)
        Visit(Record);
}
