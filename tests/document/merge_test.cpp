// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "document/merge.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "document/mergefixtures.h"
#include "fields/recordfields.h"

namespace {

// Turns a kind into the text the expected strings use. The switch has no default, and a value
// outside the listed kinds falls through to the "?" below it.
std::string KindName(TConflictKind Kind)
{
    switch (Kind) {
    case TConflictKind::Field:
        return "Field";
    case TConflictKind::AddedBoth:
        return "AddedBoth";
    case TConflictKind::RemovedHere:
        return "RemovedHere";
    case TConflictKind::RemovedThere:
        return "RemovedThere";
    case TConflictKind::SameName:
        return "SameName";
    case TConflictKind::TooMany:
        return "TooMany";
    }
    return "?";
}

// "Bob:NoCalls" for a field, "Bob:RemovedHere" for a whole user.
std::string Describe(const TMergeConflict &Conflict)
{
    // Field is used as an index into RecordFields only when the kind is Field; for a whole-user
    // conflict it is not read at all. A conflict without a name gives just the colon and the kind,
    // as in ":TooMany".
    return Conflict.Name + ":"
        + (Conflict.Kind == TConflictKind::Field
               ? std::string(RecordFields[static_cast<std::size_t>(Conflict.Field)].Key)
               : KindName(Conflict.Kind));
}

// Joins the merged users in the order Records() gives them, so a test that compares this text also
// pins the order. The choices in force at the time of the call decide what is listed.
std::string Describe(const TMergeResult &Result)
{
    std::string Text;
    // The leading :: on the call below reaches the overload outside this unnamed namespace, the
    // one that formats a single record; the overloads here would hide it from ordinary lookup.
    for (const TMergedRecord &Merged : Result.Records())
        Text += (Text.empty() ? "" : ", ") + ::Describe(Merged.Record);
    return Text;
}

// Lists the entries of Result.Conflicts whether or not they have been decided. The expected
// strings therefore fix the order too, which matters because Choose() takes a position in that
// list.
std::string Conflicts(const TMergeResult &Result)
{
    std::string Text;
    for (const TMergeConflict &Conflict : Result.Conflicts)
        Text += (Text.empty() ? "" : ", ") + Describe(Conflict);
    return Text;
}

// One row of the table: three user lists, and what merging them must give. The constructor lets a
// row leave out the last text when deciding for Theirs changes nothing.
struct TMergeCase
{
    TMergeCase(const char *R, std::vector<TUserFacts> B, std::vector<TUserFacts> M,
               std::vector<TUserFacts> T, std::string Result, std::string Found,
               std::string ResultTheirs = {})
        : Rule(R)
        , Base(std::move(B))
        , Mine(std::move(M))
        , Theirs(std::move(T))
        , Merged(std::move(Result))
        , Conflicts(std::move(Found))
        , MergedTheirs(std::move(ResultTheirs))
    { }
    const char *Rule;
    std::vector<TUserFacts> Base, Mine, Theirs;
    std::string Merged; // open conflicts keep Mine's side
    std::string Conflicts;
    std::string MergedTheirs; // every conflict decided for Theirs; empty: as Merged
};

// In a row, a user is a name, a number (the NoCalls field in conflicts) and an optional comment.
// Fields merge separately: from base "Ann 1 x", 3 here and "y" there give "Ann 3 y" without a
// conflict. The order follows Theirs, then come the users added here. A rename in place still
// counts as the same user, so Ann 6 here and Anna 1 there give "Anna 6". Rule texts also become
// test names, so they must stay distinct once punctuation is replaced.
const TMergeCase Cases[] = {
    {"nothing changed",
     {{"Ann", 1}, {"Bob", 2}},
     {{"Ann", 1}, {"Bob", 2}},
     {{"Ann", 1}, {"Bob", 2}},
     "Ann 1, Bob 2",
     ""},
    {"changed here only", {{"Ann", 1}}, {{"Ann", 5}}, {{"Ann", 1}}, "Ann 5", ""},
    {"changed there only", {{"Ann", 1}}, {{"Ann", 1}}, {{"Ann", 7}}, "Ann 7", ""},
    {"changed on both sides alike", {{"Ann", 1}}, {{"Ann", 4}}, {{"Ann", 4}}, "Ann 4", ""},
    {"changed on both sides differently",
     {{"Ann", 1}},
     {{"Ann", 4}},
     {{"Ann", 9}},
     "Ann 4",
     "Ann:NoCalls",
     "Ann 9"},
    {"other fields of one user on each side",
     {{"Ann", 1, "x"}},
     {{"Ann", 3, "x"}},
     {{"Ann", 1, "y"}},
     "Ann 3 y",
     ""},
    {"added here, at the end",
     {{"Ann", 1}},
     {{"Cid", 3}, {"Ann", 1}},
     {{"Ann", 1}, {"Bob", 2}},
     "Ann 1, Bob 2, Cid 3",
     ""},
    {"same name added on both sides alike", {}, {{"Dan", 1}}, {{"Dan", 1}}, "Dan 1", ""},
    {"same name added on both sides differently, letter case aside",
     {},
     {{"dan", 1}},
     {{"DAN", 2}},
     "dan 1",
     "dan:AddedBoth",
     "DAN 2"},
    {"removed here, unchanged there",
     {{"Ann", 1}, {"Bob", 2}},
     {{"Bob", 2}},
     {{"Ann", 1}, {"Bob", 2}},
     "Bob 2",
     ""},
    {"removed there, unchanged here",
     {{"Ann", 1}, {"Bob", 2}},
     {{"Ann", 1}, {"Bob", 2}},
     {{"Bob", 2}},
     "Bob 2",
     ""},
    {"removed on both sides", {{"Ann", 1}, {"Bob", 2}}, {{"Bob", 2}}, {{"Bob", 2}}, "Bob 2", ""},
    {"removed here, changed there", {{"Ann", 1}}, {}, {{"Ann", 8}}, "", "Ann:RemovedHere", "Ann 8"},
    {"removed there, changed here",
     {{"Ann", 1}},
     {{"Ann", 8}},
     {},
     "Ann 8",
     "Ann:RemovedThere",
     "-"},
    {"renamed there in place, changed here",
     {{"Ann", 1}, {"Bob", 2}},
     {{"Ann", 6}, {"Bob", 2}},
     {{"Anna", 1}, {"Bob", 2}},
     "Anna 6, Bob 2",
     ""},
    {"purged there before a user renamed there in place, changed here",
     {{"Ann", 1}, {"Bob", 2}, {"Cid", 3, "c"}, {"Dan", 4}},
     {{"Ann", 1}, {"Bob", 2}, {"Cid", 5, "c"}, {"Dan", 4}},
     {{"Ann", 1}, {"Carl", 3, "c"}, {"Dan", 4}},
     "Ann 1, Carl 5 c, Dan 4",
     ""},
    {"two renamed there between the same neighbours, one purged, changed here",
     {{"Ann", 1}, {"Bob", 2, "b"}, {"Cid", 3, "c"}, {"Dan", 4, "d"}, {"Eve", 5}},
     {{"Ann", 1}, {"Bob", 2, "b"}, {"Cid", 6, "c"}, {"Dan", 7, "d"}, {"Eve", 5}},
     {{"Ann", 1}, {"Carl", 3, "c"}, {"Dave", 4, "d"}, {"Eve", 5}},
     "Ann 1, Carl 6 c, Dave 7 d, Eve 5",
     ""},
    {"renamed there in letter case only", {{"Ann", 1}}, {{"Ann", 6}}, {{"ANN", 1}}, "ANN 6", ""},
    {"the file's order, then the users added here",
     {{"Ann", 1}, {"Bob", 2}},
     {{"Eve", 5}, {"Ann", 1}, {"Bob", 2}, {"Dan", 4}},
     {{"Bob", 2}, {"Ann", 1}, {"Cid", 3}},
     "Bob 2, Ann 1, Cid 3, Eve 5, Dan 4",
     ""},
    {"renamed here to a name added there",
     {{"Ann", 1}},
     {{"Bob", 1}},
     {{"Ann", 1}, {"Bob", 2}},
     "Bob 1",
     "Bob:SameName",
     "Ann 1, Bob 2"},
    {"renamed added there, added here",
     {{"Ann", 1}},
     {{"Ann", 1}, {"Bob", 4}},
     {{"Bob", 1}},
     "Ann 1, Bob 4",
     "Bob:SameName",
     "Bob 1"},
    {"changed on both sides, renamed in letter case there",
     {{"Ann", 1}},
     {{"Ann", 3}},
     {{"ann", 9}},
     "ann 3",
     "Ann:NoCalls",
     "ann 9"},
};

// GoogleTest finds this through the namespace of TMergeCase, so it has to stay beside the type.
// Without it, a failure would show the row as raw bytes instead of its rule.
void PrintTo(const TMergeCase &Case, std::ostream *Out)
{
    *Out << Case.Rule;
}

// Carries no state; it exists so that both parameterised tests below run over the same rows.
class MergeTable : public testing::TestWithParam<TMergeCase>
{
};

// Checks the untouched result first, because ChooseAll() changes what Records() returns
// afterwards. Rows without a conflict go through ChooseAll() as well, and AllChosen() must hold
// for them too.
TEST_P(MergeTable, MergesPerUserAndField)
{
    const TMergeCase &Case = GetParam();
    const auto Base = MakeUsers(Case.Base);
    const auto Mine = MakeUsers(Case.Mine);
    const auto Theirs = MakeUsers(Case.Theirs);
    TMergeResult Result = MergeBases(*Base, *Mine, *Theirs);
    EXPECT_EQ(Conflicts(Result), Case.Conflicts);
    EXPECT_EQ(Describe(Result), Case.Merged);
    Result.ChooseAll(TMergeSide::Theirs);
    EXPECT_TRUE(Result.AllChosen());
    // An empty MergedTheirs already means "same as Merged", so a result with no users needs its
    // own mark, "-". With Ann removed there and changed here, Merged is "Ann 8" and "-" makes the
    // expected text empty once Theirs is chosen.
    const std::string ForTheirs = Case.MergedTheirs == "-" ? ""
        : Case.MergedTheirs.empty()                        ? Case.Merged
                                                           : Case.MergedTheirs;
    EXPECT_EQ(Describe(Result), ForTheirs);
}

// Memory after a merge that left its conflicts open, against the file again: the next merge
// must find the same conflicts; once they are decided, it finds none and keeps the result.
TEST_P(MergeTable, NextMergeFindsOpenConflictsAgain)
{
    const TMergeCase &Case = GetParam();
    const auto Base = MakeUsers(Case.Base);
    const auto Mine = MakeUsers(Case.Mine);
    const auto Theirs = MakeUsers(Case.Theirs);
    // None stands for leaving the conflicts open; the other two decide all of them for one side
    // before the next base is taken.
    for (const TMergeSide Side : {TMergeSide::None, TMergeSide::Mine, TMergeSide::Theirs}) {
        SCOPED_TRACE(static_cast<int>(Side));
        TMergeResult Result = MergeBases(*Base, *Mine, *Theirs);
        if (Side != TMergeSide::None)
            Result.ChooseAll(Side);
        // NextBase() fills Links with one entry per merged user, giving that user's place in the
        // next base. Memory is filled in the order of Records() below so that positions and links
        // agree.
        TUserLinks Links;
        std::vector<TUserRecord> NextRecords = Result.NextBase(Links);
        TBrevandUsers Memory;
        TBrevandUsers NextBase;
        for (const TMergedRecord &Merged : Result.Records()) {
            auto Record = std::make_unique<TUserRecord>(Merged.Record);
            // Stops the test at once, since a user that was refused would shift the later ones
            // against Links.
            ASSERT_TRUE(Memory.Add(Record));
        }
        for (const TUserRecord &Record : NextRecords) {
            auto Copy = std::make_unique<TUserRecord>(Record);
            ASSERT_TRUE(NextBase.Add(Copy));
        }
        ASSERT_EQ(Links.size(), static_cast<std::size_t>(Memory.Count()));
        // Take Ann at 1 in the base, 4 here and 9 there. Decided for Mine, the next base must hold
        // 9, so that only memory's 4 counts as a change and stays. Left open, it must differ from
        // both 4 and 9, or the conflict would vanish.
        const TMergeResult Again
            = MergeBases(NextBase, Memory, Links, *Theirs, LinkByName(NextBase, *Theirs));
        if (Side == TMergeSide::None) {
            // Only the number of conflicts is compared; their text is printed to help with a
            // failure.
            EXPECT_EQ(Again.Conflicts.size(), Result.Conflicts.size()) << Conflicts(Again);
        } else {
            EXPECT_EQ(Conflicts(Again), "");
            EXPECT_EQ(Describe(Again), Describe(Result));
        }
    }
}

// GoogleTest accepts only letters, digits and underscores here, and the names must be unique.
// "removed here, unchanged there" becomes "removed_here__unchanged_there".
INSTANTIATE_TEST_SUITE_P(Rules, MergeTable, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TMergeCase> &Info) {
                             std::string Name;
                             // The cast in the loop body matters because std::isalnum is undefined
                             // for a negative char.
                             for (const char C : std::string(Info.param.Rule))
                                 Name += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
                             return Name;
                         });

