// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/textusers.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "platform/codepages.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "samplebase.h"
#include "support/filesizelimit.h"
#include "support/tempdir.h"
#include "userbase/brevandusers.h"
#include "userbase/dates.h"

namespace {

// ANSI 1251 and OEM 866 spellings of the same Cyrillic texts.
const std::string AnsiIvan = "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2"; // Иван Петров
const std::string OemIvan = "\x88\xA2\xA0\xAD \x8F\xA5\xE2\xE0\xAE\xA2";
const std::string AnsiVanya = "\xC2\xE0\xED\xFF"; // Ваня
const std::string OemVanya = "\x82\xA0\xAD\xEF";
const std::string Flags35 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678";

// A user with a distinct value in every field. Dirty: slack and reserved bytes non-zero,
// Booleans stored as 2 and 9, the Flags length byte above its capacity; what a round trip
// through the text file gives is the same user built clean.
TUserRecord MakeIvan(bool Dirty)
{
    // Assign is used for the texts and plain stores for the rest, so every byte that neither
    // touches keeps the value of this fill: 0x5A when Dirty, zero otherwise.
    TUserRecord R;
    std::memset(&R, Dirty ? 0x5A : 0, sizeof R);
    R.Name.Assign(AnsiIvan);
    R.Location.Assign("Moscow");
    R.Organization.Assign("Org");
    R.Address1.Assign(AnsiIvan); // not converted: written as held
    R.Address2.Assign("A2");
    R.Address3.Assign("A3");
    R.Comment.Assign("Comment");
    R.Password.Assign("Secret");
    R.HPhone.Assign("111");
    R.BPhone.Assign("222");
    R.Lang.Assign("RUSSIAN");
    // The numbers sit where a wrong width or sign would show: a negative LastRead, MsgsPosted at
    // the largest signed 32-bit value, and MsgArea 40000, which would turn into -25536 if it went
    // through a signed 16-bit type.
    R.LastRead = -5;
    R.NoCalls = 12;
    R.Uploads = 3;
    R.Downloads = 4;
    R.UploadsK = 5;
    R.DownloadsK = 6;
    R.TodayK = 7;
    R.MsgsPosted = 2147483647;
    R.LastDate = 40000;
    R.FirstDate = 39000;
    R.BirthDate = 28000;
    R.TimeUsedToday = 600;
    R.TotalTime = 7200;
    R.MsgArea = 40000;
    R.FileArea = 65535;
    // A Dirty 2 here and a Dirty 9 in Guest must both be written as 1, which is what IvanLines
    // holds for the two keys.
    R.TimeCount = Dirty ? 2 : 1;
    R.More = 0;
    R.HotKeys = 1;
    // Protocol and Lines are one byte wide and unsigned: 200 read as a signed byte would give -56.
    // Emulation is the signed one and must appear in the file as -1, not 255.
    R.Protocol = 200;
    R.Lines = 255;
    R.Security = 65535;
    R.Emulation = -1;
    R.ReReadLimit = 1;
    R.Frames = 0;
    R.Flags.Assign(Flags35);
    // Flags35 is exactly 35 characters long. With the length byte at 200 the save must still write
    // just those 35, as the Flags entry of IvanLines demands.
    if (Dirty)
        R.Flags.Length = 200;
    R.Alias.Assign(AnsiVanya);
    R.Guest = Dirty ? 9 : 1;
    return R;
}

// The key lines MakeIvan's user is written as, in order.
const std::vector<std::string> IvanLines = {
    "Name=" + OemIvan,
    "Location=Moscow",
    "Organization=Org",
    "Address1=" + AnsiIvan,
    "Address2=A2",
    "Address3=A3",
    "Comment=Comment",
    "Password=Secret",
    "HPhone=111",
    "BPhone=222",
    "Lang=RUSSIAN",
    "LastRead=-5",
    "NoCalls=12",
    "Uploads=3",
    "Downloads=4",
    "UploadsK=5",
    "DownloadsK=6",
    "TodayK=7",
    "MsgsPosted=2147483647",
    "LastDate=40000",
    "FirstDate=39000",
    "BirthDate=28000",
    "TimeUsedToday=600",
    "TotalTime=7200",
    "MsgArea=40000",
    "FileArea=65535",
    "TimeCount=1",
    "More=0",
    "HotKeys=1",
    "Protocol=200",
    "Lines=255",
    "Security=65535",
    "Emulation=-1",
    "ReReadLimit=1",
    "Frames=0",
    "Flags=" + Flags35,
    "Alias=" + OemVanya,
    "Guest=1",
};

// Compares as raw memory, so two records are equal only if text slack and reserved bytes agree
// too. That is why expected records have to be built from zeroed memory.
std::string Bytes(const TUserRecord &R)
{
    return std::string(reinterpret_cast<const char *>(&R), sizeof R);
}

// Joins the records in list order, so one string comparison covers the count, the order and every
// byte of the users.
std::string RecordsOf(const TUsers &Users)
{
    std::string Result;
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        Result += Bytes(*Users.Get(I));
    return Result;
}

// The non-blank lines of one section of an INI text, without CRs.
std::vector<std::string> SectionLines(const std::string &Text, const std::string &Section)
{
    // Comment lines inside the section are returned like keys, and a second section of the same
    // name adds its lines to the first. The header must match in letter case, with nothing after
    // the bracket.
    std::vector<std::string> Lines;
    bool Inside = false;
    std::size_t Begin = 0;
    while (Begin < Text.size()) {
        std::size_t End = Text.find('\n', Begin);
        // A last line without a line feed runs to the end of the text; Begin then lands one past
        // the size, which ends the loop.
        if (End == std::string::npos)
            End = Text.size();
        std::string Line = Text.substr(Begin, End - Begin);
        Begin = End + 1;
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        // Any line that starts with a bracket switches the state, so the wanted section ends at
        // the next header of another name.
        if (!Line.empty() && Line[0] == '[')
            Inside = Line == "[" + Section + "]";
        else if (Inside && !Line.empty())
            Lines.push_back(Line);
    }
    return Lines;
}

class TextUsersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The OEM page comes first, then the ANSI page. They must be set before a save or load,
        // because the expected Cyrillic bytes of Name and Alias depend on this pair.
        SelectCodePages({866, 1251});
        // The hook captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        PreviousHook_
            = SetMessageHook([this](const std::string &Text) { Messages.push_back(Text); });
        // A named, modified document lets Load prove that a good read changes nothing here, and
        // lets ExpectFailed see the name being reset.
        Document.HasFileName = true;
        Document.CurrentFileName = "before.brv";
        Document.Modified = true;
    }
    void TearDown() override
    {
        SetMessageHook(PreviousHook_);
        SelectCodePages({437, 1252});
    }

    // A refused Add is a fatal failure, but ASSERT_TRUE returns only from this helper; the calling
    // test runs on.
    static void AddTo(TUsers &List, const TUserRecord &Record)
    {
        auto User = std::make_unique<TUserRecord>(Record);
        ASSERT_TRUE(List.Add(User));
    }
    // All fields but the name are zero, not the defaults that a missing key gets when a file is
    // read: Lang is empty here, for example, and Lines is 0.
    static void AddNamed(TUsers &List, std::string_view Name)
    {
        TUserRecord R {};
        R.Name.Assign(Name);
        AddTo(List, R);
    }

    // Loads Text written as the file and expects success: no message, the document as it was.
    void Load(const std::string &Text)
    {
        WriteFileBytes(Path, Text);
        Users.LoadFromFile(Path, Document);
        // Messages gathers over the whole test, so a test that provoked a message must clear it
        // before it calls Load.
        EXPECT_TRUE(Messages.empty());
        EXPECT_TRUE(Document.HasFileName);
        EXPECT_EQ(Document.CurrentFileName, "before.brv");
        EXPECT_TRUE(Document.Modified);
    }

    // A user without a name shows up as an empty string, so gaps in the file stay visible in the
    // result.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> Result;
        for (std::int16_t I = 0; I < Users.Count(); ++I)
            Result.emplace_back(Users.Get(I)->Name.View());
        return Result;
    }

    // Fits only loads of Path into Users, with exactly one message since the last clear. A failed
    // load resets the document's name and leaves no users, not even those read before the failure.
    void ExpectFailed()
    {
        EXPECT_EQ(Messages, std::vector<std::string> {"Error while opening the file " + Path});
        EXPECT_FALSE(Document.HasFileName);
        EXPECT_EQ(Document.CurrentFileName, "<No Name>");
        EXPECT_EQ(Users.Count(), 0);
    }

    TTempDir Dir;
    // Members are initialized in the order of declaration, so Dir has to stay above Path, whose
    // initializer calls it.
    std::string Path = Dir.File("users.bbs");
    TTextUsers Users;
    TDocumentState Document;
    std::vector<std::string> Messages;

