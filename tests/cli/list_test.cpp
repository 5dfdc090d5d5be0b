// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// nurvel-users list, run as a program: its columns, order and formats, read back by parsers.
#include <cstring>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/clifixtures.h"
#include "cli/clirun.h"
#include "fields/valuetext.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "samplebase.h"
#include "userbase/dates.h"

namespace {

using TTable = std::vector<std::vector<std::string>>;

// RFC 4180: fields split by commas, records by CRLF; a quoted field may hold commas, CR, LF
// and doubled quotes. Anything else is a test failure.
TTable ReadCsv(const std::string &Text)
{
    // One turn of the loop reads one field. Row collects fields until a CRLF, Rows collects the
    // finished rows; an empty text gives no rows.
    TTable Rows;
    std::vector<std::string> Row;
    std::string Field;
    std::size_t I = 0;
    while (I < Text.size()) {
        // A quote opens a quoted field only as the field's first character; further in, it is
        // reported as a bare quote.
        if (Text[I] == '"') {
            for (++I;; ++I) {
                if (I >= Text.size()) {
                    ADD_FAILURE() << "unterminated quoted field";
                    // The row in progress is dropped; the caller gets the rows finished so far.
                    return Rows;
                }
                if (Text[I] == '"') {
                    // Two quotes in a row stand for one. The step here and the loop's own step
                    // together pass both, so "a ""b""" in quotes reads as a "b".
                    if (I + 1 < Text.size() && Text[I + 1] == '"') {
                        Field += '"';
                        ++I;
                        continue;
                    }
                    ++I;
                    break;
                }
                Field += Text[I];
            }
        }
        while (I < Text.size() && Text[I] != ',' && Text[I] != '\r') {
            // The failure does not stop the reading: the character is still taken, so the loop
            // moves on.
            if (Text[I] == '"' || Text[I] == '\n')
                ADD_FAILURE() << "bare quote or LF in a field at " << I;
            Field += Text[I++];
        }
        Row.push_back(std::move(Field));
        // A string that was moved from may hold anything, so it is cleared before the next field
        // is added to it.
        Field.clear();
        if (I < Text.size() && Text[I] == ',') {
            ++I;
            continue;
        }
        // At the end of the text compare sees nothing, which is unequal to CRLF, so a last record
        // without its line end fails too.
        if (Text.compare(I, 2, "\r\n") != 0) {
            ADD_FAILURE() << "a record must end in CRLF";
            return Rows;
        }
        I += 2;
        Rows.push_back(std::move(Row));
        Row.clear();
    }
    return Rows;
}

class List : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteFileBytes(Dir_.File("nurvel.ini"), CyrillicIni);
        // The three users cover the awkward values between them: comma, quotes and a line break
        // for the quoting, a negative and the largest 32-bit number, and a date that is no day.
        // Their order in the base, Ivan, Olga, alpha, is what the tests without a sort expect.
        TUserRecord Ivan = UserNamed(OemIvanPetrov);
        Ivan.Location.Assign("Moscow, \"Centre\"");
        Ivan.Comment.Assign("two\r\nlines");
        Ivan.Password.Assign("secret7");
        Ivan.NoCalls = 5;
        Ivan.LastDate = Stored(1997, 5, 9);
        TUserRecord Olga = UserNamed("Olga");
        Olga.NoCalls = -5;
        Olga.LastDate = 0; // no calendar day
        TUserRecord Alpha = UserNamed("alpha");
        Alpha.NoCalls = 2147483647;
        // The first stored value that is a calendar day, 1901-01-01; 364 and below give none.
        Alpha.LastDate = 365;
        WriteFileBytes(Base_, BaseBytes({Ivan, Olga, Alpha}));
    }

    TTempDir Dir_;
    TCliProgram Program_ {Dir_};
    // Built from Dir_ and so declared after it. SetUp writes the file, and tests that need other
    // users overwrite it.
    std::string Base_ = Dir_.File("users.brv");
};

