// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// nurvel-users info, export-text, import-text, check and its usage, run as a program.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "cli/clifixtures.h"
#include "cli/clirun.h"
#include "platform/codepages.h"
#include "platform/messages.h"
#include "samplebase.h"
#include "userbase/brevandusers.h"
#include "userbase/textusers.h"

namespace {

// Gives each test a directory of its own with a copy of the program in it, so an options file
// written there is the one the child process reads. Code pages are also selected inside the test
// process, where records are converted, and that choice is separate from the child's.
class Commands : public ::testing::Test
{
protected:
    void SetUp() override { WriteFileBytes(Dir_.File("nurvel.ini"), CyrillicIni); }
    // Runs even after a failed ASSERT has left the test body early, so a pair selected there does
    // not carry over into the next test.
    void TearDown() override { SelectCodePages({437, 1252}); }

    std::string File(const char *Name) const { return Dir_.File(Name); }

    // Must stay declared before Program_, whose initializer copies the program into this
    // directory; members are built in declaration order.
    TTempDir Dir_;
    TCliProgram Program_ {Dir_};
};

// Every field the text user file carries, at values near the ends of their ranges.
std::vector<TUserRecord> CarriedUsers()
{
    // Selected before the loop because AnsiToOemRecord converts each copied sample by the current
    // pair, here from 1251 to 866.
    SelectCodePages({866, 1251});
    std::vector<TUserRecord> Users;
    for (const auto &Sample : MakeSampleUsers(40, 3)) {
        Users.push_back(*Sample);
        AnsiToOemRecord(Users.back());
    }
    // Starts zeroed, so each field not set below is carried as zero or as an empty text.
    TUserRecord Edge = UserNamed(OemIvanPetrov);
    Edge.Location.Assign(" Tver' = \"[x]\" "); // blanks at the ends, quotes, brackets
    // The explicit length is needed because a NUL stands at index 8 and would end a C string
    // there: 3 + 2 + 3 + 1 + 2 = 11 bytes. The last two are a real backslash and an n, which must
    // not come back as a line break.
    Edge.Comment.Assign(std::string_view("one\r\ntwo\0\\n", 11));
    Edge.Alias.Assign("\xA8\xA2"); // OEM letters in a converted field
    Edge.Flags.Assign("\xA8\xA2"); // and in one carried byte for byte
    // The signed extremes and -1 check that numbers keep their sign through the text form; 65535
    // and 255 below do the same for the top of the unsigned fields.
    Edge.LastRead = INT32_MIN;
    Edge.NoCalls = -1;
    Edge.LastDate = INT32_MIN;
    Edge.FirstDate = INT32_MAX;
    Edge.BirthDate = 0;
    Edge.MsgArea = 65535;
    Edge.Security = 65535;
    Edge.Protocol = 255;
    Edge.Lines = 255;
    Edge.Emulation = -1;
    Edge.Guest = 1;
    Edge.TimeCount = 1;
    Users.push_back(Edge);
    // Puts the pair back, so a caller that needs 866/1251 in its own process has to select it
    // again.
    SelectCodePages({437, 1252});
    return Users;
}

// Checks the round trip from base to text to base, and in between compares the exported text with
// what the library writes in this process from the same base.
TEST_F(Commands, ExportThenImportGivesTheSameBase)
{
    const std::string Original = BaseBytes(CarriedUsers());
    WriteFileBytes(File("users.brv"), Original);
    TRunResult Run = Program_.Run({"export-text", File("users.brv"), File("users.bbs")});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    // Joined so that one check proves both streams empty: a successful export is silent.
    EXPECT_EQ(Run.Out + Run.Err, "");

    // The text file is the one Nurvel itself writes from that base.
    SelectCodePages({866, 1251});
    // Loaded under the pair that nurvel.ini gives the child; with another pair the converted texts
    // could differ and the comparison would fail for the wrong reason.
    TBrevandUsers Users;
    TDocumentState Document;
    Document.HasFileName = true;
    Users.LoadFromFile(File("users.brv"), Document);
    SaveUsersAsText(Users, File("nurvel.bbs"));
    EXPECT_EQ(ReadFileBytes(File("users.bbs")), ReadFileBytes(File("nurvel.bbs")));

    Run = Program_.Run({"import-text", File("again.brv"), File("users.bbs")});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both binary bases on a failure.
    EXPECT_TRUE(ReadFileBytes(File("again.brv")) == Original);
}

// Puts bytes into a record that the text form cannot express, then spells out the normalised
// record that must come back.
TEST_F(Commands, ImportDropsWhatTheTextFileDoesNotCarry)
{
    // Reserved bytes, the slack of texts, Boolean bytes other than 0 and 1 and a length byte
    // above the capacity of a field carried byte for byte: the text file has no room for them.
    TUserRecord Full = UserNamed("Bob");
    Full.Reserved1[0] = 0x11;
    Full.Reserved2[72] = 0x22;
    Full.Location.Assign("Kazan");
    // The text is 5 bytes long, so index 10 lies behind its end and is not part of the value.
    Full.Location.Chars[10] = 'z'; // slack
    // Any nonzero byte counts as true, so 2 goes out as true and returns as 1.
    Full.More = 2;
    std::memset(Full.Address1.Chars, 'a', sizeof Full.Address1.Chars);
    // Claims 60 bytes where the field holds 50; the import must return the 50 that exist, with the
    // length byte cut to match.
    Full.Address1.Length = 60;
    WriteFileBytes(File("users.brv"), BaseBytes({Full}));

    // Built from a zeroed record, so the reserved bytes and the slack are expected back as zero.
    TUserRecord Expected = UserNamed("Bob");
    Expected.Location.Assign("Kazan");
    Expected.More = 1;
    std::memset(Expected.Address1.Chars, 'a', sizeof Expected.Address1.Chars);
    Expected.Address1.Length = 50;

    ASSERT_EQ(Program_.Run({"export-text", File("users.brv"), File("users.bbs")}).Status, 0);
    const TRunResult Run = Program_.Run({"import-text", File("again.brv"), File("users.bbs")});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_TRUE(ReadFileBytes(File("again.brv")) == BaseBytes({Expected}));
}

// Imports over an existing base twice: the plain run must refuse, name the option that allows it
// and leave the old bytes alone, and the forced run must replace the base.
TEST_F(Commands, ImportReplacesABaseOnlyWhenForced)
{
    const std::string Old = BaseBytes({UserNamed("old")});
    WriteFileBytes(File("users.brv"), Old);
    WriteFileBytes(File("users.bbs"), "[Info]\nUsersCount=1\n[User0]\nName=new\n");

    TRunResult Run = Program_.Run({"import-text", File("users.brv"), File("users.bbs")});
    EXPECT_EQ(Run.Status, 1);
    EXPECT_NE(Run.Err.find("--force"), std::string::npos) << Run.Err;
    // Checked before the forced run, which overwrites this file.
    EXPECT_TRUE(ReadFileBytes(File("users.brv")) == Old);

    Run = Program_.Run({"import-text", "--force", File("users.brv"), File("users.bbs")});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    const std::string New = ReadFileBytes(File("users.brv"));
    // Exactly one record: the old user is replaced, not kept beside the new one. The size is
    // asserted first because the next check reads from the start of that record.
    ASSERT_EQ(New.size(), UserRecordSize);
    // A text field starts with its length byte, so the record opens with 3 and then the three
    // letters.
    EXPECT_EQ(New.substr(0, 4), std::string("\x03new", 4));
}

// Each case pairs a command that must fail with the file it would have left behind. The causes are
// a base of 100 bytes, less than one 624-byte record, a missing base, a missing text file, and an
// export onto the base itself, which must be refused before a backup is made.
TEST_F(Commands, FailedCommandsWriteNoFile)
{
    WriteFileBytes(File("short.brv"), std::string(100, 'x'));
    WriteFileBytes(File("users.brv"), BaseBytes({UserNamed("a")}));
    struct
    {
        std::vector<std::string> Args;
        const char *Unwritten;
    } Cases[] = {
        {{"export-text", File("short.brv"), File("out.bbs")}, "out.bbs"},
        {{"export-text", File("missing.brv"), File("out.bbs")}, "out.bbs"},
        {{"import-text", File("new.brv"), File("missing.bbs")}, "new.brv"},
        {{"export-text", File("users.brv"), File("users.brv")}, "users.brv.bak"},
    };
    for (const auto &Case : Cases) {
        const TRunResult Run = Program_.Run(Case.Args);
        EXPECT_EQ(Run.Status, 1) << Case.Args[1];
        EXPECT_NE(Run.Err, "") << Case.Args[1];
        EXPECT_FALSE(std::filesystem::exists(File(Case.Unwritten))) << Case.Unwritten;
    }
    // The last case named this base as its own output, so its bytes must have survived.
    EXPECT_TRUE(ReadFileBytes(File("users.brv")) == BaseBytes({UserNamed("a")}));
}

// Sums two records whose call counts overflow together, and checks the whole output including its
// column widths.
TEST_F(Commands, InfoShowsTheInformationDialogsTotals)
{
    TUserRecord A = UserNamed("a");
    // With the 1 call of the second record the sum passes the signed 32-bit maximum: 2147483647 +
    // 1 wraps to -2147483648.
    A.NoCalls = 2147483647;
    A.MsgsPosted = 3;
    A.Downloads = 40;
    A.DownloadsK = 999; // kilobytes are not counted
    TUserRecord B = UserNamed("b");
    B.NoCalls = 1;
    B.Uploads = 5;
    WriteFileBytes(File("users.brv"), BaseBytes({A, B}));
    const TRunResult Run = Program_.Run({"info", File("users.brv")});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    // Captions are padded to 16 columns, then come a space and a value right-aligned in 11, which
    // the wrapped total with its minus sign fills exactly.
    EXPECT_EQ(Run.Out,
              "Information for " + File("users.brv")
                  + "\n"
                    "Total Calls      -2147483648\n"
                    "Total Users                2\n"
                    "Mesages Posted             3\n"
                    "Total Downloads           40\n"
                    "Total Uploads              5\n"
                    "Code pages          866/1251\n");
}

// The pair follows the base: --codepages, else the one Nurvel keeps for it, else the [startup]
// keys, else a guess from its bytes; the command writes no options.
TEST_F(Commands, CodePagesFollowTheBaseAndTheOption)
{
    const std::string Cyrillic = File("cyr.brv");
    const std::string Western = File("west.brv");
    WriteFileBytes(Cyrillic, BaseBytes({UserNamed(OemIvanPetrov)}));
    // Byte 0x82 is é in page 437 and the Cyrillic В in 866, so the name printed shows which page
    // was used.
    WriteFileBytes(Western, BaseBytes({UserNamed("Chlo\x82 Hill")}));
    // The name as list shows it, and the pair info names.
    const auto NameAndPair = [&](const std::string &Base, std::vector<std::string> More = {}) {
        // Copies the options out of More before the info command is inserted at its front below;
        // the other way round, list would receive that command as arguments.
        std::vector<std::string> Args = {"list", Base};
        Args.insert(Args.end(), More.begin(), More.end());
        Args.insert(Args.end(), {"--fields", "Name", "--format", "csv"});
        const TRunResult List = Program_.Run(Args);
        More.insert(More.begin(), {"info", Base});
        const TRunResult Info = Program_.Run(More);
        EXPECT_EQ(List.Status, 0) << List.Err;
        EXPECT_EQ(Info.Status, 0) << Info.Err;
        // The pair is the last word of the output, so the text after the last space is the pair
        // with its line end.
        const std::size_t Pair = Info.Out.rfind(' ');
        // Skips the CSV heading, Name and CR LF, 4 + 2 = 6 bytes. The minimum keeps substr from
        // throwing when a failed run printed less.
        return List.Out.substr(std::min(List.Out.size(), std::size_t {6})) + "|"
            + Info.Out.substr(Pair + 1);
    };
    // With neither an option nor an options file, the first two checks rest on the guess from the
    // bytes alone.
    std::filesystem::remove(File("nurvel.ini"));
    EXPECT_EQ(NameAndPair(Cyrillic), Utf8IvanPetrov + "\r\n|866/1251\n");
    EXPECT_EQ(NameAndPair(Western), "Chlo\u00e9 Hill\r\n|437/1252\n");
    EXPECT_EQ(NameAndPair(Western, {"--codepages", "866/1251"}), "Chlo\u0412 Hill\r\n|866/1251\n");
    // The option also works in its form with an equals sign, and it wins over the guess even where
    // it turns Cyrillic bytes into Western letters.
    EXPECT_EQ(NameAndPair(Cyrillic, {"--codepages=850/1252"}),
              "\u00ea\u00f3\u00e1\u00a1 \u00c5\u00d1\u00d4\u00d3\u00ab\u00f3\r\n|850/1252\n");
    // None of the runs above may have created the file, although they guessed pairs or were given
    // them.
    EXPECT_FALSE(std::filesystem::exists(File("nurvel.ini")));

    // Two sources now disagree about the Cyrillic base: [startup] says 866/1251 and the section
    // under its full path says 437/1252, which must win.
    WriteFileBytes(File("nurvel.ini"),
                   CyrillicIni + "[Base " + Cyrillic + "]\nOemCodePage=437\nAnsiCodePage=1252\n");
    // 13 bytes are the first seven characters: six letters of two bytes each and a blank. The next
    // byte, 0xE2, is a Greek letter in 437 that 1252 lacks, so the comparison stops before it.
    EXPECT_EQ(NameAndPair(Cyrillic).substr(0, 13), "\u00ea\u00f3\u00e1\u00a1 \u00c5\u00d1");
    EXPECT_EQ(NameAndPair(Cyrillic).substr(NameAndPair(Cyrillic).find('|')), "|437/1252\n");
    // This base has no section of its own, so it takes the [startup] pair, and the earlier guess
    // of 437/1252 no longer applies.
    EXPECT_EQ(NameAndPair(Western), "Chlo\u0412 Hill\r\n|866/1251\n");

    // A lone page, a pair with an unknown half and a name that is no pair are usage errors, hence
    // status 2 and not 1.
    for (const char *Bad : {"866", "866/1253", "utf-8", ""}) {
        const TRunResult Run = Program_.Run({"info", Western, "--codepages", Bad});
        EXPECT_EQ(Run.Status, 2) << Bad;
        EXPECT_NE(Run.Err.find("unknown code pages"), std::string::npos) << Run.Err;
    }
}

// Runs check and info on 500 generated users and compares the totals with sums made here on its
// own.
TEST_F(Commands, SampleBaseIsCleanAndItsTotalsAddUp)
{
    // The sample's pages are the locale's: no options file.
    std::filesystem::remove(File("nurvel.ini"));
    SelectCodePages({437, 1252});
    std::vector<TUserRecord> Users;
    // Unsigned, because overflow of a signed sum is undefined in C++, while these wrap modulo 2^32
    // and become the signed total when printed.
    std::uint32_t Calls = 0, Messages = 0, Downloads = 0, Uploads = 0;
    for (const auto &Sample : MakeSampleUsers(500, 11)) {
        Users.push_back(*Sample);
        // Only the copy is converted; the numbers are summed from the sample itself.
        AnsiToOemRecord(Users.back());
        Calls += static_cast<std::uint32_t>(Sample->NoCalls);
        Messages += static_cast<std::uint32_t>(Sample->MsgsPosted);
        Downloads += static_cast<std::uint32_t>(Sample->Downloads);
        Uploads += static_cast<std::uint32_t>(Sample->Uploads);
    }
    const std::string Base = File("users.brv");
    WriteFileBytes(Base, BaseBytes(Users));

    const TRunResult Check = Program_.Run({"check", Base});
    EXPECT_EQ(Check.Status, 0) << Check.Out;
    EXPECT_EQ(Check.Out,
              Base + ": 500 records, 500 users as Nurvel reads it\n" + Base + ": clean\n");

    const TRunResult Info = Program_.Run({"info", Base});
    ASSERT_EQ(Info.Status, 0) << Info.Err;
    // Formats a total as info does. A line takes 16 + 1 + 11 characters and a line end, well
    // inside the buffer, and a sum of 2147483648 prints as -2147483648.
    const auto Row = [](const char *Caption, std::uint32_t Value) {
        char Text[64];
        std::snprintf(Text, sizeof Text, "%-16s %11d\n", Caption, static_cast<std::int32_t>(Value));
        return std::string(Text);
    };
    EXPECT_EQ(Info.Out,
              "Information for " + Base + "\n" + Row("Total Calls", Calls) + Row("Total Users", 500)
                  + Row("Mesages Posted", Messages) + Row("Total Downloads", Downloads)
                  + Row("Total Uploads", Uploads) + "Code pages          437/1252\n");
}

// Covers the three statuses of check: 0 for no findings, 1 for findings, 2 when the base cannot be
// read at all.
TEST_F(Commands, CheckReportsWhatTheReaderWouldChange)
{
    TUserRecord Damaged = UserNamed("Olga");
    // Overwrites only the length byte, after the name was stored properly, to put it above the
    // capacity of 36.
    Damaged.Name.Length = 40;
    WriteFileBytes(File("clean.brv"), BaseBytes({UserNamed("a"), UserNamed("b")}));
    WriteFileBytes(File("empty.brv"), "");
    // ИВАН then Иван: the same name once read as ANSI.
    WriteFileBytes(
        File("twice.brv"),
        BaseBytes({UserNamed("\x88\x82\x80\x8D"), UserNamed("x"), UserNamed("\x88\xA2\xA0\xAD")}));
    WriteFileBytes(File("damaged.brv"), BaseBytes({Damaged}));
    // One whole record and one stray byte, 624 + 1 = 625; the record is counted, yet no user is,
    // since the whole file is refused.
    WriteFileBytes(File("short.brv"), BaseBytes({UserNamed("a")}) + "z");
    // Each Out follows directly on the path of the base, and its single @ stands for that path
    // again. Offsets count from the start of the file, so record 3 begins at 2 x 624 = 1248.
    struct
    {
        const char *Name;
        int Status;
        std::string Out;
    } Cases[] = {
        {"clean.brv", 0, ": 2 records, 2 users as Nurvel reads it\n@: clean\n"},
        {"empty.brv", 0, ": 0 records, 0 users as Nurvel reads it\n@: clean\n"},
        {"twice.brv", 1,
         ": 3 records, 2 users as Nurvel reads it\n"
         "record 3 (offset 1248): the name \"Иван\" repeats that of record 1: dropped on "
         "reading\n@: 1 finding\n"},
        {"damaged.brv", 1,
         ": 1 record, 1 user as Nurvel reads it\n"
         "record 1 (offset 0): Name length byte 40 is above its capacity 36: cut to 36 on "
         "reading\n@: 1 finding\n"},
        {"short.brv", 1,
         ": 1 record, 0 users as Nurvel reads it\n"
         "size 625 is not a multiple of 624 (1 byte after the last whole record): Nurvel "
         "refuses the whole file\n@: 1 finding\n"},
    };
    for (const auto &Case : Cases) {
        const std::string Base = File(Case.Name);
        std::string Expected = Base + Case.Out;
        Expected.replace(Expected.find('@'), 1, Base);
        const TRunResult Run = Program_.Run({"check", Base});
        EXPECT_EQ(Run.Status, Case.Status) << Case.Name;
        EXPECT_EQ(Run.Out, Expected);
        // Findings are the result of the command and belong on standard output; standard error
        // stays empty even with status 1.
        EXPECT_EQ(Run.Err, "") << Case.Name;
    }
    // A directory exists but cannot be read as a base, so it must fail just like a missing file.
    for (const std::string &Unreadable : {File("missing.brv"), Dir_.Path()}) {
        const TRunResult Run = Program_.Run({"check", Unreadable});
        EXPECT_EQ(Run.Status, 2) << Unreadable;
        EXPECT_EQ(Run.Out, "");
        EXPECT_NE(Run.Err.find("cannot read " + Unreadable), std::string::npos) << Run.Err;
    }
}

// Checks that wrong command lines end with status 2 and a hint on standard error, while requested
// help and version texts end with 0 on standard output.
TEST_F(Commands, UsageErrorsHelpAndVersion)
{
    // In order: no command, an unknown one, no base, one operand too many, a missing text file, an
    // option that check does not take, an option before the command, and an unknown option.
    const std::vector<std::string> Wrong[] = {
        {},
        {"frobnicate", "users.brv"},
        {"list"},
        {"info", "a.brv", "b.brv"},
        {"export-text", "a.brv"},
        {"check", "a.brv", "--force"},
        {"--fields", "Name", "list", "a.brv"},
        {"list", "a.brv", "-x"},
    };
    for (const auto &Args : Wrong) {
        const TRunResult Run = Program_.Run(Args);
        // Args[0] must not be read for the empty command line, so that case gets a label of its
        // own.
        const std::string What = Args.empty() ? "(nothing)" : Args[0];
        EXPECT_EQ(Run.Status, 2) << What;
        EXPECT_EQ(Run.Out, "") << What;
        // The hint tells a usage error from an unreadable base, for which check also returns 2;
        // the bases named here do not exist.
        EXPECT_NE(Run.Err.find("Try 'nurvel-users --help'"), std::string::npos) << Run.Err;
    }
    // Start must open the output and Inside may stand anywhere in it. The blank that ends diff's
    // format list matters: it fails if jsonl were offered there too.
    const struct
    {
        std::vector<std::string> Args;
        const char *Start;
        const char *Inside;
    } Helps[] = {
        {{"--help"}, "Usage: nurvel-users COMMAND BASE", "import-text BASE TEXTFILE"},
        {{"-h"}, "Usage: nurvel-users COMMAND BASE", "check BASE"},
        {{"list", "--help"}, "Usage: nurvel-users list BASE", "--format text|csv|json|jsonl"},
        {{"help", "list"}, "Usage: nurvel-users list BASE", "Example:\n  nurvel-users list "},
        {{"help", "import-text"}, "Usage: nurvel-users import-text BASE TEXTFILE", "--allow-drop"},
        {{"check", "x.brv", "--help"}, "Usage: nurvel-users check BASE", "2 unreadable"},
        {{"help", "remove"}, "Usage: nurvel-users remove BASE", "--codepages OEM/ANSI"},
        {{"set", "--help"}, "Usage: nurvel-users set BASE FIELD=VALUE", "--yes"},
        {{"help", "diff"}, "Usage: nurvel-users diff OLD NEW", "--format text|csv|json "},
        {{"merge", "--help"}, "Usage: nurvel-users merge BASE MINE THEIRS", "--prefer mine|theirs"},
        {{"help"}, "Usage: nurvel-users COMMAND BASE", "help COMMAND"},
    };
    for (const auto &Help : Helps) {
        const TRunResult Run = Program_.Run(Help.Args);
        EXPECT_EQ(Run.Status, 0) << Help.Args.back();
        // Searching backwards from position 0 can match only there, which makes this a test of the
        // beginning.
        EXPECT_EQ(Run.Out.rfind(Help.Start, 0), 0u) << Run.Out;
        EXPECT_NE(Run.Out.find(Help.Inside), std::string::npos) << Run.Out;
        // A terminal of 80 columns shows every line whole.
        for (std::size_t Start = 0, End; (End = Run.Out.find('\n', Start)) != std::string::npos;
             Start = End + 1)
            EXPECT_LE(End - Start, 78u) << Run.Out.substr(Start, End - Start);
    }
    // Asking for help on an unknown command is itself a usage error, unlike the help requests
    // above.
    const TRunResult Unknown = Program_.Run({"help", "frobnicate"});
    EXPECT_EQ(Unknown.Status, 2);
    EXPECT_NE(Unknown.Err.find("unknown command 'frobnicate'"), std::string::npos) << Unknown.Err;
    const TRunResult Version = Program_.Run({"--version"});
    EXPECT_EQ(Version.Status, 0);
    // Fixes only the major version, so a minor release does not break the test.
    EXPECT_EQ(Version.Out.rfind("nurvel-users 1.", 0), 0u) << Version.Out;
}

} // namespace