private:
    TMessageHook PreviousHook_;
};

TEST_F(TextUsersTest, TwoUsersRoundTrip)
{
    EXPECT_TRUE(Users.IsTextFormat());
    // A second user with an empty Lang, every Boolean false and the largest emulation.
    const auto MakeSmith = [](bool Dirty) {
        TUserRecord R = MakeIvan(Dirty);
        // Ivan's name takes 11 bytes and John Smith 10, so without the clearing one old byte would
        // stay behind the new text and the comparison with the record read back would fail.
        if (!Dirty) { // no slack left over from Ivan's longer texts
            std::memset(R.Name.Chars, 0, sizeof R.Name.Chars);
            std::memset(R.Address1.Chars, 0, sizeof R.Address1.Chars);
            std::memset(R.Lang.Chars, 0, sizeof R.Lang.Chars);
        }
        R.Name.Assign("John Smith");
        R.Address1.Assign("");
        R.Lang.Assign("");
        R.TimeCount = R.HotKeys = R.ReReadLimit = R.Guest = 0;
        R.Emulation = 127;
        return R;
    };
    AddTo(Users, MakeIvan(true));
    AddTo(Users, MakeSmith(true));
    // Taken before the save, so that the dirty bytes themselves can be compared afterwards.
    const std::string InMemory = RecordsOf(Users);

    Users.SaveToFile(Path);
    EXPECT_EQ(RecordsOf(Users), InMemory) << "the save converts copies, not the records";
    const std::string Text = ReadFileBytes(Path);
    EXPECT_EQ(SectionLines(Text, "Info"), std::vector<std::string> {"UsersCount=2"});
    EXPECT_EQ(SectionLines(Text, "User0"), IvanLines);
    // Equal line counts mean that Smith's empty Address1 and Lang are still written as keys. If
    // Lang were left out, the next load would give it the default English.
    EXPECT_EQ(SectionLines(Text, "User1").size(), IvanLines.size());
    EXPECT_TRUE(SectionLines(Text, "User2").empty());

    // The list still holds the two dirty users at this point; a count of 2 afterwards shows that
    // the load replaces them and does not append.
    Load(Text);
    ASSERT_EQ(Users.Count(), 2);
    EXPECT_EQ(Bytes(*Users.Get(0)), Bytes(MakeIvan(false)));
    EXPECT_EQ(Bytes(*Users.Get(1)), Bytes(MakeSmith(false)))
        << "an empty Lang stays empty; slack and reserved bytes read as zero";
}

