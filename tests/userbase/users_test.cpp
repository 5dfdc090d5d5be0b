// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/users.h"

#include <gtest/gtest.h>
#include <string>

#include "platform/codepages.h"
#include "platform/errors.h"
#include "userbase/brevandusers.h"

namespace {

// Exercises the user list through TBrevandUsers: how its storage grows and where it stops, how
// positions and names are checked, and how records are removed, put back, copied and moved. The
// helpers build records, fill a list, read its names back in order and check for the list error.
// Records go in through a unique_ptr that the caller still holds when the list refuses them, so
// the tests look at that pointer after a refusal. A name already present gives false, while a bad
// position or full storage throws EListError. After a refusal the tests compare counts or names,
// because a refused call must leave the list unchanged.
std::unique_ptr<TUserRecord> MakeUser(std::string_view Name)
{
    auto User = std::make_unique<TUserRecord>();
    User->Name.Assign(Name);
    return User;
}

std::string NumberedName(int N)
{
    return std::to_string(N) + " user";
}

// Adds the users numbered From .. To - 1 to Users: the last through Add, the others moved in
// (TakeAllFrom) in batches that are filled through Add. Add looks through the whole list for
// the name, so a full list filled through Add alone takes quadratic time.
void FillUsers(TUsers &Users, int From, int To)
{
    // An empty range must end here: the code after the loop adds one user unconditionally, so the
    // first step, 0 to 0, would otherwise add "-1 user".
    if (To <= From)
        return;
    TBrevandUsers Batch;
    for (int N = From; N < To - 1; ++N) {
        auto User = MakeUser(NumberedName(N));
        ASSERT_TRUE(Batch.Add(User));
        // TakeAllFrom leaves the batch empty, so the same object is filled again. For 33 to 49 the
        // loop makes users 33 to 47, too few for a full batch; the call after the loop moves them
        // and user 48 goes through Add. TakeAllFrom compares no names, so successive calls need
        // ranges that do not overlap.
        if (Batch.Count() == 64)
            Users.TakeAllFrom(Batch);
    }
    Users.TakeAllFrom(Batch);
    auto Last = MakeUser(NumberedName(To - 1));
    ASSERT_TRUE(Users.Add(Last));
}

// Passes only when Call throws EListError with exactly this text. A normal return is recorded as a
// failure without ending the test, and an exception of another type is not caught here.
void ExpectListError(auto &&Call)
{
    try {
        Call();
        ADD_FAILURE() << "no EListError";
    } catch (const EListError &Error) {
        EXPECT_STREQ(Error.what(), "List index out of bounds");
    }
}

// Copies each name into a string of its own, so a result stays valid when the list changes later.
std::vector<std::string> Names(const TUsers &Users)
{
    std::vector<std::string> Result;
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        Result.emplace_back(Users.Get(I)->Name.View());
    return Result;
}

TEST(Users, StorageGrowsBy4Then8Then16AndStopsAt16368Users)
{
    // Count is the total after a step, so the rows must never fall: FillUsers adds just the
    // difference. Neighbouring rows stand on both sides of a growth: user 5 takes the storage from
    // 4 to 8, user 9 to 16, user 17 to 32 and user 33 to 48. Near the end, 16352 is 1022 * 16, so
    // one more user asks for 16368.
    const struct
    {
        int Count, Capacity;
    } Steps[]
        = {{0, 0},   {1, 4},   {4, 4},   {5, 8},   {8, 8},         {9, 16},        {16, 16},
           {17, 32}, {32, 32}, {33, 48}, {49, 64}, {16352, 16352}, {16353, 16368}, {16368, 16368}};
    TBrevandUsers Users;
    int N = 0;
    for (const auto &Step : Steps) {
        FillUsers(Users, N, Step.Count);
        N = Step.Count;
        EXPECT_EQ(Users.Count(), Step.Count);
        EXPECT_EQ(Users.Capacity(), Step.Capacity) << "after " << Step.Count << " users";
    }

    // The 16,369th user would need storage of 16384 entries.
    auto Refused = MakeUser("one too many");
    ExpectListError([&] { Users.Add(Refused); });
    ASSERT_NE(Refused, nullptr) << "a refused record stays with the caller";
    EXPECT_EQ(Users.Count(), 16368);
    EXPECT_EQ(Users.Capacity(), 16368);
    EXPECT_EQ(Users.IndexOf(Refused.get()), -1);
    // A duplicate is refused by its name before the storage is asked to grow.
    auto Duplicate = MakeUser(NumberedName(7));
    EXPECT_FALSE(Users.Add(Duplicate));

    // Removing makes room again; clearing gives the storage back.
    EXPECT_EQ(Users.Remove(Users.Get(0)), 0);
    // The record refused above is used again: it is accepted now because the removal left 16367
    // users.
    EXPECT_TRUE(Users.Add(Refused));
    EXPECT_EQ(Users.Count(), 16368);
    Users.Clear();
    EXPECT_EQ(Users.Count(), 0);
    EXPECT_EQ(Users.Capacity(), 0);
}

TEST(Users, GetChecksTheIndex)
{
    TBrevandUsers Users;
    for (const char *Name : {"C", "A", "B"}) {
        auto User = MakeUser(Name);
        ASSERT_TRUE(Users.Add(User));
    }
    EXPECT_EQ(Names(Users), (std::vector<std::string> {"C", "A", "B"})) << "Add never sorts";
    // Three users occupy storage for four, so index 3 lies inside the storage but past the last
    // user: the check has to go by the count, not the capacity. The last two values are the limits
    // of the 16-bit index.
    for (const std::int16_t Index : {-1, 3, 4, 32767, -32768})
        ExpectListError([&] { Users.Get(Index); });
    TBrevandUsers Empty;
    ExpectListError([&] { Empty.Get(0); });
}

// Insert refuses what Add refuses, checks its position and leaves the list as it was then.
TEST(Users, InsertChecksPositionNameAndStorage)
{
    TBrevandUsers Users;
    for (const char *Name : {"C", "A"}) {
        auto User = MakeUser(Name);
        ASSERT_TRUE(Users.Add(User));
    }
    auto B = MakeUser("B");
    // B goes before A, giving C, B, A; D then goes to the front and moves all three up. The four
    // users exactly fill the first storage of 4.
    ASSERT_TRUE(Users.Insert(1, B));
    auto D = MakeUser("D");
    ASSERT_TRUE(Users.Insert(0, D));
    EXPECT_EQ(Names(Users), (std::vector<std::string> {"D", "C", "B", "A"}));
    EXPECT_EQ(Users.Capacity(), 4);

    // Position 2 is valid, so the name alone, equal to "B" but for its case, causes the refusal.
    auto Duplicate = MakeUser("b");
    EXPECT_FALSE(Users.Insert(2, Duplicate));
    EXPECT_NE(Duplicate, nullptr) << "the refused record stays with the caller";
    // With four users, 5 is the first position past the place just after the last one. The name
    // "E" is new, so only the position can be at fault.
    for (const std::int16_t Index : {-1, 5, 32767}) {
        auto User = MakeUser("E");
        ExpectListError([&] { Users.Insert(Index, User); });
        EXPECT_NE(User, nullptr);
    }
    EXPECT_EQ(Names(Users), (std::vector<std::string> {"D", "C", "B", "A"}));

    TBrevandUsers Full;
    for (int N = 0; N < 16368; ++N) {
        auto User = MakeUser(NumberedName(N));
        ASSERT_TRUE(Full.Add(User));
    }
    auto Refused = MakeUser("one too many");
    ExpectListError([&] { Full.Insert(0, Refused); });
    EXPECT_NE(Refused, nullptr);
    EXPECT_EQ(Full.Count(), 16368);
    // The first user still at position 0 shows that no record was shifted before the full storage
    // was noticed.
    EXPECT_EQ(Full.Get(0)->Name.View(), NumberedName(0));
}

// Many users out and back in one pass each: the same records at the same places, named by the
// same handles where their order allows, and a refused call leaves the list as it was.
TEST(Users, RemoveAtAndInsertAtPutManyUsersBackInTheirPlaces)
{
    // The same ascending Indexes serve both calls: for RemoveAt they are positions before the
    // removal, for InsertAt positions after the insertion. With 0, 2, 4, removal leaves B, D;
    // insertion then puts A at 0, C at 2 and E at 4, with B and D back at 1 and 3.
    const struct
    {
        const char *Case;
        std::vector<std::int16_t> Indexes;
        std::vector<std::string> Left;
    } Cases[] = {
        {"none", {}, {"A", "B", "C", "D", "E"}},
        {"first and last", {0, 4}, {"B", "C", "D"}},
        {"a run inside", {1, 2, 3}, {"A", "E"}},
        {"every other", {0, 2, 4}, {"B", "D"}},
        {"all", {0, 1, 2, 3, 4}, {}},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        TBrevandUsers Users;
        for (const char *Name : {"A", "B", "C", "D", "E"}) {
            auto User = MakeUser(Name);
            // A second field that follows from the name, 65 for "A", lets the last check see that
            // the record's other data came back with it.
            User->NoCalls = Name[0];
            ASSERT_TRUE(Users.Add(User));
        }
        std::vector<TUserHandle> Handles;
        for (std::int16_t I = 0; I < Users.Count(); ++I)
            Handles.push_back(Users.HandleOf(I));
        std::vector<TUserRecord> Removed;
        std::vector<TUserHandle> RemovedHandles;
        for (const std::int16_t Index : Case.Indexes) {
            // Records and handles are copied before the removal, because afterwards the same
            // positions name other users or none.
            Removed.push_back(*Users.Get(Index));
            RemovedHandles.push_back(Users.HandleOf(Index));
        }
        Users.RemoveAt(Case.Indexes);
        EXPECT_EQ(Names(Users), Case.Left);
        for (const TUserHandle Handle : RemovedHandles)
            EXPECT_EQ(Users.Find(Handle), nullptr) << "a removed user's handle finds nothing";

        ASSERT_TRUE(Users.InsertAt(Case.Indexes, Removed, RemovedHandles));
        EXPECT_EQ(Names(Users), (std::vector<std::string> {"A", "B", "C", "D", "E"}));
        for (std::int16_t I = 0; I < Users.Count(); ++I) {
            // Handles covers all five users, so this checks that those never removed kept their
            // handles too.
            EXPECT_EQ(Users.HandleOf(I), Handles[static_cast<std::size_t>(I)]) << I;
            EXPECT_EQ(std::int32_t {Users.Get(I)->NoCalls}, Users.Get(I)->Name.View()[0]);
        }
    }
}

TEST(Users, RemoveAtAndInsertAtRefuseBadPositionsAndNames)
{
    TBrevandUsers Users;
    for (const char *Name : {"A", "B", "C"}) {
        auto User = MakeUser(Name);
        ASSERT_TRUE(Users.Add(User));
    }
    const TUserHandle First = Users.HandleOf(0);
    // In turn: below the list, equal to the count, repeated, falling, and a valid position
    // followed by a bad one. The last shows that all positions are checked before anything is
    // removed, as the names below are still complete.
    const std::vector<std::vector<std::int16_t>> BadRemovals
        = {{-1}, {3}, {1, 1}, {2, 1}, {0, 32767}};
    for (const auto &Indexes : BadRemovals)
        ExpectListError([&] { Users.RemoveAt(Indexes); });
    EXPECT_EQ(Names(Users), (std::vector<std::string> {"A", "B", "C"}));

    const auto Records = [](std::initializer_list<const char *> Names) {
        std::vector<TUserRecord> Result;
        // The record is copied into the vector before the temporary unique_ptr destroys the
        // original at the end of the statement.
        for (const char *Name : Names)
            Result.push_back(*MakeUser(Name));
        return Result;
    };
    // Positions in the list afterwards: 5 users hold 0 .. 4.
    const std::vector<std::vector<std::int16_t>> BadInsertions = {{-1, 0}, {0, 5}, {1, 1}, {3, 2}};
    for (const auto &Indexes : BadInsertions)
        ExpectListError([&] { Users.InsertAt(Indexes, Records({"D", "E"})); });
    // Two records with one position: the numbers of both must agree.
    ExpectListError([&] { Users.InsertAt(std::vector<std::int16_t> {0}, Records({"D", "E"})); });
    // A name present, or twice among the new ones, in any letter case.
    EXPECT_FALSE(Users.InsertAt(std::vector<std::int16_t> {0, 4}, Records({"D", "b"})));
    EXPECT_FALSE(Users.InsertAt(std::vector<std::int16_t> {0, 4}, Records({"D", "d"})));
    EXPECT_EQ(Names(Users), (std::vector<std::string> {"A", "B", "C"}));
    EXPECT_EQ(Users.HandleOf(0), First);

    // New users at the front and inside, without former handles: every handle still rises, so
    // each one finds its own user.
    ASSERT_TRUE(Users.InsertAt(std::vector<std::int16_t> {0, 2}, Records({"D", "E"})));
    // The positions are final ones: D takes 0, A moves to 1, E takes 2, and B and C follow at 3
    // and 4.
    EXPECT_EQ(Names(Users), (std::vector<std::string> {"D", "A", "E", "B", "C"}));
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        EXPECT_EQ(Users.IndexOf(Users.HandleOf(I)), I);

    // Beyond the storage: the list is unchanged.
    TBrevandUsers Full;
    FillUsers(Full, 0, 16360);
    std::vector<TUserRecord> Many;
    std::vector<std::int16_t> Ends;
    // 16360 + 9 = 16369, one more than the list can hold. Without the ninth, the last position is
    // 16367 and the call fills the list exactly.
    for (int N = 0; N < 9; ++N) {
        Many.push_back(*MakeUser("extra " + std::to_string(N)));
        Ends.push_back(static_cast<std::int16_t>(16360 + N));
    }
    ExpectListError([&] { Full.InsertAt(Ends, Many); });
    EXPECT_EQ(Full.Count(), 16360);
    Many.pop_back();
    Ends.pop_back();
    EXPECT_TRUE(Full.InsertAt(Ends, Many));
    EXPECT_EQ(Full.Count(), 16368);
}

TEST(Users, NamesAreUniqueWithoutRegardToCase)
{
    SelectCodePages({866, 1251});
    const std::string LongName = std::string(36, 'x');
    const struct
    {
        const char *Case;
        // Strings with a given length, because a plain literal would be cut at the character 0
        // that some rows contain.
        std::string Present, Added;
        bool Accepted;
    } Cases[] = {
        {"upper and lower case", "SMITH", "Smith", false},
        {"the same name", "Smith", "Smith", false},
        {"two empty names", "", "", false},
        {"a trailing space", "Smith", "Smith ", true},
        {"another letter", "Smith", "Smyth", true},
        {"a prefix", "Smith", "Smit", true},
        {"a character 0 ends the name", std::string("ab\0cd", 5), "AB", false},
        {"text after a character 0", std::string("ab\0cd", 5), std::string("ab\0xy", 5), false},
        {"Cyrillic case", "\xC8\xC2\xC0\xCD" /* ИВАН */, "\xE8\xE2\xE0\xED" /* иван */, false},
        {"Cyrillic letters differ", "\xC8\xC2\xC0\xCD", "\xC8\xC2\xC0\xCC", true},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        TBrevandUsers Users;
        auto First = MakeUser(Case.Present);
        ASSERT_TRUE(Users.Add(First));
        // NameExists has to agree with Add, and is asked first, while only the first user is
        // present.
        EXPECT_EQ(Users.NameExists(Case.Added), !Case.Accepted);
        auto Second = MakeUser(Case.Added);
        const TUserRecord *Raw = Second.get();
        EXPECT_EQ(Users.Add(Second), Case.Accepted);
        EXPECT_EQ(Users.Count(), Case.Accepted ? 2 : 1);
        if (!Case.Accepted) {
            EXPECT_EQ(Second.get(), Raw) << "the refused record stays with the caller";
        }
    }

    // A length byte above the capacity counts as the capacity. The bytes that follow the name
    // are the Location's, filled, so that a name read past its capacity would take them in.
    TBrevandUsers Users;
    auto Damaged = MakeUser(LongName);
    Damaged->Location.Assign("Kyiv");
    // Set directly, so that the length byte claims 40 characters where the name has room for 36.
    Damaged->Name.Length = 40;
    ASSERT_TRUE(Users.Add(Damaged));
    EXPECT_TRUE(Users.NameExists(std::string(36, 'X')));
    EXPECT_FALSE(Users.NameExists(std::string(37, 'X')));
    // These are the 40 characters a reader trusting the length byte would see: the 36 of the name,
    // then Location's length byte 4 and "Kyi", in capitals because case does not count.
    EXPECT_FALSE(Users.NameExists(std::string(36, 'X') + "\x04KYI"));
    // The code pages are selected for the program, not for a list, so the choice above would
    // otherwise still hold in later tests.
    SelectCodePages({437, 1252});
}

TEST(Users, IndexOfAndRemoveGoByIdentity)
{
    TBrevandUsers Users;
    std::vector<TUserRecord *> Records;
    for (const char *Name : {"A", "B", "C"}) {
        auto User = MakeUser(Name);
        // The address is noted before Add takes the record over; it serves below to recognise the
        // record in the list.
        Records.push_back(User.get());
        ASSERT_TRUE(Users.Add(User));
    }
    // Equal in every field but at another address, so a search that compared contents would
    // wrongly find it.
    const TUserRecord Lookalike = *Records[1];
    EXPECT_EQ(Users.IndexOf(&Lookalike), -1);
    EXPECT_EQ(Users.IndexOf(Records[2]), 2);

    EXPECT_EQ(Users.Remove(const_cast<TUserRecord *>(&Lookalike)), -1);
    EXPECT_EQ(Users.Count(), 3);
    EXPECT_EQ(Users.Remove(Records[1]), 1);
    EXPECT_EQ(Names(Users), (std::vector<std::string> {"A", "C"}));
    EXPECT_EQ(Users.Get(0), Records[0]);
    EXPECT_EQ(Users.Get(1), Records[2]);
    EXPECT_EQ(Users.IndexOf(Records[2]), 1);

    TBrevandUsers Empty;
    Empty.Clear();
    EXPECT_EQ(Empty.Count(), 0);
}

TEST(Users, AssignFromCopiesAndTakeAllFromMoves)
{
    TBrevandUsers Source;
    for (const char *Name : {"Zed", "Amy"}) {
        auto User = MakeUser(Name);
        ASSERT_TRUE(Source.Add(User));
    }
    TBrevandUsers Copy;
    auto Old = MakeUser("old");
    // A user already there shows that AssignFrom replaces the contents instead of adding to them.
    ASSERT_TRUE(Copy.Add(Old));
    Copy.AssignFrom(Source);
    EXPECT_EQ(Names(Copy), (std::vector<std::string> {"Zed", "Amy"}));
    EXPECT_NE(Copy.Get(0), Source.Get(0));
    Copy.Get(0)->Name.Assign("Changed");
    EXPECT_EQ(Names(Source), (std::vector<std::string> {"Zed", "Amy"}));

    // No name check: a list may take in a user whose name it already holds.
    TBrevandUsers Target;
    auto Amy = MakeUser("AMY");
    ASSERT_TRUE(Target.Add(Amy));
    // Noted before the move, when Amy is still at 1 in Source. Behind Target's one user she lands
    // at 2, and the same address proves that the record was moved, not copied.
    const TUserRecord *Moved = Source.Get(1);
    Target.TakeAllFrom(Source);
    EXPECT_EQ(Names(Target), (std::vector<std::string> {"AMY", "Zed", "Amy"}));
    EXPECT_EQ(Target.Get(2), Moved);
    EXPECT_EQ(Source.Count(), 0);
}

TEST(Users, TakeAllFromBeyondTheLimitChangesNeither)
{
    TBrevandUsers Big;
    TBrevandUsers Small;
    FillUsers(Big, 0, 16368);
    auto User = MakeUser("extra");
    ASSERT_TRUE(Small.Add(User));
    // 1 + 16368 is one over the limit. Both counts must stay, so the room has to be checked before
    // the first record moves.
    ExpectListError([&] { Small.TakeAllFrom(Big); });
    EXPECT_EQ(Small.Count(), 1);
    EXPECT_EQ(Big.Count(), 16368);
}

} // namespace
