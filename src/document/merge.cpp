// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "document/merge.h"

void TMergeResult::Choose(std::size_t Conflict, TMergeSide Side)
{
    Conflicts.at(Conflict).Choice = Side;
}

void TMergeResult::ChooseAll(TMergeSide Side)
{
    for (TMergeConflict &Conflict : Conflicts)
        Conflict.Choice = Side;
}

bool TMergeResult::AllChosen() const
{
    for (const TMergeConflict &Conflict : Conflicts)
        if (Conflict.Choice == TMergeSide::None)
            return false;
    return true;
}

std::vector<TMergedRecord> TMergeResult::Records() const
{
    return {};
}

std::vector<TUserRecord> TMergeResult::NextBase(TUserLinks &BaseLinks) const
{
    BaseLinks.clear();
    return {};
}

TMergeResult MergeBases(const TUsers &Base, const TUsers &Mine, const TUserLinks &,
                        const TUsers &Theirs, const TUserLinks &)
{
    TMergeResult Result;
    Result.Base_ = &Base;
    Result.Mine_ = &Mine;
    Result.Theirs_ = &Theirs;
    return Result;
}

TMergeResult MergeBases(const TUsers &Base, const TUsers &Mine, const TUsers &Theirs)
{
    return MergeBases(Base, Mine, LinkByName(Base, Mine), Theirs, LinkByName(Base, Theirs));
}