TEST_F(List, CsvReadsBackAsTheGridsCells)
{
    const TRunResult Run
        = Program_.Run({"list", Base_, "--fields", "Name, calls,LastDate,Location,Password,comment",
                        "--format", "csv"});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Err, "");
    // The header repeats the names as typed on the command line, "calls" and "comment" in small
    // letters, but without the space after the comma. The password comes out as one star for each
    // of its seven characters, and a date without a day as an empty field.
    const TTable Expected = {
        {"Name", "calls", "LastDate", "Location", "Password", "comment"},
        {Utf8IvanPetrov, "5", "1997-05-09", "Moscow, \"Centre\"", "*******", "two\r\nlines"},
        {"Olga", "-5", "", "", "", ""},
        {"alpha", "2147483647", "1901-01-01", "", "", ""},
    };
    EXPECT_EQ(ReadCsv(Run.Out), Expected);
}

TEST_F(List, JsonReadsBackWithTypedValues)
{
    const TRunResult Run
        = Program_.Run({"list", Base_, "--fields=Name,Calls,Last date,Password", "--format=json"});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    const nlohmann::json Users = nlohmann::json::parse(Run.Out);
    const nlohmann::json Expected = nlohmann::json::parse(R"([
        {"Name": "Иван Петров", "Calls": 5, "Last date": "1997-05-09", "Password": "*******"},
        {"Name": "Olga", "Calls": -5, "Last date": null, "Password": ""},
        {"Name": "alpha", "Calls": 2147483647, "Last date": "1901-01-01", "Password": ""}])");
    // This does not see the order of the keys, as nlohmann::json sorts them within an object. The
    // order is therefore checked in the raw text.
    EXPECT_EQ(Users, Expected);
    // Keys in the order asked for.
    EXPECT_LT(Run.Out.find("\"Name\""), Run.Out.find("\"Calls\""));
    EXPECT_LT(Run.Out.find("\"Calls\""), Run.Out.find("\"Last date\""));
}

TEST_F(List, TextTakesTheOptionsColumnsSortAndNone)
{
    // The grid's columns come from the options file, headers spelled as there; sorted by
    // Calls (entry 12), descending.
    WriteFileBytes(Dir_.File("nurvel.ini"),
                   CyrillicIni
                       + "[Sorting]\nSorting By=12\nSort Direction=-1\nCount=3\nField1=name\n"
                         "Field2=Calls\nField3=Last date\n");
    const TRunResult Run = Program_.Run({"list", Base_});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    // Widths count characters, not bytes: "Иван Петров" is 11 characters but 21 bytes in UTF-8.
    // With two spaces between columns, Calls starts after 13 characters and is set to the right
    // over 10, the width of 2147483647. Unlike CSV, the text format shows a date without a day, as
    // 0/0/00.
    EXPECT_EQ(Run.Out,
              "name              Calls  Last date\n"
              "alpha        2147483647  1/1/01\n"
              "Иван Петров           5  5/9/97\n"
              "Olga                 -5  0/0/00\n");

    const TRunResult Located
        = Program_.Run({"list", Base_, "--fields", "Location", "--sort", "none"});
    // The option overrides the sort in the options file, so the users are back in base order. Text
    // output does not quote the comma, and an empty location shows as (none).
    EXPECT_EQ(Located.Out, "Location\nMoscow, \"Centre\"\n(none)\n(none)\n");
}