TEST_F(TextUsersTest, MissingKeysTakeTheDefaults)
{
    // A missing LastDate or FirstDate takes the current date. Reading the clock on both sides of
    // the load keeps the test valid when the date changes in between.
    const std::int32_t Before = DateToStored(Now());
    Load("[Info]\nUsersCount=1\n[User0]\nName=Ann\n");
    const std::int32_t After = DateToStored(Now());
    ASSERT_EQ(Users.Count(), 1);
    TUserRecord R = *Users.Get(0);
    EXPECT_TRUE(R.LastDate == Before || R.LastDate == After) << R.LastDate;
    EXPECT_TRUE(R.FirstDate == Before || R.FirstDate == After) << R.FirstDate;

    TUserRecord Expected {};
    Expected.Name.Assign("Ann");
    Expected.Lang.Assign("English");
    // The two dates are copied from the result, having been checked above, so the byte comparison
    // does not depend on the clock. Fields not set here have zero or empty text as their default.
    Expected.LastDate = R.LastDate;
    Expected.FirstDate = R.FirstDate;
    Expected.BirthDate = DateToStored(EncodeDate(1977, 5, 9));
    Expected.More = Expected.HotKeys = 1;
    Expected.Protocol = 7;
    Expected.Lines = 24;
    Expected.Security = 1;
    EXPECT_EQ(Bytes(R), Bytes(Expected));
}

TEST_F(TextUsersTest, HandEditedSectionsReadAsSaved)
{
    // The saved lines of a user changed as a hand edit would: each variant must read as the
    // saved lines do, except for the change it names.
    const auto Join = [](const std::vector<std::string> &Lines, const std::string &Break) {
        std::string Text = "[Info]" + Break + "UsersCount=1" + Break + "[User0]" + Break;
        for (const std::string &Line : Lines)
            Text += Line + Break;
        return Text;
    };
    // The prefixes passed in end with the equals sign, so only the key itself is dropped and not
    // another key that begins with the same letters.
    const auto Without = [](const std::string &Prefix) {
        std::vector<std::string> Lines;
        for (const std::string &Line : IvanLines)
            if (Line.rfind(Prefix, 0) != 0)
                Lines.push_back(Line);
        return Lines;
    };
    // Of turns one saved line into any number of lines, which lets a variant put twins, comments
    // or blank lines next to each key.
    const auto Each = [](const std::function<std::vector<std::string>(const std::string &)> &Of) {
        std::vector<std::string> Lines;
        for (const std::string &Line : IvanLines)
            for (std::string &Made : Of(Line))
                Lines.push_back(std::move(Made));
        return Lines;
    };
    const auto Upper = [](std::string Name) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        for (char &C : Name)
            C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
        return Name;
    };
    // A record read from the file has no slack left over from a longer name.
    const auto Rename = [](TUserRecord &R, std::string_view Name) {
        std::memset(R.Name.Chars, 0, sizeof R.Name.Chars);
        R.Name.Assign(Name);
    };
    std::vector<std::string> Reversed(IvanLines.rbegin(), IvanLines.rend());
    std::vector<std::string> TwinFirst = IvanLines;
    // The first of several equal keys wins, whatever its letter case: lines=3 ahead of Lines=255
    // must give 3. The case with later twins set to 9 checks the same rule from the other side,
    // where the saved values must stay.
    TwinFirst.insert(TwinFirst.begin(), "lines=3");
    const struct
    {
        const char *Name;
        std::string Text;
        std::function<void(TUserRecord &)> Change;
    } Cases[] = {
        {"keys in reverse order", Join(Reversed, "\n"), {}},
        {"CR LF line ends", Join(IvanLines, "\r\n"), {}},
        {"reversed with CR LF", Join(Reversed, "\r\n"), {}},
        {"a later twin of every key, in capitals",
         Join(Each([&](const std::string &Line) {
                  return std::vector<std::string> {Line,
                                                   Upper(Line.substr(0, Line.find('='))) + "=9"};
              }),
              "\n"),
         {}},
        {"blanks, comments and blank lines around every key",
         Join(Each([](const std::string &Line) {
                  // Three lines per key: a commented twin that must not count, an empty line, and
                  // the key with blanks and tabs around both name and value. Blanks inside a
                  // value, as in Ivan's name, have to survive the trimming.
                  const std::size_t Equals = Line.find('=');
                  return std::vector<std::string> {"; " + Line.substr(0, Equals) + "=9", "",
                                                   " \t" + Line.substr(0, Equals) + " = "
                                                       + Line.substr(Equals + 1) + " \t"};
              }),
              "\n"),
         {}},
        {"a twin before the key", Join(TwinFirst, "\n"), [](TUserRecord &R) { R.Lines = 3; }},
        {"a missing key", Join(Without("Security="), "\n"), [](TUserRecord &R) { R.Security = 1; }},
        {"the first key missing", Join(Without("Name="), "\r\n"),
         [&](TUserRecord &R) { Rename(R, ""); }},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Load(Case.Text);
        ASSERT_EQ(Users.Count(), 1);
        TUserRecord Expected = MakeIvan(false);
        // An empty function means that the variant changes nothing; calling it would throw
        // std::bad_function_call.
        if (Case.Change)
            Case.Change(Expected);
        EXPECT_EQ(Bytes(*Users.Get(0)), Bytes(Expected));
    }

    // Sections out of their order, and a user's twin section later on, which gives nothing.
    std::string Text = "[User1]\n";
    // User1 is placed ahead of User0 with its keys reversed, and only its name differs from
    // Ivan's.
    for (const std::string &Line : Reversed)
        Text += (Line.rfind("Name=", 0) == 0 ? "Name=Second" : Line) + "\n";
    // Join puts its own Info section in front; cutting that prefix leaves just the User0 section.
    Text += Join(IvanLines, "\n").substr(std::string("[Info]\nUsersCount=1\n").size());
    // Both twins come too late to matter: the name Third must not replace Second, and the list
    // follows the section numbers rather than their order in the text.
    Text += "[USER1]\nName=Third\n[Info]\nUsersCount=2\n";
    Load("[Info]\nUsersCount=2\n" + Text);
    ASSERT_EQ(Names(), (std::vector<std::string> {AnsiIvan, "Second"}));
    TUserRecord Second = MakeIvan(false);
    Rename(Second, "Second");
    EXPECT_EQ(Bytes(*Users.Get(1)), Bytes(Second));
}

