// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Handles of the user list: each names its record while the record is in the list, and
// nothing once it has left, whichever way it left and whatever took its place.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "userbase/brevandusers.h"

namespace {

void AddUser(TUsers &Users, const std::string &Name)
{
    auto User = std::make_unique<TUserRecord>();
    User->Name.Assign(Name);
    ASSERT_TRUE(Users.Add(User));
}

TEST(UserHandleTest, AHandleFollowsItsRecordAndNeverNamesAnother)
{
    TBrevandUsers Users;
    for (const char *Name : {"Anna", "Boris", "Clara", "Dmitri"})
        AddUser(Users, Name);
    std::vector<TUserHandle> Handles;
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        Handles.push_back(Users.HandleOf(I));

    // A removal before a record moves it, and its handle follows.
    Users.Remove(Users.Get(1));
    EXPECT_EQ(Users.Find(Handles[0]), Users.Get(0));
    EXPECT_EQ(Users.Find(Handles[1]), nullptr);
    EXPECT_EQ(Users.IndexOf(Handles[1]), -1);
    EXPECT_EQ(Users.Find(Handles[2]), Users.Get(1));
    EXPECT_EQ(Users.IndexOf(Handles[3]), 2);

    // A record added later gets a handle of its own, also into the memory just released.
    AddUser(Users, "Boris");
    EXPECT_EQ(Users.Find(Handles[1]), nullptr);
    EXPECT_EQ(Users.Find(Users.HandleOf(3))->Name.View(), "Boris");

    // After Clear, a refill and a move between lists, no old handle names anything.
    TBrevandUsers Other;
    AddUser(Other, "Anna");
    const TUserHandle InOther = Other.HandleOf(0);
    Users.Clear();
    AddUser(Users, "Clara");
    Users.TakeAllFrom(Other);
    for (TUserHandle Old : Handles)
        EXPECT_EQ(Users.Find(Old), nullptr);
    EXPECT_EQ(Other.Find(InOther), nullptr);
    EXPECT_NE(Users.HandleOf(0), Users.HandleOf(1));
    EXPECT_EQ(Users.Find(Users.HandleOf(1))->Name.View(), "Anna");
    EXPECT_EQ(Users.Find(TUserHandle {}), nullptr);
}

} // namespace