// Here, Ann goes from 1 to 5, Dan is new and Cid is gone. There, Bob and Cid change while Eve and
// Fay are new. Cid counts both as RemovedHere and as ChangedThere, although the two sides conflict
// over him.
TEST(Merge, CountsEachSidesChanges)
{
    const auto Base = MakeUsers({{"Ann", 1}, {"Bob", 2}, {"Cid", 3}});
    const auto Mine = MakeUsers({{"Dan", 4}, {"Ann", 5}, {"Bob", 2}});
    const auto Theirs = MakeUsers({{"Ann", 1}, {"Bob", 6}, {"Cid", 7}, {"Eve", 1}, {"Fay", 1}});
    const TMergeCounts Counts = MergeBases(*Base, *Mine, *Theirs).Counts;
    EXPECT_EQ(Counts.ChangedHere, 1);
    EXPECT_EQ(Counts.ChangedThere, 2);
    EXPECT_EQ(Counts.AddedHere, 1);
    EXPECT_EQ(Counts.AddedThere, 2);
    EXPECT_EQ(Counts.RemovedHere, 1);
    EXPECT_EQ(Counts.RemovedThere, 0);
}

TEST(Merge, ConflictCarriesEachSidesBytes)
{
    const auto Base = MakeUsers({{"Ann", 1, "old"}});
    const auto Mine = MakeUsers({{"Ann", 1, "mine"}});
    const auto Theirs = MakeUsers({{"Ann", 1, "theirs"}});
    const TMergeResult Result = MergeBases(*Base, *Mine, *Theirs);
    // Must stop on failure, as the next line takes the first element.
    ASSERT_EQ(Result.Conflicts.size(), 1u);
    const TMergeConflict &Conflict = Result.Conflicts[0];
    const TRecordField &Field = RecordFields[static_cast<std::size_t>(Conflict.Field)];
    EXPECT_EQ(Field.Key, "Comment");
    // The bytes cover the whole field, not just its text: "old" still takes 81. FieldValueString()
    // gets the text back out.
    EXPECT_EQ(Conflict.Base.size(), 81u);
    EXPECT_EQ(FieldValueString(Conflict.Base, Field), "old");
    EXPECT_EQ(FieldValueString(Conflict.Mine, Field), "mine");
    EXPECT_EQ(FieldValueString(Conflict.Theirs, Field), "theirs");
}