TEST_F(TextUsersTest, ValuesAreCutToTheirFields)
{
    // One hundred characters exceed the capacity of every text field tested below.
    const std::string Long(100, 'x');
    // Each case names a field by offset and width, so one loop can check fields of different types
    // as unsigned bit patterns: Emulation=-128 is expected as 128.
    struct TCase
    {
        const char *Line;
        std::size_t Offset;
        std::size_t Width;
        std::uint32_t Expected;
    };
    // Numbers that fit 32 bits are cut to the low bytes of the field: Lines=300 gives 300 - 256 =
    // 44, FileArea=70000 gives 70000 - 65536 = 4464. Text that is no number gives the key's
    // default, so Protocol=abc is 7. 99999999999 does not fit 32 bits and gives NoCalls its
    // default 0, not the low bits 1215752191. For Booleans any number but zero becomes 1.
    const TCase Cases[] = {
        {"Lines=0x1F", offsetof(TUserRecord, Lines), 1, 31},
        {"Lines=300", offsetof(TUserRecord, Lines), 1, 44},
        {"Lines=-1", offsetof(TUserRecord, Lines), 1, 255},
        {"Protocol=abc", offsetof(TUserRecord, Protocol), 1, 7},
        {"Protocol=", offsetof(TUserRecord, Protocol), 1, 7},
        {"Emulation=255", offsetof(TUserRecord, Emulation), 1, 255},
        {"Emulation=-128", offsetof(TUserRecord, Emulation), 1, 128},
        {"Security=65537", offsetof(TUserRecord, Security), 2, 1},
        {"Security=0xFFFF", offsetof(TUserRecord, Security), 2, 65535},
        {"MsgArea=-1", offsetof(TUserRecord, MsgArea), 2, 65535},
        {"FileArea=70000", offsetof(TUserRecord, FileArea), 2, 4464},
        {"NoCalls=0xFFFFFFFF", offsetof(TUserRecord, NoCalls), 4, 0xFFFFFFFF},
        {"NoCalls= 42 ", offsetof(TUserRecord, NoCalls), 4, 42},
        {"NoCalls=99999999999", offsetof(TUserRecord, NoCalls), 4, 0},
        {"BirthDate=0x100", offsetof(TUserRecord, BirthDate), 4, 256},
        {"LastDate=-2147483648", offsetof(TUserRecord, LastDate), 4, 0x80000000},
        {"More=0", offsetof(TUserRecord, More), 1, 0},
        {"More=2", offsetof(TUserRecord, More), 1, 1},
        {"HotKeys=x", offsetof(TUserRecord, HotKeys), 1, 1},
        {"Guest=-7", offsetof(TUserRecord, Guest), 1, 1},
        {"Frames=0x0", offsetof(TUserRecord, Frames), 1, 0},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Line);
        Load(std::string("[Info]\nUsersCount=1\n[User0]\n") + Case.Line + "\n");
        ASSERT_EQ(Users.Count(), 1);
        // Value starts at zero because memcpy fills only Width bytes. They have to be the low ones
        // for the comparison to hold, so this relies on a little-endian machine.
        std::uint32_t Value = 0;
        std::memcpy(&Value, reinterpret_cast<const char *>(Users.Get(0)) + Case.Offset, Case.Width);
        EXPECT_EQ(Value, Case.Expected);
    }

    Load("[Info]\nUsersCount=1\n[User0]\nName=" + Long + "\nComment=" + Long + "\nLang=" + Long
         + "\nAlias=" + Long + "\n");
    ASSERT_EQ(Users.Count(), 1);
    const TUserRecord &R = *Users.Get(0);
    // The texts are cut to their capacities of 36, 80, 8 and 15 characters, while Flags, whose key
    // is missing, stays empty.
    EXPECT_EQ(R.Name.View(), Long.substr(0, 36));
    EXPECT_EQ(R.Comment.View(), Long.substr(0, 80));
    EXPECT_EQ(R.Lang.View(), Long.substr(0, 8));
    EXPECT_EQ(R.Alias.View(), Long.substr(0, 15));
    EXPECT_EQ(R.Flags.Length, 0);
}