TEST_F(List, CodePagesFollowTheBaseUnlessTheOptionsSayOtherwise)
{
    // SetUp has written code pages into this file; they would decide before the base's bytes
    // could.
    std::filesystem::remove(Dir_.File("nurvel.ini"));
    const std::vector<std::string> Args {"list", Base_, "--fields", "Name", "--format", "csv"};
    // The base's Cyrillic bytes decide, whatever the locale in effect or named.
    for (const char *Locale : {"LC_ALL=C.UTF-8", "LC_ALL=en_US.UTF-8", "LANG=de_DE.UTF-8"}) {
        const TRunResult Run = Program_.Run(Args, {Locale});
        ASSERT_EQ(Run.Status, 0) << Run.Err;
        // Row 0 is the header. at() throws on a short output, where [] would read past the end.
        EXPECT_EQ(ReadCsv(Run.Out).at(1).at(0), Utf8IvanPetrov) << Locale;
    }
    WriteFileBytes(Dir_.File("nurvel.ini"), "[startup]\nOemCodePage=437\nAnsiCodePage=1252\n");
    const TRunResult Overridden = Program_.Run(Args);
    // Page 437 turns the name's stored bytes into other characters. The first seven are compared:
    // six of two bytes in UTF-8 and a space, 13 bytes.
    EXPECT_EQ(ReadCsv(Overridden.Out).at(1).at(0).substr(0, 13),
              "\u00ea\u00f3\u00e1\u00a1 \u00c5\u00d1");
}

TEST_F(List, OrderIsTheGridsQuicksort)
{
    // Equal keys come out as the grid's quicksort leaves them: four equal Calls as the users
    // 2, 3, 0, 1 both ways; Location keys b, a, b, a as 3, 1, 0, 2 and, descending, 2, 0, 3, 1.
    std::vector<TUserRecord> Records;
    for (const char *Name : {"u0", "u1", "u2", "u3"}) {
        Records.push_back(UserNamed(Name));
        Records.back().NoCalls = 7;
        // The size is taken after the push, so it runs from 1 to 4 and the keys are b, a, b, a.
        Records.back().Location.Assign(Records.size() % 2 ? "b" : "a");
    }
    WriteFileBytes(Base_, BaseBytes(Records));
    // A stable sort would leave equal Calls as u0, u1, u2, u3 and fail. Descending is not the
    // ascending list read backwards either: for Location that would give u2, u0, u1, u3 instead of
    // u2, u0, u3, u1. Without --sort the base order stays.
    struct
    {
        std::vector<std::string> Args;
        const char *Out;
    } Cases[] = {
        {{"--sort", "Calls"}, "Name\nu2\nu3\nu0\nu1\n"},
        {{"--sort", "calls", "--desc"}, "Name\nu2\nu3\nu0\nu1\n"},
        {{"--sort", "Location"}, "Name\nu3\nu1\nu0\nu2\n"},
        {{"--sort", "location", "--desc"}, "Name\nu2\nu0\nu3\nu1\n"},
        {{}, "Name\nu0\nu1\nu2\nu3\n"},
    };
    for (const auto &Case : Cases) {
        std::vector<std::string> Args {"list", Base_};
        Args.insert(Args.end(), Case.Args.begin(), Case.Args.end());
        const TRunResult Run = Program_.Run(Args);
        EXPECT_EQ(Run.Status, 0) << Run.Err;
        EXPECT_EQ(Run.Out, Case.Out) << Case.Args.size();
    }
}

TEST_F(List, SampleBaseInFullAsCsv)
{
    // The sample generator's users, in the locale's pages, each as the core would show it.
    std::filesystem::remove(Dir_.File("nurvel.ini"));
    // Sets the pages for this process, which the conversions below use; they must be those the
    // program picks for this base, or the expected text would differ.
    SelectCodePages({437, 1252});
    const auto Sample = MakeSampleUsers(300, 7);
    std::vector<TUserRecord> Records;
    for (const auto &User : Sample) {
        // A copy is converted, so Sample keeps its ANSI text for the comparison while the base
        // file gets OEM text.
        Records.push_back(*User);
        AnsiToOemRecord(Records.back());
    }
    WriteFileBytes(Base_, BaseBytes(Records));
    const TRunResult Run = Program_.Run(
        {"list", Base_, "--fields", "Name,Organization,Downloads", "--format", "csv"});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    const TTable Rows = ReadCsv(Run.Out);
    // One row more than users, for the header. Stopping here on a wrong count keeps the loop
    // within Rows.
    ASSERT_EQ(Rows.size(), Sample.size() + 1);
    for (std::size_t I = 0; I < Sample.size(); ++I) {
        const TTable::value_type Expected {AnsiToUtf8(Sample[I]->Name.View()),
                                           AnsiToUtf8(Sample[I]->Organization.View()),
                                           std::to_string(Sample[I]->Downloads)};
        ASSERT_EQ(Rows[I + 1], Expected) << I;
    }
}