TEST(Merge, DecidesEachConflictOnItsOwn)
{
    const auto Base = MakeUsers({{"Ann", 1, "a"}, {"Bob", 1, "b"}});
    const auto Mine = MakeUsers({{"Ann", 2, "a"}, {"Bob", 2, "b"}});
    const auto Theirs = MakeUsers({{"Ann", 3, "a"}, {"Bob", 3, "b"}});
    TMergeResult Result = MergeBases(*Base, *Mine, *Theirs);
    ASSERT_EQ(Conflicts(Result), "Ann:NoCalls, Bob:NoCalls");
    // Position 1 is Bob, as the conflict list above shows. Ann stays undecided, so she keeps
    // Mine's 2 and AllChosen() remains false.
    Result.Choose(1, TMergeSide::Theirs);
    EXPECT_FALSE(Result.AllChosen());
    EXPECT_EQ(Describe(Result), "Ann 2 a, Bob 3 b");
}

// Memory renamed Ann to Bob and added a new Ann; the file added a Bob. Undoing the rename for
// the file's Bob gives the name Ann back, which meets memory's new Ann: a second clash, asked
// too, so that no choice leaves two users of one name.
TEST(Merge, UndoneRenameMeetsAnotherName)
{
    const auto Base = MakeUsers({{"Ann", 1}});
    const auto Mine = MakeUsers({{"Bob", 1}, {"Ann", 5}});
    const auto Theirs = MakeUsers({{"Ann", 1}, {"Bob", 2}});
    // The links say that Mine's Bob comes from base user 0 and that Mine's Ann has no base user
    // (-1). Matching by name would instead pair the base Ann with the new Ann and lose the rename.
    TMergeResult Result = MergeBases(*Base, *Mine, {0, -1}, *Theirs, LinkByName(*Base, *Theirs));
    ASSERT_EQ(Conflicts(Result), "Bob:SameName, Ann:SameName");
    EXPECT_EQ(Describe(Result), "Bob 1, Ann 5");
    Result.ChooseAll(TMergeSide::Theirs);
    EXPECT_EQ(Describe(Result), "Ann 1, Bob 2");
    // A decided conflict can be decided again. The first one stays with Theirs, so Bob is the
    // file's 2, while memory's Ann 5 now takes the place of the Ann 1 whose rename was undone.
    Result.Choose(1, TMergeSide::Mine);
    EXPECT_EQ(Describe(Result), "Bob 2, Ann 5");
}