TEST_F(TextUsersTest, UsersCountAndMissingSections)
{
    struct TCase
    {
        const char *Name;
        std::string Text;
        std::vector<std::string> Names;
    };
    const std::string Ann = "[User0]\nName=Ann\n";
    // A missing section below the count yields a user without a name, but names must be unique
    // regardless of letter case and the empty name counts as one. So with a count of 3 and ANN
    // after Ann, User1 is dropped and the missing User2 gives the empty name. A count in the
    // billions therefore ends with a handful of users. [User05] is not taken for user 5, and a
    // number of thirty digits is passed over.
    const TCase Cases[] = {
        {"no count", Ann, {}},
        {"count 0", "[Info]\nUsersCount=0\n" + Ann, {}},
        {"negative count", "[Info]\nUsersCount=-3\n" + Ann, {}},
        {"keys in other letter case", "[INFO]\nuserscount=0x1\n[user0]\nNAME=Ann\n", {"Ann"}},
        {"a gap gives a user without a name",
         "[Info]\nUsersCount=3\n" + Ann + "[User2]\nName=Bob\n",
         {"Ann", "", "Bob"}},
        {"only one user without a name",
         "[Info]\nUsersCount=4\n[User0]\nNoCalls=1\n[User3]\nName=Bob\n",
         {"", "Bob"}},
        {"the first of a name wins",
         "[Info]\nUsersCount=3\n" + Ann + "[User1]\nName=ANN\n",
         {"Ann", ""}},
        {"a count above the sections", "[Info]\nUsersCount=200000\n" + Ann, {"Ann", ""}},
        {"a section number of thirty digits",
         "[Info]\nUsersCount=2147483647\n[User" + std::string(30, '9') + "]\nName=Eve\n" + Ann,
         {"Ann", ""}},
        {"a damaged count of billions",
         "[Info]\nUsersCount=2147483647\n[User7]\nName=Cid\n" + Ann + "[User05]\nName=Dan\n",
         {"Ann", "", "Cid"}},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The extra user must be gone after each load, also when the file gives no users at all.
        AddNamed(Users, "Old");
        Load(Case.Text);
        EXPECT_EQ(Names(), Case.Names);
    }

    Load("[Info]\nUsersCount=2\n[user0]\nname=Ann\nNOCALLS=5\n[USER1]\nNaMe=Bob\nlAnG=DE\n");
    ASSERT_EQ(Users.Count(), 2);
    // The braces make a copy, so EXPECT_EQ does not bind a reference to the record's field.
    EXPECT_EQ(std::int32_t {Users.Get(0)->NoCalls}, 5);
    EXPECT_EQ(Users.Get(1)->Lang.View(), "DE");
}

TEST_F(TextUsersTest, SavingKeepsWhatItDoesNotWrite)
{
    // Besides the old count the file holds a comment, a foreign section and a foreign key in Info,
    // all of which a save has to leave alone.
    WriteFileBytes(Path, "; users\n[Other]\nKey=1\n[Info]\nUsersCount=9\nNote=kept\n");
    for (const char *Name : {"Ann", "Bob", "Cid"})
        AddNamed(Users, Name);
    Users.SaveToFile(Path);
    const std::string OldUser2 = "Name=Cid";
    ASSERT_EQ(SectionLines(ReadFileBytes(Path), "User2").front(), OldUser2);

    // With Bob gone Cid moves from index 1 + 1 to index 1, so the next save writes him as User1
    // while the old User2 section still names him as well.
    Users.Remove(Users.Get(1));
    Users.SaveToFile(Path);
    const std::string Text = ReadFileBytes(Path);
    EXPECT_EQ(Text.rfind("; users\n[Other]\nKey=1\n", 0), 0u) << Text;
    // The count is replaced where it stood, ahead of Note, and not added at the end.
    EXPECT_EQ(SectionLines(Text, "Info"), (std::vector<std::string> {"UsersCount=2", "Note=kept"}));
    EXPECT_EQ(SectionLines(Text, "User1").front(), "Name=Cid");
    EXPECT_EQ(SectionLines(Text, "User2").front(), OldUser2) << "the surplus section stays";

    // The leftover User2 section does no harm to the load, because a count of 2 covers only User0
    // and User1.
    Load(Text);
    EXPECT_EQ(Names(), (std::vector<std::string> {"Ann", "Cid"}));
}