// A stored date as the core decodes it, as YYYY-MM-DD; empty without a calendar day.
std::string CoreIsoDate(std::int32_t Stored)
{
    // The same edge as in the fixture: 365 is 1901-01-01, and 364 or less counts as no date
    // without being decoded.
    if (Stored <= 364)
        return {};
    try {
        // Values the core cannot decode throw EConvertError, which gives the same empty text as a
        // date without a day.
        const TDateParts Parts = DecodeDate(StoredToDate(Stored));
        char Text[16];
        std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", Parts.Year, Parts.Month, Parts.Day);
        return Text;
    } catch (const EConvertError &) {
        return {};
    }
}

TEST_F(List, EveryFieldInCsvAndJsonAsTheCoreShowsIt)
{
    std::filesystem::remove(Dir_.File("nurvel.ini"));
    SelectCodePages({437, 1252});
    std::vector<TUserRecord> Held;
    for (const auto &User : MakeSampleUsers(400, 11))
        Held.push_back(*User);
    // Dates at the edges of their decoding, each met more than once.
    const std::int32_t Dates[]
        = {364,           365,   366,   -1,    INT32_MIN, INT32_MAX, 2958465 + 364,
           2958466 + 364, 65535, 65536, 36584, 36585,     1};
    // The 13 dates repeat, so user 13 has the same LastDate as user 0. FirstDate takes them at a
    // third of that pace, user 3 getting the second one, so the two columns meet in different
    // pairs.
    for (std::size_t I = 0; I < Held.size(); ++I) {
        Held[I].LastDate = Dates[I % std::size(Dates)];
        if (I % 3 == 0)
            Held[I].FirstDate = Dates[(I / 3) % std::size(Dates)];
    }
    Held[5].Name.Length = 200; // damaged: read as its capacity
    // A comma, quotes and a line break need quoting in CSV; the control character and the
    // backslash need escapes in JSON.
    Held[6].Location.Assign("a,\"b\"\r\n\x01\\");
    Held[7].Password.Assign("p\xE9");
    // Held stays in ANSI; only the copies are converted to the OEM text a base file holds.
    std::vector<TUserRecord> Records = Held;
    for (TUserRecord &Record : Records)
        AnsiToOemRecord(Record);
    WriteFileBytes(Base_, BaseBytes(Records));

    std::string Fields;
    // Fields are asked for in catalogue order, so a field's index is also its column, which the
    // lookups in Rows below rely on. A name with a comma in it would break this.
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        Fields += (Id > 0 ? "," : "") + FieldCatalogue.Name(Id);
    const TRunResult Csv
        = Program_.Run({"list", Base_, "--fields", Fields, "--sort", "none", "--format", "csv"});
    ASSERT_EQ(Csv.Status, 0) << Csv.Err;
    const TRunResult Json
        = Program_.Run({"list", Base_, "--fields", Fields, "--sort", "none", "--format", "json"});
    ASSERT_EQ(Json.Status, 0) << Json.Err;
    const TTable Rows = ReadCsv(Csv.Out);
    const nlohmann::json Users = nlohmann::json::parse(Json.Out);
    ASSERT_EQ(Rows.size(), Held.size() + 1);
    ASSERT_EQ(Users.size(), Held.size());

    // The reader's copy of each record: a damaged length is cut as it reads it.
    SelectCodePages({437, 1252});
    for (std::size_t I = 0; I < Held.size(); ++I) {
        // The expectation starts from the OEM record and not from Held, as some characters of page
        // 1252 do not survive the way to 437 and back.
        TUserRecord Read = Records[I];
        OemToAnsiRecord(Read);
        for (int Id = 0; Id < FieldCatalogue.Count(); ++Id) {
            const TFieldEntry &Entry = FieldCatalogue.Entry(Id);
            const std::string &Name = FieldCatalogue.Name(Id);
            const nlohmann::json &Value = Users[I][Name];
            if (Entry.Kind == fkDate) {
                std::int32_t Stored;
                // The field is found by its byte offset in the record; memcpy reads it whatever
                // its alignment.
                std::memcpy(&Stored, reinterpret_cast<const char *>(&Read) + Entry.Offset, 4);
                const std::string Iso = CoreIsoDate(Stored);
                EXPECT_EQ(Rows[I + 1][static_cast<std::size_t>(Id)], Iso) << I << Name << Stored;
                // A date without a day is null in JSON, not the empty string that stands in the
                // CSV cell.
                EXPECT_EQ(Value, Iso.empty() ? nlohmann::json(nullptr) : nlohmann::json(Iso))
                    << I << Name;
                continue;
            }
            const std::string Cell = AnsiToUtf8(FieldValueText(Read, Entry));
            EXPECT_EQ(Rows[I + 1][static_cast<std::size_t>(Id)], Cell) << I << Name;
            // Text fields are JSON strings. The others must be JSON numbers, compared as such;
            // stoll would throw if the core's text were no number.
            if (Entry.Kind == fkText)
                EXPECT_EQ(Value, Cell) << I << Name;
            else
                EXPECT_EQ(Value, std::stoll(Cell)) << I << Name;
        }
    }
}

