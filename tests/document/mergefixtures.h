// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "userbase/brevandusers.h"

// Users of the merge tests: a name, a call count and a comment in a record of zeros.
struct TUserFacts
{
    TUserFacts(std::string N, int C = 0, std::string Text = {})
        : Name(std::move(N))
        , Calls(C)
        , Comment(std::move(Text))
    { }
    std::string Name;
    int Calls = 0;
    std::string Comment;
};

inline TUserRecord RecordOf(const TUserFacts &Facts)
{
    TUserRecord Record;
    std::memset(&Record, 0, sizeof Record);
    Record.Name.Assign(Facts.Name);
    Record.NoCalls = Facts.Calls;
    Record.Comment.Assign(Facts.Comment);
    return Record;
}

inline std::unique_ptr<TBrevandUsers> MakeUsers(const std::vector<TUserFacts> &AllFacts)
{
    auto Users = std::make_unique<TBrevandUsers>();
    for (const TUserFacts &Facts : AllFacts) {
        auto Record = std::make_unique<TUserRecord>(RecordOf(Facts));
        Users->Add(Record);
    }
    return Users;
}

// "Name calls comment", the comment left out when empty.
inline std::string Describe(const TUserRecord &Record)
{
    std::string Text = std::string(Record.Name.View()) + " " + std::to_string(Record.NoCalls);
    if (Record.Comment.Size() > 0)
        Text += " " + std::string(Record.Comment.View());
    return Text;
}

inline std::string Describe(const TUsers &Users)
{
    std::string Text;
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        Text += (I > 0 ? ", " : "") + Describe(*Users.Get(I));
    return Text;
}