TEST_F(TextUsersTest, LoadFailures)
{
    // The user added before each load gives ExpectFailed something to see emptied. Path does not
    // exist yet here.
    AddNamed(Users, "Old");
    Users.LoadFromFile(Path, Document);
    ExpectFailed();

    // A directory is not a text user file either.
    Messages.clear();
    // The failure before has cleared this flag; without setting it again the next load would take
    // the way for a document without a file name, which reports nothing.
    Document.HasFileName = true;
    std::filesystem::create_directory(Path);
    AddNamed(Users, "Old");
    Users.LoadFromFile(Path, Document);
    ExpectFailed();
    // The directory has to go before a regular file can be written under the same name.
    std::filesystem::remove(Path);

    // The storage limit is reached while reading.
    Messages.clear();
    Document.HasFileName = true;
    // All names differ, so no user is dropped as a duplicate and the list really reaches its
    // limit. The users read up to then must be discarded too.
    std::string Text = "[Info]\nUsersCount=16369\n";
    for (int I = 0; I < 16369; ++I)
        Text += "[User" + std::to_string(I) + "]\nName=u" + std::to_string(I) + "\n";
    WriteFileBytes(Path, Text);
    Users.LoadFromFile(Path, Document);
    ExpectFailed();

    // Without a file name the list is only emptied.
    Messages.clear();
    // HasFileName is still false from the failure above, which is what makes this the nameless
    // case. Path still holds the oversized file, yet no error may be reported.
    Document.CurrentFileName = "kept";
    AddNamed(Users, "Old");
    Users.LoadFromFile(Path, Document);
    EXPECT_EQ(Users.Count(), 0);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Document.CurrentFileName, "kept");
}

TEST_F(TextUsersTest, FileNamesIgnoreLetterCase)
{
    AddNamed(Users, "Ann");
    Users.SaveToFile(Path);
    Users.Clear();
    Users.LoadFromFile(Dir.File("Users.Bbs"), Document);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Names(), std::vector<std::string> {"Ann"});

    // Saving under a third spelling must find users.bbs and change it, so the directory keeps a
    // single file.
    AddNamed(Users, "Bob");
    Users.SaveToFile(Dir.File("USERS.BBS"));
    int Files = 0;
    for ([[maybe_unused]] const auto &Entry : std::filesystem::directory_iterator(Dir.Path()))
        ++Files;
    EXPECT_EQ(Files, 1) << "the existing case variant is written";
    EXPECT_EQ(SectionLines(ReadFileBytes(Path), "Info"), std::vector<std::string> {"UsersCount=2"});

    EXPECT_EQ(FindFileNoCase(Dir.File("uSeRs.bBs")), Path);
    EXPECT_EQ(FindFileNoCase(Path), Path);
    // Without a match, or without the directory, the name comes back as it was given, so a caller
    // can go on to create the file or report that very name.
    EXPECT_EQ(FindFileNoCase(Dir.File("users.bb")), Dir.File("users.bb"));
    EXPECT_EQ(FindFileNoCase(Dir.File("nodir/users.bbs")), Dir.File("nodir/users.bbs"));
    // Two variants: an exact name wins, else the first in directory order, for both ways.
    WriteFileBytes(Dir.File("Users.bbs"), "");
    // Both spellings can exist side by side only on a case-sensitive file system, which this part
    // of the test needs.
    EXPECT_EQ(FindFileNoCase(Dir.File("Users.bbs")), Dir.File("Users.bbs"));
    // The order of a directory iterator is unspecified, so the expected file is looked up here and
    // not assumed.
    std::string First;
    for (const auto &Entry : std::filesystem::directory_iterator(Dir.Path())) {
        First = Entry.path().string();
        break;
    }
    EXPECT_EQ(FindFileNoCase(Dir.File("USERS.bbs")), First);
    // Save and load use two spellings that match neither file exactly, so both must settle on
    // First; otherwise the users saved would not be the ones read.
    Users.SaveToFile(Dir.File("USERS.bbs"));
    Users.Clear();
    Users.LoadFromFile(Dir.File("uSERS.BBS"), Document);
    EXPECT_EQ(Names(), (std::vector<std::string> {"Ann", "Bob"}));
    EXPECT_FALSE(ReadFileBytes(First).empty());
}