TEST_F(List, DamagedBaseListsAsTheReaderReadsIt)
{
    // A length byte above the capacity reads as the capacity, slack included; a name that
    // repeats an earlier one without regard to case is dropped.
    TUserRecord Long = UserNamed("Ann");
    // The bytes after "Ann" would normally not be seen. Filled with x, they show up once the
    // length byte says more than the array holds.
    std::memset(Long.Name.Chars + 3, 'x', sizeof Long.Name.Chars - 3);
    Long.Name.Length = 200;
    // Long reads as "Ann" and 33 x, 36 characters, so "ann" does not repeat it and stays. "BOB"
    // repeats "Bob" and goes.
    WriteFileBytes(Base_, BaseBytes({Long, UserNamed("ann"), UserNamed("Bob"), UserNamed("BOB")}));
    const TRunResult Run = Program_.Run({"list", Base_, "--format", "csv"});
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    const TTable Expected = {{"Name"}, {"Ann" + std::string(33, 'x')}, {"ann"}, {"Bob"}};
    EXPECT_EQ(ReadCsv(Run.Out), Expected);
}

TEST_F(List, CsvLineEndsAndJsonLines)
{
    const std::vector<std::string> Fields
        = {"list", Base_, "--fields", "Name,Comment,Calls", "--sort", "none"};
    // EXPECT rather than ASSERT, since ASSERT returns without a value, which a lambda that returns
    // the output does not allow.
    auto Listed = [&](std::vector<std::string> Extra) {
        std::vector<std::string> Args = Fields;
        Args.insert(Args.end(), Extra.begin(), Extra.end());
        const TRunResult Run = Program_.Run(Args);
        EXPECT_EQ(Run.Status, 0) << Run.Err;
        return Run.Out;
    };
    // A line break inside a quoted field stays as the field holds it.
    const std::string Rows[] = {"Name,Comment,Calls", Utf8IvanPetrov + ",\"two\r\nlines\",5",
                                "Olga,,-5", "alpha,,2147483647"};
    std::string Crlf, Lf;
    // Both expectations come from the same rows and differ only in the end of the record; the CRLF
    // inside the comment stays in the --lf output too.
    for (const std::string &Row : Rows) {
        Crlf += Row + "\r\n";
        Lf += Row + "\n";
    }
    EXPECT_EQ(Listed({"--format", "csv"}), Crlf);
    EXPECT_EQ(Listed({"--format", "csv", "--lf"}), Lf);

    const nlohmann::json Array = nlohmann::json::parse(Listed({"--format", "json"}));
    const std::string Lines = Listed({"--format", "jsonl"});
    ASSERT_EQ(Array.size(), 3u);
    std::size_t Start = 0;
    for (const nlohmann::json &User : Array) {
        const std::size_t End = Lines.find('\n', Start);
        // Without a line feed the substring below would make no sense, so the test stops here.
        // Each line must be a complete JSON value equal to the array's element.
        ASSERT_NE(End, std::string::npos);
        EXPECT_EQ(nlohmann::json::parse(Lines.substr(Start, End - Start)), User);
        Start = End + 1;
    }
    // The last line feed has to be the end of the output: no further line, no closing bracket.
    EXPECT_EQ(Start, Lines.size());
    EXPECT_EQ(Array[0]["Comment"], "two\r\nlines");
}

