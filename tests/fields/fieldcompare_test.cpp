// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <variant>

#include "fields/fieldcompare.h"
#include "platform/ansitext.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"

namespace {

// Stored dates of 1 June in the stored years 1950, 60 and 50; the last two read 1900 years later.
constexpr std::int32_t June1950 = 712373;
// Ten years after June50 in stored days: 18413 + 3653, three leap days included. The raw number is
// far below June1950, yet the date it reads as is later, so a comparison of the plain integers
// would give the wrong sign.
constexpr std::int32_t June60 = 22066;
// Reads as the same calendar day as June1950, so two different stored numbers must compare equal.
constexpr std::int32_t June50 = 18413;

// A length-prefixed text in a buffer, at an odd address to exercise unaligned reads.
struct TTextBuffer
{
    // One unused byte, the length byte and up to 255 characters need 257 bytes. What the text does
    // not fill stays 0.
    unsigned char Bytes[260] = {};
    explicit TTextBuffer(std::string_view Text, int Length = -1)
    {
        // The copy has no bounds check: the caller's text must fit behind the first two bytes.
        std::memcpy(Bytes + 2, Text.data(), Text.size());
        // A negative Length takes the text's own size. A given one is stored as it is, so "abcX"
        // with 3 leaves the X in the buffer but outside the text.
        Bytes[1] = static_cast<unsigned char>(Length < 0 ? Text.size() : Length);
    }
    const unsigned char *Field() const { return Bytes + 1; }
};

int Sign(int X)
{
    // Gives -1, 0 or 1 without a subtraction, so no int can overflow it.
    return (X > 0) - (X < 0);
}

TEST(CompareTextField, IgnoresLetterCaseAndCollatesAlphabetically)
{
    // The selection outlives the test and text comparisons depend on it, so a test sets the pair
    // it needs before comparing.
    SelectCodePages({437, 1252});
    const struct
    {
        std::string_view A;
        std::string_view B;
        int Expected;
    } Cases[] = {
        {"smith", "Smith", 0},
        {"alpha", "Beta", -1},
        {"Beta", "alpha", 1},
        {"", "", 0},
        {"", "a", -1},
        {"ab", "abc", -1},
        {std::string_view("ab\0zz", 5), "AB", 0}, // a character 0 ends the text
        {"b", "a", 1},
    };
    for (const auto &Case : Cases) {
        const TTextBuffer A(Case.A);
        const TTextBuffer B(Case.B);
        // The exact -1, 0 or 1 is expected here, not just the sign.
        EXPECT_EQ(CompareTextField(A.Field(), B.Field()), Case.Expected)
            << '"' << Case.A << "\" vs \"" << Case.B << '"';
    }
}

TEST(CompareTextField, ReadsOnlyTheLengthByteManyCharacters)
{
    SelectCodePages({437, 1252});
    // Both buffers hold a fourth character that differs; a comparison that went one past the
    // length byte would not return 0.
    const TTextBuffer A("abcX", 3);
    const TTextBuffer B("abcY", 3);
    EXPECT_EQ(CompareTextField(A.Field(), B.Field()), 0);
}

TEST(FieldCompareFor, CutsADamagedLengthByteToTheCapacity)
{
    SelectCodePages({437, 1252});
    const TFieldCatalogue Catalogue;
    auto A = std::make_unique<TUserRecord>();
    auto B = std::make_unique<TUserRecord>();
    std::memcpy(A->HPhone.Chars, "555-0100-ABCDEF", 15);
    std::memcpy(B->HPhone.Chars, "555-0100-abcdef", 15);
    // Both lengths claim 255 characters, far more than the 15 written.
    A->HPhone.Length = 255;
    B->HPhone.Length = 255;
    // The records differ here, so the expected 0 also shows that these characters stay out of the
    // comparison.
    A->BPhone.Assign("1");
    B->BPhone.Assign("2");
    const TFieldEntry &Entry = Catalogue.Entry(fiVoicePhone);
    // Taken for the entry rather than from the table by kind: a comparison gets two bare pointers,
    // so the field's capacity has to come from the choice of function.
    const TFieldCompare Compare = FieldCompareFor(Entry);
    const auto *KeyA = reinterpret_cast<const unsigned char *>(A.get()) + Entry.Offset;
    const auto *KeyB = reinterpret_cast<const unsigned char *>(B.get()) + Entry.Offset;
    EXPECT_EQ(Compare(KeyA, KeyB), 0);

    // The other kinds keep their comparisons.
    EXPECT_EQ(FieldCompareFor(Catalogue.Entry(fiCalls)), &CompareIntegerField);
    EXPECT_EQ(FieldCompareFor(Catalogue.Entry(fiBirthday)), &CompareDateField);
    EXPECT_EQ(FieldCompare[fkText], &CompareTextField);
}

TEST(CompareIntegerField, ComparesThirtyTwoBitValues)
{
    // The values catch narrowing and overflow: 40000 turns negative in 16 signed bits, 65536 and
    // -65536 have 16 low bits of zero and would equal 0, and INT32_MIN minus INT32_MAX does not
    // fit 32 bits.
    const struct
    {
        std::int32_t A;
        std::int32_t B;
        int Expected;
    } Cases[] = {
        {0, 0, 0},
        {40000, 0, 1},
        {0, 40000, -1},
        {65536, 0, 1},
        {-1, 0, -1},
        {INT32_MIN, INT32_MAX, -1},
        {INT32_MAX, INT32_MIN, 1},
        {-65536, 0, -1},
    };
    for (const auto &Case : Cases) {
        // One byte of padding and two 4-byte values, at offsets 1 and 5.
        unsigned char Bytes[9];
        std::memcpy(Bytes + 1, &Case.A, 4); // unaligned
        std::memcpy(Bytes + 5, &Case.B, 4);
        EXPECT_EQ(CompareIntegerField(Bytes + 1, Bytes + 5), Case.Expected)
            << Case.A << " vs " << Case.B;
    }
}

TEST(CompareDateField, ComparesCalendarDatesAfterTheYearMapping)
{
    // The first row is June1950 before June60 although 712373 is the larger number. The third has
    // 18413 and 712373 equal.
    const struct
    {
        std::int32_t A;
        std::int32_t B;
        int Expected;
    } Cases[] = {
        {June1950, June60, -1}, {June60, June1950, 1}, {June50, June1950, 0},
        {365, 366, -1},         {35557, 35557, 0},
    };
    for (const auto &Case : Cases) {
        unsigned char Bytes[9];
        std::memcpy(Bytes + 1, &Case.A, 4);
        std::memcpy(Bytes + 5, &Case.B, 4);
        // Sign reduces the result first, so the size of a non-zero value is left open for dates.
        EXPECT_EQ(Sign(CompareDateField(Bytes + 1, Bytes + 5)), Case.Expected)
            << Case.A << " vs " << Case.B;
    }
}

TEST(CompareDateField, FailsOnAStoredDateWithoutCalendarDay)
{
    // 364 is one below 365, which the test before compares without an error, so it marks the lower
    // edge of the valid dates.
    for (std::int32_t NoDay : {0, 364, -7}) {
        const std::int32_t Values[2] = {June1950, NoDay};
        const auto *P = reinterpret_cast<const unsigned char *>(Values);
        // The bad date stands second here and first in the next line: the error must not depend on
        // the side.
        EXPECT_THROW(CompareDateField(P, P + 4), EConvertError) << NoDay;
        EXPECT_THROW(CompareDateField(P + 4, P), EConvertError) << NoDay;
    }
}

// Users whose sort field holds Keys, in user-list order; the names are unique.
using TKeys = std::variant<std::vector<std::string>, std::vector<std::int32_t>>;

// Writes the keys as raw bytes at the field's offset, so one helper serves text, integer and date
// fields. Keys must hold the alternative that suits Field: texts for a length-prefixed field,
// integers for a 4-byte one.
void AddUsers(TUsers &Users, TFieldId Field, const TKeys &Keys)
{
    const TFieldCatalogue Catalogue;
    const TFieldEntry &Entry = Catalogue.Entry(Field);
    const std::size_t Count = std::visit([](const auto &K) { return K.size(); }, Keys);
    for (std::size_t K = 0; K < Count; ++K) {
        auto Record = std::make_unique<TUserRecord>();
        Record->Name.Assign("User " + std::to_string(K));
        // The entry gives the key's place as a byte offset from the start of the record, the same
        // offset SortByField is given.
        auto *Key = reinterpret_cast<unsigned char *>(Record.get()) + Entry.Offset;
        if (const auto *Texts = std::get_if<std::vector<std::string>>(&Keys)) {
            // Length byte first, then the characters. The field's capacity is not checked, so the
            // texts of a case must be short enough for it.
            Key[0] = static_cast<unsigned char>((*Texts)[K].size());
            std::memcpy(Key + 1, (*Texts)[K].data(), (*Texts)[K].size());
        } else {
            std::memcpy(Key, &std::get<std::vector<std::int32_t>>(Keys)[K], 4);
        }
        // A failed assertion leaves just this helper; the calling test goes on with the users
        // added so far and is reported as failed.
        ASSERT_TRUE(Users.Add(Record));
    }
}

// Builds a new list for every call, so no earlier sort can influence the result.
std::vector<std::int16_t> SortedOrder(TFieldId Field, const TKeys &Keys, bool Ascending)
{
    const TFieldCatalogue Catalogue;
    const TFieldEntry &Entry = Catalogue.Entry(Field);
    TBrevandUsers Users;
    AddUsers(Users, Field, Keys);
    // RowOrder must hold the user indices before the sort, which rearranges them; element R then
    // names the user shown in row R.
    Users.RowOrder.resize(Users.Count());
    std::iota(Users.RowOrder.begin(), Users.RowOrder.end(), std::int16_t(0));
    Users.SortByField(Entry.Offset, FieldCompare[Entry.Kind], Ascending);
    return Users.RowOrder;
}

using TOrder = std::vector<std::int16_t>;
using TTexts = std::vector<std::string>;
using TValues = std::vector<std::int32_t>;

// The expected orders are lists of user indices. Keys {3, 1, 2} ascending give {1, 2, 0}: user 1
// has key 1, user 2 has key 2, user 0 has key 3.
struct TSortCase
{
    const char *Name;
    TFieldId Field;
    TKeys Keys;
    TOrder Ascending;
    TOrder Descending;
};

TEST(SortByField, GivesTheGridItsRowOrder)
{
    SelectCodePages({437, 1252});
    // The sort is not stable, and the cases pin down where equal keys land: {5, 5} ends as {1, 0}
    // in both directions. Descending is therefore not simply the ascending order reversed, and
    // another sorting algorithm would break these cases even if it sorted correctly.
    const TSortCase Cases[] = {
        {"NoUsers", fiCalls, TValues {}, {}, {}},
        {"OneUser", fiCalls, TValues {7}, {0}, {0}},
        {"DistinctKeys", fiCalls, TValues {3, 1, 2}, {1, 2, 0}, {0, 2, 1}},
        {"TwoEqualKeysReverse", fiCalls, TValues {5, 5}, {1, 0}, {1, 0}},
        {"ThreeEqualKeysReverse", fiUploads, TValues {5, 5, 5}, {2, 1, 0}, {2, 1, 0}},
        {"FourEqualKeys", fiDownloads, TValues {5, 5, 5, 5}, {2, 3, 0, 1}, {2, 3, 0, 1}},
        {"TextKeys", fiLocation, TTexts {"b", "a", "b", "a"}, {3, 1, 0, 2}, {2, 0, 3, 1}},
        {"TextKeysIgnoreCase", fiLocation, TTexts {"B", "a", "b", "A"}, {3, 1, 0, 2}, {2, 0, 3, 1}},
        {"TextKeysAlphabetical", fiAlias, TTexts {"Beta", "alpha", "Gamma"}, {1, 0, 2}, {2, 0, 1}},
        {"IntegerKeys", fiCalls, TValues {2, 1, 2, 1, 2}, {3, 1, 4, 0, 2}, {2, 4, 0, 3, 1}},
        {"Beyond15Bits", fiCalls, TValues {0, 40000}, {0, 1}, {1, 0}},
        {"Beyond16Bits", fiTodayKb, TValues {0, 65536}, {0, 1}, {1, 0}},
        {"Negative", fiMessagesPosted, TValues {-1, 0}, {0, 1}, {1, 0}},
        {"DatesByCalendarYear", fiLastDate, TValues {June1950, June60}, {0, 1}, {1, 0}},
        {"DatesOfMappedYearEqual", fiBirthday, TValues {June50, June1950}, {1, 0}, {1, 0}},
    };
    for (const TSortCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(SortedOrder(Case.Field, Case.Keys, true), Case.Ascending);
        EXPECT_EQ(SortedOrder(Case.Field, Case.Keys, false), Case.Descending);
    }
}

TEST(SortByField, DateWithoutCalendarDayEndsTheSort)
{
    for (bool Ascending : {true, false}) {
        try {
            // The 0 stands between two valid dates, so the sort meets it while comparing; the
            // error must pass through SortByField to the caller.
            SortedOrder(fiFirstDate, TValues {June1950, 0, June60}, Ascending);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError &Error) {
            EXPECT_STREQ(Error.what(), "Invalid argument to date encode");
        }
    }
}

// The comparison under test, called through a function the sort does not know, so that
// SortByField compares in place instead of preparing keys.
TFieldCompare InPlaceCompare = nullptr;
// Forwards to InPlaceCompare, which must be set before a sort is given this function; it starts as
// a null pointer.
std::int16_t InPlace(const unsigned char *A, const unsigned char *B)
{
    return InPlaceCompare(A, B);
}

// RowOrder after SortByField, or the error's message.
struct TSortResult
{
    // Filled after a failure too, so two failed sorts are equal only if they also left the rows in
    // the same order.
    std::vector<std::int16_t> Order;
    std::string Error;
    // Compares both the order and the message.
    friend bool operator==(const TSortResult &, const TSortResult &) = default;
};

// RowOrder before a sort: every index once in list order, the same reversed, or one index twice.
enum class TInput { InOrder, Reversed, OneTwice };

// Sets RowOrder anew before sorting, because the order of equal keys depends on the order the sort
// starts from. Two results can be compared only if both began with the same Input.
TSortResult SortFrom(TUsers &Users, const TFieldEntry &Entry, TFieldCompare Compare, bool Ascending,
                     TInput Input)
{
    TSortResult Result;
    Users.RowOrder.resize(Users.Count());
    std::iota(Users.RowOrder.begin(), Users.RowOrder.end(), std::int16_t(0));
    if (Input == TInput::Reversed)
        std::reverse(Users.RowOrder.begin(), Users.RowOrder.end());
    // Four users start as 0, 2, 2, 3: index 1 is missing and 2 is there twice, so the input is no
    // permutation. With fewer than three users the list stays in order.
    if (Input == TInput::OneTwice && Users.Count() > 2)
        Users.RowOrder[1] = Users.RowOrder[2];
    try {
        Users.SortByField(Entry.Offset, Compare, Ascending);
    } catch (const std::exception &Error) {
        // An empty Error means that the sort ended normally.
        Result.Error = Error.what();
    }
    Result.Order = Users.RowOrder;
    return Result;
}

TSortResult SortWith(TUsers &Users, const TFieldEntry &Entry, TFieldCompare Compare, bool Ascending)
{
    return SortFrom(Users, Entry, Compare, Ascending, TInput::InOrder);
}

TEST(SortByField, PreparedKeysGiveTheOrderOfTheComparisonsInPlace)
{
    // Bases with many equal keys (the order of equal keys is the quicksort's own), texts that
    // differ only in case or accents, a character 0 inside a text, length bytes above the
    // capacity, and a stored date without a calendar day, which fails both ways alike.
    const TFieldCatalogue Catalogue;
    // The same bytes are different letters under the two pairs, so keys prepared from text have to
    // follow the selected pages.
    for (const TCodePagePair Pages : {TCodePagePair {437, 1252}, TCodePagePair {866, 1251}}) {
        SelectCodePages(Pages);
        TBrevandUsers Users;
        for (auto &Record : MakeSampleUsers(1500, 31))
            ASSERT_TRUE(Users.Add(Record));
        // Controls and the soft hyphen are ignored by the collation: equal there, not in bytes.
        const std::string Texts[]
            = {"b",  "B",   "a",   "\xE4",   "\xC4",   "",
               "ab", "AB ", "a b", "a\001b", "a\255b", std::string("a\0z", 3)};
        // Every seventh user gets one of the twelve texts in turn, so a text comes back after 84
        // users and each of them has many equals.
        for (std::int16_t I = 0; I < Users.Count(); I += 7) {
            TUserRecord &User = *Users.Get(I);
            const std::string &Text = Texts[static_cast<std::size_t>(I / 7) % std::size(Texts)];
            User.Location.Assign(Text);
            User.Alias.Assign(Text);
            // Just three different values, for long runs of equal integers.
            User.NoCalls = I % 3;
            // A length byte above the capacity counts as the capacity; the bytes after the
            // field differ from user to user.
            User.Lang.Assign(I % 2 ? "ABCDEFGH" : "abcdefgh");
            User.Lang.Length = 200;
            User.LastRead = 0x41414141 + I;
        }
        for (int Id = 0; Id < Catalogue.Count(); ++Id) {
            const TFieldEntry &Entry = Catalogue.Entry(Id);
            SCOPED_TRACE(Catalogue.Name(Id));
            // For a text field the two may be different functions, one bound to the capacity and
            // one from the table by kind; both must agree with their in-place run.
            for (const TFieldCompare Compare : {FieldCompareFor(Entry), FieldCompare[Entry.Kind]}) {
                InPlaceCompare = Compare;
                for (const bool Ascending : {true, false}) {
                    // Compare is passed as itself here, which lets SortByField recognise it and
                    // prepare keys; InPlace hides the same comparison from it.
                    const TSortResult Prepared = SortWith(Users, Entry, Compare, Ascending);
                    EXPECT_EQ(Prepared, SortWith(Users, Entry, InPlace, Ascending))
                        << (Ascending ? "ascending" : "descending");
                    // Without this, two sorts that failed alike would pass as equal.
                    EXPECT_EQ(Prepared.Error, "");
                }
            }
        }
        // Done after the loop over all fields, which expects every sort to succeed.
        Users.Get(900)->LastDate = 0;
        const TFieldEntry &LastDate = Catalogue.Entry(fiLastDate);
        InPlaceCompare = CompareDateField;
        const TSortResult Failed = SortWith(Users, LastDate, CompareDateField, true);
        EXPECT_EQ(Failed.Error, "Invalid argument to date encode");
        // Equality covers the half-sorted RowOrder as well, so both ways must fail at the same
        // point of the sort.
        EXPECT_EQ(Failed, SortWith(Users, LastDate, InPlace, true));
    }
    // Puts back the pair the other tests select, since the selection is shared by the whole
    // process.
    SelectCodePages({437, 1252});
}

TEST(SortByField, KeysKeptFromTheLastSortFollowEveryChangeOfTheList)
{
    // The same list sorted again and again by one field while users leave, come back, change
    // their text (also only its case), arrive by the hundred, and the code pages or the sort
    // field change in between: each sort as the comparisons in place give it.
    const TFieldCatalogue Catalogue;
    struct TStep
    {
        const char *Name;
        // A plain function pointer: the lambdas capture nothing and change the list they are
        // given. Steps build on each other, so the indices below refer to the list as the earlier
        // steps left it.
        void (*Change)(TBrevandUsers &Users);
    };
    static const TStep Steps[] = {
        {"first sort", [](TBrevandUsers &) {}},
        {"again unchanged", [](TBrevandUsers &) {}},
        {"one removed", [](TBrevandUsers &Users) { ASSERT_EQ(Users.Remove(Users.Get(500)), 500); }},
        {"first and last removed",
         [](TBrevandUsers &Users) {
             Users.Remove(Users.Get(0));
             // Count is read after the first removal: of 599 users 598 are left, and index 597 is
             // the last.
             Users.Remove(Users.Get(static_cast<std::int16_t>(Users.Count() - 1)));
         }},
        {"removed one back under its handle",
         [](TBrevandUsers &Users) {
             // The handle and the copy are taken before the removal, while index 300 still means
             // this user.
             const TUserHandle Former = Users.HandleOf(300);
             auto Copy = std::make_unique<TUserRecord>(*Users.Get(300));
             Users.Remove(Users.Get(300));
             // Sorting by both tested fields while the user is away makes the kept keys go on
             // without it, whichever field is being tested. The user then returns under a handle
             // those keys may have known before.
             SortWith(Users, TFieldCatalogue().Entry(fiName), FieldCompare[fkText], true);
             SortWith(Users, TFieldCatalogue().Entry(fiLocation), FieldCompare[fkText], true);
             ASSERT_TRUE(Users.Insert(300, Copy, Former));
         }},
        {"renamed",
         [](TBrevandUsers &Users) {
             // Written straight into the record, without any call that adds or removes a user, so
             // the sort has to notice the change by itself.
             Users.Get(10)->Name.Assign("Aaron Aardvark");
             Users.Get(10)->Location.Assign("Zzyzx");
         }},
        {"only the case changed",
         [](TBrevandUsers &Users) {
             Users.Get(20)->Name.Assign(AnsiUpperCase(Users.Get(20)->Name.View()));
             Users.Get(20)->Location.Assign(AnsiUpperCase(Users.Get(20)->Location.View()));
         }},
        {"a letter changed, the length kept",
         [](TBrevandUsers &Users) {
             for (const std::int16_t I : {std::int16_t(50), std::int16_t(51)}) {
                 std::string Name(Users.Get(I)->Name.View());
                 // The first letter is sure to change: Z becomes A, everything else becomes Z.
                 // With the length unchanged, comparing lengths would not reveal it.
                 Name[0] = Name[0] == 'Z' ? 'A' : 'Z';
                 Users.Get(I)->Name.Assign(Name);
                 Users.Get(I)->Location.Assign(I == 50 ? "Aachen" : "Zagreb");
             }
         }},
        {"a name's last letter dropped",
         [](TBrevandUsers &Users) {
             TUserRecord &User = *Users.Get(30);
             // Only the length byte changes and the dropped letter stays in the record. The name
             // must not be empty, or 0 would wrap to 255.
             User.Name.Length = static_cast<unsigned char>(User.Name.Length - 1);
         }},
        {"many added",
         [](TBrevandUsers &Users) {
             for (auto &Record : MakeSampleUsers(300, 77)) {
                 // The prefix keeps the new names apart from those of the users already there.
                 Record->Name.Assign("New " + std::string(Record->Name.View()));
                 Users.Add(Record);
             }
         }},
        {"code pages changed",
         [](TBrevandUsers &) {
             // No record changes, but the text keys may now order differently. The pair stays
             // selected for the steps that follow.
             SelectCodePages({866, 1251});
         }},
        {"sorted by another field between",
         [](TBrevandUsers &Users) {
             SortWith(Users, TFieldCatalogue().Entry(fiAlias), FieldCompare[fkText], false);
         }},
        {"one added, one removed",
         [](TBrevandUsers &Users) {
             auto Record = std::make_unique<TUserRecord>(*Users.Get(40));
             Record->Name.Assign("Between Us");
             ASSERT_TRUE(Users.Insert(41, Record));
             // One in and one out leaves the count as it was, so the count alone does not show
             // that the list changed.
             Users.Remove(Users.Get(450));
         }},
    };
    for (const TFieldId Field : {fiName, fiLocation}) {
        const TFieldEntry &Entry = Catalogue.Entry(Field);
        SCOPED_TRACE(Catalogue.Name(Field));
        // Needed on each round, because the steps of the round before end with the other pair
        // selected.
        SelectCodePages({437, 1252});
        TBrevandUsers Users;
        for (auto &Record : MakeSampleUsers(600, 5))
            ASSERT_TRUE(Users.Add(Record));
        InPlaceCompare = FieldCompareFor(Entry);
        for (const TStep &Step : Steps) {
            SCOPED_TRACE(Step.Name);
            Step.Change(Users);
            // Each step is checked from three starting orders and in the directions up, down and
            // up again, so that a sort also follows one in the opposite direction.
            for (const TInput Input : {TInput::InOrder, TInput::Reversed, TInput::OneTwice})
                for (const bool Ascending : {true, false, true}) {
                    const TSortResult Kept
                        = SortFrom(Users, Entry, FieldCompareFor(Entry), Ascending, Input);
                    // Runs on the same list right after the sort with kept keys, from the same
                    // starting order, and serves as the reference.
                    EXPECT_EQ(Kept, SortFrom(Users, Entry, InPlace, Ascending, Input))
                        << (Ascending ? "ascending" : "descending") << " from input "
                        << static_cast<int>(Input);
                }
        }
    }
    SelectCodePages({437, 1252});
}

} // namespace