// A full list on both sides and one user added on each: the result cannot hold both.
TEST(Merge, LimitIsAConflictNotADrop)
{
    std::vector<TUserFacts> Full;
    // One short of the limit, so each side is exactly full after its own addition, and the union
    // is one user too many.
    for (int I = 0; I < TUsers::MostUsers - 1; ++I)
        Full.push_back({"U" + std::to_string(I), 0});
    std::vector<TUserFacts> MineFacts = Full;
    MineFacts.push_back({"Mine", 1});
    std::vector<TUserFacts> TheirsFacts = Full;
    TheirsFacts.push_back({"Theirs", 2});
    const auto Base = MakeUsers(Full);
    const auto Mine = MakeUsers(MineFacts);
    const auto Theirs = MakeUsers(TheirsFacts);
    TMergeResult Result = MergeBases(*Base, *Mine, *Theirs);
    // The name before the colon is empty because this conflict concerns the list as a whole.
    ASSERT_EQ(Conflicts(Result), ":TooMany");
    // Captures Result by reference, so the second call sees the choice made in between. It uses
    // EXPECT_EQ because a fatal ASSERT cannot be used in a function that returns a value.
    auto Last = [&] {
        const std::vector<TMergedRecord> Records = Result.Records();
        EXPECT_EQ(Records.size(), static_cast<std::size_t>(TUsers::MostUsers));
        return ::Describe(Records.back().Record);
    };
    EXPECT_EQ(Last(), "Mine 1");
    Result.ChooseAll(TMergeSide::Theirs);
    EXPECT_EQ(Last(), "Theirs 2");
}

} // namespace