TEST_F(List, FailuresWriteNothingToStandardOutput)
{
    TUserRecord Dated = UserNamed("dated");
    Dated.LastDate = Stored(2001, 1, 1);
    TUserRecord Undated = UserNamed("undated");
    WriteFileBytes(Dir_.File("undated.brv"), BaseBytes({Dated, Undated}));
    // One byte more than a single record of 624.
    WriteFileBytes(Dir_.File("short.brv"), std::string(625, 'x'));
    // Status 1 is for files and data that cannot be used, 2 for a wrong command line. The line
    // feed right after 'Shoe size' shows that no hint follows when no field name is near enough.
    struct
    {
        std::vector<std::string> Args;
        int Status;
        const char *Message;
    } Cases[] = {
        {{"list", Dir_.File("undated.brv"), "--sort", "LastDate"},
         1,
         "cannot sort by Last date: Invalid argument to date encode"},
        {{"list", Dir_.File("short.brv")}, 1, "is not a multiple of 624"},
        {{"list", Dir_.File("missing.brv")}, 1, "Error while opening the file"},
        {{"list", Base_, "--format", "xml"}, 2, "--format"},
        {{"list", Base_, "--fields", "Name,Shoe size"}, 2, "no field named 'Shoe size'\n"},
        {{"list", Base_, "--fields", "Nmae"}, 2, "no field named 'Nmae'; did you mean 'Name'?"},
        {{"list", Base_, "--sort", "Locaton"}, 2, "did you mean 'Location'?"},
        {{"list", Base_, "--fields", "lastdat"}, 2, "did you mean 'Last date'?"},
        {{"list", Base_, "--fields", "Calls,HPhon"}, 2, "did you mean 'Voice phone'?"},
        {{"list", Base_, "--format", "json", "--lf"}, 2, "--lf goes with --format csv"},
        {{"list", Base_, "--sort"}, 2, "needs a value"},
        {{"list", Base_, "--desc"}, 2, "--desc needs a sort field"},
    };
    // Standard output that cannot be written is a failure too.
    const TRunResult Full = Program_.Run({"list", Base_}, {"LC_ALL=C.UTF-8"}, "/dev/full");
    EXPECT_EQ(Full.Status, 1);
    EXPECT_NE(Full.Err.find("cannot write the output"), std::string::npos) << Full.Err;
    for (const auto &Case : Cases) {
        const TRunResult Run = Program_.Run(Case.Args);
        EXPECT_EQ(Run.Status, Case.Status) << Case.Message;
        // Nothing may reach standard output before the failure, or a script reading from a pipe
        // would take a part for the whole list.
        EXPECT_EQ(Run.Out, "") << Case.Message;
        EXPECT_NE(Run.Err.find(Case.Message), std::string::npos) << Run.Err;
    }
}

} // namespace
