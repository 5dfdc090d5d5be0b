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

// Insert puts a record back where it was: with its former handle when that still sorts between
// its neighbours', else with new handles for it and the records after it, and never one that
// names another record.
TEST(UserHandleTest, InsertKeepsHandlesInOrder)
{
    TBrevandUsers Users;
    for (const char *Name : {"Anna", "Boris", "Clara"})
        AddUser(Users, Name);
    const TUserHandle Anna = Users.HandleOf(0);
    const TUserHandle Boris = Users.HandleOf(1);
    const TUserHandle Clara = Users.HandleOf(2);

    Users.Remove(Users.Get(1));
    auto Back = std::make_unique<TUserRecord>();
    Back->Name.Assign("Boris");
    ASSERT_TRUE(Users.Insert(1, Back, Boris));
    EXPECT_EQ(Users.HandleOf(1), Boris);
    EXPECT_EQ(Users.Find(Clara)->Name.View(), "Clara");

    struct TCase
    {
        const char *Why;
        std::int16_t Index;
        TUserHandle Former;
    };
    const TCase Cases[] = {
        {"no former handle, in the middle", 1, {}},
        {"a former handle that does not sort there", 0, Clara},
        {"a serial the list never gave", 3, {Clara.Serial + 1000}},
        {"at the end", 4, {}},
    };
    int Number = 0;
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Why);
        std::vector<const TUserRecord *> Before;
        std::vector<TUserHandle> Handles;
        for (std::int16_t I = 0; I < Users.Count(); ++I) {
            Before.push_back(Users.Get(I));
            Handles.push_back(Users.HandleOf(I));
        }
        auto User = std::make_unique<TUserRecord>();
        User->Name.Assign("New " + std::to_string(++Number));
        const TUserRecord *Inserted = User.get();
        ASSERT_TRUE(Users.Insert(Case.Index, User, Case.Former));
        EXPECT_EQ(User, nullptr);
        Before.insert(Before.begin() + Case.Index, Inserted);
        ASSERT_EQ(Users.Count(), static_cast<std::int16_t>(Before.size()));
        for (std::int16_t I = 0; I < Users.Count(); ++I) {
            EXPECT_EQ(Users.Get(I), Before[static_cast<std::size_t>(I)]);
            // Every handle still finds its own record.
            EXPECT_EQ(Users.Find(Users.HandleOf(I)), Users.Get(I));
            if (I > 0) {
                EXPECT_LT(Users.HandleOf(I - 1).Serial, Users.HandleOf(I).Serial);
            }
            // The records before the new one keep theirs.
            if (I < Case.Index) {
                EXPECT_EQ(Users.HandleOf(I), Handles[static_cast<std::size_t>(I)]);
            }
        }
        // An old handle names its own record or, once renumbered, nothing.
        for (std::size_t I = 0; I < Handles.size(); ++I) {
            const TUserRecord *Found = Users.Find(Handles[I]);
            EXPECT_TRUE(Found == nullptr
                        || Found == Before[I < static_cast<std::size_t>(Case.Index) ? I : I + 1]);
        }
    }
    EXPECT_EQ(Users.Find(Anna), nullptr) << "renumbered by the insert before it";
    // Later records never take a handle that Insert gave.
    AddUser(Users, "Last");
    for (std::int16_t I = 0; I + 1 < Users.Count(); ++I)
        EXPECT_NE(Users.HandleOf(I), Users.HandleOf(Users.Count() - 1));
}

} // namespace
