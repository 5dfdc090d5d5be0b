// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// One field of a user set from a text, by the rules of the edit dialogs, checked by the bytes
// of the whole record; and the names that find a field.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "fields/catalogue.h"
#include "fields/recordfields.h"
#include "fields/setfield.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "support/tempdir.h"
#include "userbase/textusers.h"

namespace {

// Every byte set, so that a write outside the field or into a text's slack shows.
TUserRecord Patterned()
{
    TUserRecord Record;
    auto *Bytes = reinterpret_cast<unsigned char *>(&Record);
    // The bytes run from 0x41 to 0x57 and then repeat. None of them is zero, so a stray clearing
    // shows as well as a stray copy, and with a period of 23 the same byte of two neighbouring
    // 32-bit fields differs.
    for (std::size_t I = 0; I < sizeof Record; ++I)
        Bytes[I] = static_cast<unsigned char>(0x41 + I % 23);
    // Only Name gets a readable value here; the other fields keep the pattern until a case writes
    // to them.
    Record.Name.Assign("Ivan Petrov");
    return Record;
}

std::int32_t StoredDay(int Year, int Month, int Day)
{
    // The cases name a calendar day and leave the stored number to DateToStored, so they don't
    // depend on which day it counts from.
    return DateToStored(EncodeDate(Year, Month, Day));
}

struct TSetCase
{
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char *Name;
    TRecordFieldId Field;
    const char *Text;
    // A lambda converts to this plain pointer only while it captures nothing, so an entry must
    // write its expected values out in full.
    void (*Expect)(TUserRecord &); // the change the text makes to Patterned()
};

// Numbers wider than their field wrap: 300 - 256 leaves 44 in the one byte of Lines, and 70000 -
// 65536 leaves 4464 in the 16 bits of Security. The long name has 43 characters and keeps the
// first 36, so its last word ends as "Abc". Minutes are multiplied by 60. The leap day of 2000 is
// expected to have the stored number of 1 March, and an empty birth date is stored as 364, which
// LoadFieldValue gives back as date 0.
const TSetCase SetCases[] = {
    {"NameCapitalisedAndSpacesCollapsed", rfName, "john  smith",
     [](TUserRecord &R) { R.Name.Assign("John Smith"); }},
    {"NameNotLowered", rfName, "anna-maria van.dyke",
     [](TUserRecord &R) { R.Name.Assign("Anna-maria Van.Dyke"); }},
    {"NameCutAfterCapitalising", rfName, "abcdefghij abcdefghij abcdefghij abcdefghij",
     [](TUserRecord &R) { R.Name.Assign("Abcdefghij Abcdefghij Abcdefghij Abc"); }},
    {"CyrillicNameRaisedInTheAnsiPage", rfName, "\xE8\xE2\xE0\xED",
     [](TUserRecord &R) { R.Name.Assign("\xC8\xE2\xE0\xED"); }},
    {"TextCutToItsCapacity", rfLang, "GERMANISCH",
     [](TUserRecord &R) { R.Lang.Assign("GERMANIS"); }},
    {"TextKeptAsTyped", rfLocation, "  berlin ",
     [](TUserRecord &R) { R.Location.Assign("  berlin "); }},
    {"EmptyText", rfAlias, "", [](TUserRecord &R) { R.Alias.Assign(""); }},
    {"LinesKeepTheLowByte", rfLines, "300", [](TUserRecord &R) { R.Lines = 44; }},
    {"SecurityKeepsTheLow16Bits", rfSecurity, "-1", [](TUserRecord &R) { R.Security = 0xFFFF; }},
    {"SecurityAbove16Bits", rfSecurity, "70000", [](TUserRecord &R) { R.Security = 4464; }},
    {"NumberWithBlanksAndSign", rfDownloads, " +42 ", [](TUserRecord &R) { R.Downloads = 42; }},
    {"NegativeNumber", rfUploadsK, "-5", [](TUserRecord &R) { R.UploadsK = -5; }},
    {"LargestNumber", rfTodayK, "2147483647", [](TUserRecord &R) { R.TodayK = 2147483647; }},
    {"MinutesStoredAsSeconds", rfTimeUsedToday, "2", [](TUserRecord &R) { R.TimeUsedToday = 120; }},
    {"ProtocolByName", rfProtocol, "zmodem", [](TUserRecord &R) { R.Protocol = 6; }},
    {"ProtocolByPosition", rfProtocol, "3", [](TUserRecord &R) { R.Protocol = 3; }},
    {"EmulationByName", rfEmulation, "TTY", [](TUserRecord &R) { R.Emulation = 1; }},
    {"FlagYes", rfGuest, "yes", [](TUserRecord &R) { R.Guest = 1; }},
    {"FlagOff", rfMore, "OFF", [](TUserRecord &R) { R.More = 0; }},
    {"FlagOne", rfFrames, "1", [](TUserRecord &R) { R.Frames = 1; }},
    {"BirthDate", rfBirthDate, "1977-05-09",
     [](TUserRecord &R) { R.BirthDate = StoredDay(1977, 5, 9); }},
    {"BirthDateOfLeapDay2000", rfBirthDate, "2000-02-29",
     [](TUserRecord &R) { R.BirthDate = StoredDay(2000, 3, 1); }},
    {"NoBirthDate", rfBirthDate, "", [](TUserRecord &R) { R.BirthDate = 364; }},
    {"CommentWithItsLineBreak", rfComment, "one\r\ntwo",
     [](TUserRecord &R) { R.Comment.Assign("one\r\ntwo"); }},
};

class SetFieldFromTextTest : public testing::TestWithParam<TSetCase>
{
protected:
    // The Cyrillic name is given as bytes of code page 1251, so that page must be the ANSI one
    // before the text is capitalised.
    void SetUp() override { SelectCodePages({866, 1251}); }
    // The selection is not held by the fixture and outlives the test, so tests that run later in
    // the same process would otherwise inherit the Cyrillic pages.
    void TearDown() override { SelectCodePages({437, 1252}); }
};

// Two equal records take the change by different ways, one through SetFieldFromText and one by
// writing the member directly, and must end up byte for byte the same. Comparing only the field
// would miss a write that spills into its neighbour.
TEST_P(SetFieldFromTextTest, ChangesTheFieldAndNothingElse)
{
    const TSetCase &Case = GetParam();
    TUserRecord Record = Patterned();
    TUserRecord Expected = Patterned();
    Case.Expect(Expected);
    SetFieldFromText(Record, RecordField(Case.Field), Case.Text);
    // The comparison also covers the bytes of a text field behind its current length, so
    // SetFieldFromText has to leave them just as Assign does.
    EXPECT_EQ(std::memcmp(&Record, &Expected, sizeof Record), 0) << Case.Text;
}

INSTANTIATE_TEST_SUITE_P(Cases, SetFieldFromTextTest, testing::ValuesIn(SetCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

struct TRefusedCase
{
    const char *Name;
    TRecordFieldId Field;
    const char *Text;
    TSetFieldFailure Failure;
};

// The limits sit right beside values that SetCases accepts: 2147483648 is one more than the
// largest number, and protocol 7 is one more than zmodem's 6. An emulation of -1 must be refused
// as text because StoreFieldValue takes -1 as no choice and would quietly store nothing. The
// fields that are only shown are refused even with a well-formed value, such as a real date for
// LastDate.
const TRefusedCase RefusedCases[] = {
    {"EmptyName", rfName, "", TSetFieldFailure::EmptyName},
    {"NameOfSpaces", rfName, "   ", TSetFieldFailure::EmptyName},
    {"Letters", rfDownloads, "12a", TSetFieldFailure::NotANumber},
    {"NoDigits", rfLines, "", TSetFieldFailure::NotANumber},
    {"Fraction", rfUploads, "1.5", TSetFieldFailure::NotANumber},
    {"Beyond32Bits", rfDownloads, "2147483648", TSetFieldFailure::OutOfRange},
    {"ProtocolBeyondTheList", rfProtocol, "7", TSetFieldFailure::NotAnItem},
    {"NegativeEmulation", rfEmulation, "-1", TSetFieldFailure::NotAnItem},
    {"UnknownItem", rfEmulation, "VT100", TSetFieldFailure::NotAnItem},
    {"NotAFlag", rfGuest, "maybe", TSetFieldFailure::NotAFlag},
    {"NoSuchDay", rfBirthDate, "2019-02-30", TSetFieldFailure::NotADate},
    {"ShortYear", rfBirthDate, "77-05-09", TSetFieldFailure::NotADate},
    {"LocalDateForm", rfBirthDate, "5/9/77", TSetFieldFailure::NotADate},
    {"CallsAreOnlyShown", rfNoCalls, "0", TSetFieldFailure::Fixed},
    {"LastDateIsOnlyShown", rfLastDate, "2020-01-01", TSetFieldFailure::Fixed},
    {"FlagsAreShownNowhere", rfFlags, "X", TSetFieldFailure::Fixed},
};

// A separate fixture is needed because TestWithParam is bound to one parameter type, and these
// cases carry a failure in place of an expected change.
class SetFieldRefusedTest : public testing::TestWithParam<TRefusedCase>
{
};

TEST_P(SetFieldRefusedTest, SaysWhyAndLeavesTheRecord)
{
    const TRefusedCase &Case = GetParam();
    TUserRecord Record = Patterned();
    // Taken before the call, since the record must be compared with its state before the refusal
    // and not with a fresh pattern.
    const TUserRecord Before = Record;
    try {
        SetFieldFromText(Record, RecordField(Case.Field), Case.Text);
        // FAIL returns from the test at once, so an accepted text is reported once and the record
        // is not compared afterwards.
        FAIL() << "accepted " << Case.Text;
    } catch (const ESetFieldError &Error) {
        EXPECT_EQ(Error.Failure, Case.Failure) << Error.what();
        // Compares addresses: the error must point to the very entry that RecordField returns, not
        // to a copy of it.
        EXPECT_EQ(Error.Field, &RecordField(Case.Field));
    }
    // A refusal has to come before the first byte is written; a value stored and then rejected
    // would show here.
    EXPECT_EQ(std::memcmp(&Record, &Before, sizeof Record), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetFieldRefusedTest, testing::ValuesIn(RefusedCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The text is well formed and names a real day, yet the failure expected is the conversion's own
// EConvertError with its message, not an ESetFieldError. A caller that handles only ESetFieldError
// would therefore let this one through.
TEST(SetFieldFromText, BirthDateIn1900FailsAsTheDialogsDoAndChangesNothing)
{
    TUserRecord Record = Patterned();
    const TUserRecord Before = Record;
    try {
        SetFieldFromText(Record, RecordField(rfBirthDate), "1900-06-01");
        FAIL();
    } catch (const EConvertError &Error) {
        EXPECT_STREQ(Error.what(), InvalidDateEncode);
    }
    EXPECT_EQ(std::memcmp(&Record, &Before, sizeof Record), 0);
}

// Loading undoes the conversions of storing, though not without loss: 125 seconds give 125 / 60 =
// 2 minutes and the odd 5 seconds are dropped. The 16 bits 0xFFFF come back as the signed number
// -1. std::get throws when the variant holds another type, so each line checks the type of the
// value too.
TEST(LoadFieldValue, GivesWhatTheDialogsShow)
{
    TUserRecord Record = Patterned();
    Record.Security = 0xFFFF;
    Record.TimeUsedToday = 125;
    Record.BirthDate = 364;
    Record.Protocol = 7;
    EXPECT_EQ(std::get<std::int32_t>(LoadFieldValue(Record, RecordField(rfSecurity))), -1);
    EXPECT_EQ(std::get<std::int32_t>(LoadFieldValue(Record, RecordField(rfTimeUsedToday))), 2);
    EXPECT_EQ(std::get<TDateTime>(LoadFieldValue(Record, RecordField(rfBirthDate))), 0);
    EXPECT_EQ(std::get<std::int32_t>(LoadFieldValue(Record, RecordField(rfProtocol))), 7);
    // No item chosen stores nothing: the new user's protocol 7 stays.
    StoreFieldValue(Record, RecordField(rfProtocol), std::int32_t {-1});
    EXPECT_EQ(Record.Protocol, 7);
}

struct TNameCase
{
    const char *Word;
    // The count of fields can't be the id of a field, which leaves it free to mark a word that
    // must find nothing.
    TRecordFieldId Field; // rfCount: none
};

// Case, spaces, hyphens and parentheses don't matter, so "Uploads (Kb)" and "uploadsk" find the
// same field. What remains must match a whole name: "call" doesn't find "calls", and "Uploads" is
// not taken for UploadsK. A word with nothing left to compare, such as "--", finds no field.
const TNameCase NameCases[] = {
    {"LastDate", rfLastDate},
    {"last date", rfLastDate},
    {"last-date", rfLastDate},
    {"LASTDATE", rfLastDate},
    {"Последний вход", rfLastDate},
    {"ПОСЛЕДНИЙ ВХОД", rfLastDate},
    {"calls", rfNoCalls},
    {"NoCalls", rfNoCalls},
    {"звонков", rfNoCalls},
    {"Uploads (Kb)", rfUploadsK},
    {"uploadsk", rfUploadsK},
    {"Uploads", rfUploads},
    {"security", rfSecurity},
    {"Уровень доступа", rfSecurity},
    {"TimeUsedToday", rfTimeUsedToday},
    {"Pausing", rfMore},
    {"More", rfMore},
    {"Ёлка", rfCount},
    {"voice phone", rfHPhone},
    {"Телефон модема", rfBPhone},
    {"1st address", rfAddress1},
    {"Reserved1", rfCount},
    {"", rfCount},
    {"--", rfCount},
    {"call", rfCount},
};

TEST(FindRecordField, ByKeyAndByTitleInBothLanguages)
{
    for (const TNameCase &Case : NameCases) {
        const TRecordField *Found = FindRecordField(Case.Word);
        const TRecordField *Expected = Case.Field == rfCount ? nullptr : &RecordField(Case.Field);
        // Both sides are pointers into the one table of fields, so equality means the same entry,
        // and null means no field.
        EXPECT_EQ(Found, Expected) << Case.Word;
    }
}

TEST(FindRecordField, InEnglishOnlyTheRussianTitlesNameNothing)
{
    for (const TNameCase &Case : NameCases) {
        const TRecordField *All = FindRecordField(Case.Word);
        const TRecordField *English = FindRecordField(Case.Word, TFieldNames::English);
        // The expected result is worked out from the search in both languages. "звонков" equals
        // the folded Russian title of the field it found, so the English search must return null;
        // "calls" doesn't, so both searches must agree. A word that finds nothing leaves All null
        // and must find nothing in English either.
        const bool Russian
            = All && FoldedFieldName(Case.Word) == FoldedFieldName(All->RussianTitle);
        EXPECT_EQ(English, Russian ? nullptr : All) << Case.Word;
    }
}

TEST(RecordFields, TitlesOfNamedAndListedFields)
{
    // Where a person named the field: its title. In a list of changes: the catalogue's name,
    // else the member's, as the text user file has it.
    struct
    {
        // The two functions differ only where the catalogue has no name for the field or the title
        // is another word than the listed one.
        TRecordFieldId Field;
        const char *English;
        const char *Listed;
    } Cases[] = {
        {rfNoCalls, "Calls", "Calls"},        {rfTimeUsedToday, "Time used today", "TimeUsedToday"},
        {rfMore, "Pausing", "More"},          {rfSecurity, "Security", "Security"},
        {rfLastRead, "LastRead", "LastRead"}, {rfReserved2, "Reserved2", "Reserved2"},
    };
    for (const auto &Case : Cases) {
        EXPECT_EQ(FieldEnglishTitle(RecordField(Case.Field)), Case.English) << Case.Listed;
        EXPECT_EQ(FieldTitle(RecordField(Case.Field)), Case.Listed) << Case.English;
    }
}

// Guards against two fields sharing a folded name: the search could return only one of them, and
// the other would fail here. Empty titles are left out because an empty word finds nothing.
TEST(FindRecordField, EveryNameFindsItsOwnField)
{
    for (const TRecordField &Field : RecordFields)
        for (const std::string_view Name : {Field.Key, Field.Title, Field.RussianTitle})
            if (IsNamedField(Field) && !Name.empty()) {
                EXPECT_EQ(FindRecordField(Name), &Field) << Name;
            }
}

TEST(RecordFields, TheCatalogueFieldsAreTheCataloguesOwn)
{
    const TFieldCatalogue Catalogue;
    for (int Id = 0; Id < Catalogue.Count(); ++Id) {
        // Ids run without gaps from 0 to Count() - 1, and each must lead to an entry that carries
        // the same id back.
        const TRecordField &Field = CatalogueRecordField(Id);
        EXPECT_EQ(Field.CatalogueId, Id);
        EXPECT_EQ(Field.Title, Catalogue.Name(Id));
        EXPECT_EQ(Field.Offset, Catalogue.Entry(Id).Offset);
        const bool Text = Catalogue.Entry(Id).Kind == fkText;
        EXPECT_EQ(Field.Type == TValueType::Text, Text) << Field.Key;
        if (Text) {
            // Size is one byte more than the number of characters a text field can hold.
            EXPECT_EQ(Field.Size - 1u, TextFieldCapacity(Field.Offset)) << Field.Key;
        }
    }
}

TEST(RecordFields, TheKeysAreThoseOfTheTextUserFile)
{
    TTempDir Dir;
    TTextUsers One;
    auto Record = std::make_unique<TUserRecord>();
    InitNewUser(*Record);
    Record->Name.Assign("A");
    ASSERT_TRUE(One.Add(Record));
    const std::string File = Dir.File("users.bbs");
    One.SaveToFile(File);
    std::set<std::string> Written;
    const std::string Text = ReadFileBytes(File);
    const std::size_t Section = Text.find("[User0]");
    ASSERT_NE(Section, std::string::npos);
    // Starts on the line after the section's header and runs to the end of the file without
    // looking for another header. The user's section must therefore be the last one, which holds
    // as long as a single user is saved.
    for (std::size_t At = Text.find('\n', Section) + 1; At < Text.size();) {
        const std::size_t End = Text.find('\n', At);
        const std::string Line = Text.substr(At, End - At);
        // "Name=A" gives "Name". A line without an equals sign goes in whole, so a blank line adds
        // an empty string, which is erased before the comparison.
        Written.insert(Line.substr(0, Line.find('=')));
        // Without the test for npos, End + 1 would wrap to 0 on a last line that has no line
        // break, and the loop would start over from the top.
        At = End == std::string::npos ? Text.size() : End + 1;
    }
    std::set<std::string> Keys;
    for (const TRecordField &Field : RecordFields)
        if (IsNamedField(Field))
            Keys.insert(std::string(Field.Key));
    Written.erase("");
    // Equality works both ways: it fails for a key in the file that no named field has, and for a
    // named field that the file doesn't write.
    EXPECT_EQ(Written, Keys);
}

} // namespace