// Texts the INI file cannot hold as they are: line breaks, CR, NUL, blanks at the ends, quotes
// at both ends. Each user comes back as it was written, so no two of them merge.
TEST_F(TextUsersTest, EveryTextSurvivesARoundTrip)
{
    using namespace std::string_literals;
    // Many of these differ only in blanks, line breaks or quotes. If the file lost such a
    // difference, "Smith " would come back as a second "Smith" and be dropped as a duplicate, and
    // the count would fall short of N.
    const std::string Names[] = {
        "Smith",    "Smith ",   " Smith",    "Smith\t", "Smith\r",
        "Smith\rX", "Smith\nX", "\"Smith\"", "\"Smith", "Sm\\ith",
        "Sm\\rith", "\"",       "Smith\r\n", "\\",      "=Smith; [x]",
    };
    // Two of the texts fill the comment's 80 characters exactly: 1 + 77 + 2 and 40 + 40. A longer
    // spelling in the file must not cost them their last characters.
    const std::string Comments[] = {
        "one line",
        "first\r\nsecond",
        "\r\n\r\nthird\r\n",
        "lone\rCR and lone\nLF\r\n end ",
        "x"s + std::string(77, '\0') + "\r\n",
        std::string(40, '\r') + std::string(40, '\n'),
        "\\r\\n \"quoted\"",
    };
    TUserRecord Base {};
    Base.Lang.Assign("ENGLISH");
    Base.More = Base.HotKeys = 1;
    int N = 0;
    for (const std::string &Name : Names) {
        TUserRecord R = Base;
        R.Name.Assign(Name);
        R.Comment.Assign(Comments[N % std::size(Comments)]);
        // The s suffix keeps the text after the NUL; a plain literal would end at "a".
        R.Address1.Assign("a\0b "s);
        R.Flags.Assign(" "s);
        R.Password.Assign("\r"s);
        AddTo(Users, R);
        ++N;
    }
    const std::string Written = RecordsOf(Users);
    Users.SaveToFile(Path);
    const std::string Text = ReadFileBytes(Path);
    Load(Text);
    EXPECT_EQ(Users.Count(), N);
    EXPECT_EQ(RecordsOf(Users), Written) << Text;

    // Saved again, the file stays as it was.
    Users.SaveToFile(Path);
    // Identical bytes mean that a loaded user is spelled one way only, so repeated saves do not
    // pile up quotes or escapes.
    EXPECT_EQ(ReadFileBytes(Path), Text);
}

TEST_F(TextUsersTest, CommentLinesGoIntoNumberedKeys)
{
    TUserRecord R {};
    R.Name.Assign("Smith ");
    // Split at each CR LF this gives four lines: first, second, an empty one, and " last" with its
    // leading blank.
    R.Comment.Assign("first\r\nsecond\r\n\r\n last");
    AddTo(Users, R);
    Users.SaveToFile(Path);
    const auto Lines = SectionLines(ReadFileBytes(Path), "User0");
    EXPECT_EQ(Lines[0], "Name=\"Smith \"");
    // Comment is the seventh key written, so its four lines stand at indexes 6 to 9. The empty
    // line keeps its own key, and only the line with a blank at its end is quoted.
    EXPECT_EQ(std::vector<std::string>(Lines.begin() + 6, Lines.begin() + 10),
              (std::vector<std::string> {"Comment=first", "Comment2=second",
                                         "Comment3=", "Comment4=\" last\""}));

    // A shorter comment saved over it leaves no line of the old one; other keys stay.
    const std::string Edited = ReadFileBytes(Path) + "Extra=kept\n";
    WriteFileBytes(Path, Edited);
    Users.Get(0)->Comment.Assign("only\r\nline");
    Users.SaveToFile(Path);
    const auto After = SectionLines(ReadFileBytes(Path), "User0");
    // Comment2 exists already and must be changed in place; a second copy further down would lose
    // to the old value on the next load.
    EXPECT_EQ(std::count(After.begin(), After.end(), "Comment2=line"), 1);
    for (const std::string &Line : After)
        EXPECT_NE(Line.rfind("Comment3", 0), 0u) << Line;
    EXPECT_EQ(After.back(), "Extra=kept");

    // Hand-written lines beyond the comment's capacity are cut, as one long line is.
    std::string Many = "[Info]\nUsersCount=1\n[User0]\nComment=0\n";
    // The value is the last digit of the line number, so the result shows which lines were joined.
    for (int Line = 2; Line <= 200; ++Line)
        Many += "Comment" + std::to_string(Line) + "=" + std::to_string(Line % 10) + "\n";
    Load(Many);
    ASSERT_EQ(Users.Count(), 1);
    EXPECT_EQ(Users.Get(0)->Comment.View(),
              std::string("0\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5"
                          "\r\n6\r\n7\r\n8\r\n9\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r"));
}

TEST_F(TextUsersTest, WriteFailuresNameTheFile)
{
    WriteFileBytes(Path, "[Info]\nUsersCount=0\n");
    // Twenty users need far more than the 1000 bytes allowed below, so the save is bound to hit
    // the limit.
    for (int I = 0; I < 20; ++I)
        AddNamed(Users, "User " + std::to_string(I));

    // A file size limit makes the write fail also for root.
    std::string Error;
    try {
        // The limit lives only as long as the try block, so it is gone before the file is read
        // back.
        const TFileSizeLimit Limit(1000);
        Users.SaveToFile(Path);
    } catch (const EIniFileError &E) {
        Error = E.what();
    }
    // Error would still be empty if nothing had been thrown, so this also checks that the save
    // failed.
    EXPECT_EQ(Error, "Unable to write to " + Path);
    // The file must hold its old content in full: a failed save may neither empty it nor leave it
    // half written.
    EXPECT_EQ(ReadFileBytes(Path), "[Info]\nUsersCount=0\n");

    // Path is a regular file, so nothing can be created beneath it.
    const std::string Inside = Path + "/users.bbs";
    try {
        Users.SaveToFile(Inside);
        ADD_FAILURE() << "no EIniFileError";
    } catch (const EIniFileError &E) {
        EXPECT_EQ(E.what(), "Unable to write to " + Inside);
    }
    // Failed saves are reported by the exception alone, unlike failed loads, which go through the
    // message hook.
    EXPECT_TRUE(Messages.empty());
}

// A file that is not there yet is written in one piece; one that is there is changed key by
// key through the INI document. An empty file reads as a missing one, so both ways must give
// it the same bytes: a generated base with texts of every kind, and an empty base.
TEST_F(TextUsersTest, ANewFileHasTheBytesOfTheKeyByKeyWrite)
{
    using namespace std::string_literals;
    TTextUsers Generated;
    for (auto &User : MakeSampleUsers(600, 23))
        Generated.Add(User);
    const std::string Comments[]
        = {"first\r\nsecond", "\r\n\r\nthird\r\n", " blank ", "\"quoted\"", "a\0b\\c\r"s};
    // Names carry the number to stay unique, and every third ends in a blank that needs quoting.
    // Dirty and clean records alternate, so both ways of writing must also agree on odd Booleans
    // and the overlong Flags length.
    for (int I = 0; I < 40; ++I) {
        TUserRecord R = MakeIvan(I % 2 == 0);
        R.Name.Assign("Tricky " + std::to_string(I) + (I % 3 == 0 ? " " : ""));
        R.Comment.Assign(Comments[I % std::size(Comments)]);
        R.Emulation = static_cast<std::int8_t>(-I);
        R.Guest = static_cast<std::uint8_t>(I % 2);
        AddTo(Generated, R);
    }
    const TTextUsers Empty;
    const TUsers *Bases[] = {&Generated, &Empty};
    for (const TUsers *Base : Bases) {
        SCOPED_TRACE(Base->Count());
        const std::string New = Dir.File("new.bbs");
        const std::string Existing = Dir.File("existing.bbs");
        // The second pass finds the file of the first one here; left in place, it would send this
        // save down the key-by-key way as well.
        std::filesystem::remove(New);
        // Emptied on each pass, so that this save finds an existing file without any old keys.
        WriteFileBytes(Existing, "");
        SaveUsersAsText(*Base, New);
        SaveUsersAsText(*Base, Existing);
        const std::string Text = ReadFileBytes(New);
        EXPECT_EQ(Text, ReadFileBytes(Existing));
        EXPECT_EQ(Text.rfind("[Info]\nUsersCount=" + std::to_string(Base->Count()) + "\n", 0), 0u);
    }

    // A new file that cannot be written whole is not left behind.
    const std::string Limited = Dir.File("limited.bbs");
    try {
        const TFileSizeLimit Limit(1000);
        SaveUsersAsText(Generated, Limited);
        ADD_FAILURE() << "no EIniFileError";
    } catch (const EIniFileError &E) {
        EXPECT_EQ(E.what(), "Unable to write to " + Limited);
    }
    // Differs from the save over an existing file, which must keep the old content: here there was
    // nothing before, so nothing may remain.
    EXPECT_FALSE(std::filesystem::exists(Limited));
}

TEST_F(TextUsersTest, MainWindowOperations)
{
    TBrevandUsers Main;
    // A clean record is used because the list is later compared byte by byte with the one read
    // back, where slack is zero.
    AddTo(Main, MakeIvan(false));
    AddNamed(Main, "Bob");
    const std::string Before = RecordsOf(Main);
    SaveUsersAsText(Main, Path);
    EXPECT_EQ(RecordsOf(Main), Before);
    EXPECT_EQ(SectionLines(ReadFileBytes(Path), "User0"), IvanLines);

    // Starts with a user of its own, so equality with Before shows that reading replaces the list.
    TBrevandUsers Other;
    AddNamed(Other, "Zed");
    ReadUsersFromText(Other, Dir.File("Users.Bbs"), Document);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Document.CurrentFileName, "before.brv");
    EXPECT_TRUE(Document.HasFileName);
    EXPECT_EQ(RecordsOf(Other), Before);

    // The message has to name the missing file as given. Other still holds two users at this
    // point, and the failed read must empty it.
    ReadUsersFromText(Other, Dir.File("missing.bbs"), Document);
    EXPECT_EQ(Messages,
              std::vector<std::string> {"Error while opening the file " + Dir.File("missing.bbs")});
    EXPECT_EQ(Other.Count(), 0);
    EXPECT_FALSE(Document.HasFileName);
}

} // namespace
