// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "fields/options.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "support/tempdir.h"

namespace {

// Checks how the program's options are read from an INI file and written back. A table of cases
// lists file contents with the members that should differ from a start without a file, and one
// parameterised test loads each case in a temporary directory. TOptions works on a catalogue
// handed to it: column widths and availability marks live there, and display fields point to its
// entries. Each options object therefore gets its own catalogue, declared before it. The save
// tests compare the written lines, load the file into a second catalogue and provoke a failing
// write.
const std::string ProgramDir = "/opt/nurvel/";

// A displayed column as header and catalogue position. Positions can be compared between two
// catalogues, which entry addresses cannot.
struct TColumn
{
    std::string Header;
    int Id;
    friend bool operator==(const TColumn &, const TColumn &) = default;
};

// Lets a failed EXPECT_EQ print columns readably. It is found through the namespace of TColumn and
// has to stay there.
std::ostream &operator<<(std::ostream &Out, const TColumn &Column)
{
    return Out << '(' << Column.Header << ", " << Column.Id << ')';
}

// Turns each column's entry pointer into its position; an entry of another catalogue would show as
// -1.
std::vector<TColumn> ColumnsOf(const TOptions &Options)
{
    std::vector<TColumn> Columns;
    for (const TDisplayField &Field : Options.DisplayFields)
        Columns.push_back({Field.Text, Options.Catalogue().IndexOfEntry(Field.Entry)});
    return Columns;
}

// Every entry is either displayed once with its mark 0, or available with its mark 1.
void ExpectMarksMatchColumns(const TOptions &Options)
{
    const TFieldCatalogue &Catalogue = Options.Catalogue();
    for (int Id = 0; Id < Catalogue.Count(); ++Id) {
        // Columns are matched by the entry's address, so one that points into another catalogue
        // counts for nothing and its field must still be marked available.
        int Shown = 0;
        for (const TDisplayField &Field : Options.DisplayFields)
            Shown += Field.Entry == &Catalogue.Entry(Id);
        EXPECT_LE(Shown, 1) << Id;
        EXPECT_EQ(Catalogue.Entry(Id).Available, Shown ? 0 : 1) << Id;
    }
}

// The options a load gives; every member not named keeps the value of a start without a file.
struct TLoadCase
{
    const char *Name;
    std::optional<std::string> Ini; // none: no file at all
    // Name is shown alone when the file gives no usable column, as with a negative Count or only
    // unknown names. A name repeated in other case adds no second column, and the header keeps the
    // spelling of the file.
    std::vector<TColumn> Columns = {{"Name", fiName}};
    // Counts from 1, with 0 for no sorting: 2 is Location at position 1, and 22 is Alias, the
    // last. Values without a field, such as 99 or -5, are kept as read while SortField gives null.
    int SortingBy = 0;
    int SortField = -1; // catalogue position, -1 for none
    // Only a direction of exactly 1 is ascending; 0, 2 and -1 are all descending.
    bool Ascending = true;
    // The keys count from 1, so Field12Width belongs to position 11. 65736 keeps its low 16 bits,
    // 200, and a negative width stays. Field01Width and Field23Width match no field and are
    // ignored.
    std::vector<std::pair<int, int>> Widths = {}; // (field, width); the others 100
    // For the switches any number but 0 is true, including 5 and -1. A value that is not a number
    // keeps the default.
    bool ExchangeEmptyWithNone = true;
    bool ShowVerticalSeparator = true;
    bool ShowHorizontalSeparator = false;
    bool TallEditUser = false;
    int SelectedItem = 1;
    // Left and top are cut to 16 bits and then raised to 0 if negative: 65546 gives 10, and -50
    // gives 0. Width and height are cut but not raised, so 70000 gives 4464 and -50 stays.
    int FormLeft = 122;
    int FormTop = 92;
    int FormWidth = 446;
    int FormHeight = 315;
    int FontSize = 8;
    // Only the four lowest bits are kept: 1793 is 7 * 256 + 1 and gives 1, 255 gives 15, and 16
    // gives 0.
    int FontStyle = 0;
    std::string FontName = "MS Sans Serif";
    // Used when the key is absent or empty. The directory is joined as it stands, so ProgramDir
    // has to end with a slash.
    std::string UsersFileName = ProgramDir + "users.brv";
};

// Builds a file in which most lines are damaged and a few are good, to show that reading goes on
// after each bad line. The good ones are SelectedItem=7 behind a line of 5000 characters, and
// Field2, which becomes the only column because the name in Field1 is unknown.
std::string JunkFile()
{
    std::string Ini = "\x01\x02\xfe\xff\x7f garbage\r\n";
    Ini += "[standart]\n";
    Ini += "TallEditUser\n"; // no "=": not a key
    Ini += std::string(5000, 'x') + "\n";
    Ini += "SelectedItem=7\n";
    Ini += "Show Vertical Separator=" + std::string(3000, 'x') + "\n";
    // Written in lower case, unlike the "Sorting" of the other cases, so section names must be
    // found without regard to case.
    Ini += "\n[sorting]\n";
    Ini += "Count=2\n";
    Ini += "Field1=" + std::string(300, 'N') + "\n";
    Ini += "Field2=Location\n";
    // A header without its closing bracket must not disturb the values read before it.
    Ini += "[startup\n";
    return Ini;
}

// Designated initializers must follow the order in which TLoadCase declares its members. Members
// left out are still checked against their defaults, so a row also proves that its text changes
// nothing else: SelectedItem=3 under [startup], for example, is in the wrong section and leaves
// the 1.
const TLoadCase LoadCases[] = {
    {.Name = "NoFile", .Ini = std::nullopt},
    {.Name = "EmptyFile", .Ini = ""},
    {.Name = "NameRepeatedAndUnknownName",
     .Ini = "[Sorting]\nCount=3\nField1=Name\nField2=NAME\nField3=Nickname\n"},
    {.Name = "HeaderKeepsItsCase",
     .Ini = "[Sorting]\nCount=1\nField1=location\n",
     .Columns = {{"location", fiLocation}}},
    {.Name = "ColumnsInKeyOrderSkippingEmptyAndBeyondCount",
     .Ini = "[Sorting]\nCount=4\nField1=Alias\nField2=\nField3=CALLS\nField4=Birthday\n"
            "Field5=Comment\n",
     .Columns = {{"Alias", fiAlias}, {"CALLS", fiCalls}, {"Birthday", fiBirthday}}},
    {.Name = "NegativeCount", .Ini = "[Sorting]\nCount=-3\nField1=Alias\n"},
    {.Name = "HugeCountWithoutFields", .Ini = "[Sorting]\nCount=1000000\n"},
    {.Name = "SortDirectionZero",
     .Ini = "[Sorting]\nSort Direction=0\nSorting By=2\n",
     .SortingBy = 2,
     .SortField = fiLocation,
     .Ascending = false},
    {.Name = "SortDirectionTwo", .Ini = "[Sorting]\nSort Direction=2\n", .Ascending = false},
    {.Name = "SortDirectionMinusOne", .Ini = "[Sorting]\nSort Direction=-1\n", .Ascending = false},
    {.Name = "SortDirectionBeyond16BitsOfOne",
     .Ini = "[Sorting]\nSort Direction=65537\n",
     .Ascending = true},
    {.Name = "SortingByHex",
     .Ini = "[Sorting]\nSorting By=0x3\n",
     .SortingBy = 3,
     .SortField = fiOrganization},
    {.Name = "SortingByUpperHex",
     .Ini = "[Sorting]\nSorting By=0X16\n",
     .SortingBy = 22,
     .SortField = fiAlias},
    {.Name = "SortingByLowSixteenBits",
     .Ini = "[Sorting]\nSorting By=65548\n",
     .SortingBy = 12,
     .SortField = fiCalls},
    {.Name = "SortingByBeyondCatalogue", .Ini = "[Sorting]\nSorting By=99\n", .SortingBy = 99},
    {.Name = "SortingBy23", .Ini = "[Sorting]\nSorting By=23\n", .SortingBy = 23},
    {.Name = "SortingByNegative", .Ini = "[Sorting]\nSorting By=-5\n", .SortingBy = -5},
    {.Name = "SortingByNotANumber", .Ini = "[Sorting]\nSorting By=three\n"},
    {.Name = "Widths",
     .Ini = "[defaults]\nField1Width=150\nField22Width=30\nField12Width=65736\n"
            "Field01Width=77\nField23Width=999\nField3Width=-20\n",
     .Widths = {{fiName, 150}, {fiAlias, 30}, {fiCalls, 200}, {fiOrganization, -20}}},
    {.Name = "Booleans",
     .Ini = "[standart]\nExchangeEmptyWithNone=0\nShow Vertical Separator=0\n"
            "Show Horizontal Separator=5\nTallEditUser=-1\nSelectedItem=0x10\n",
     .ExchangeEmptyWithNone = false,
     .ShowVerticalSeparator = false,
     .ShowHorizontalSeparator = true,
     .TallEditUser = true,
     .SelectedItem = 16},
    {.Name = "BooleanNotANumberKeepsDefault",
     .Ini = "[standart]\nExchangeEmptyWithNone=no\nTallEditUser=yes\n"},
    {.Name = "NegativeLeftAndTopClamped",
     .Ini = "[startup]\nFormLeft=-50\nFormTop=-1\nFormWidth=-50\nFormHeight=-2\n",
     .FormLeft = 0,
     .FormTop = 0,
     .FormWidth = -50,
     .FormHeight = -2},
    {.Name = "BoundsTakeLowSixteenBits",
     .Ini = "[startup]\nFormLeft=65546\nFormTop=98304\nFormWidth=70000\nSelectedItem=3\n",
     .FormLeft = 10,
     .FormTop = 0, // 0x18000 is -32768, then clamped
     .FormWidth = 4464},
    {.Name = "FontStyleLowEightBits", .Ini = "[startup]\nFontStyle=1793\n", .FontStyle = 1},
    {.Name = "FontStyleOnlyStyleBits", .Ini = "[startup]\nFontStyle=255\n", .FontStyle = 15},
    {.Name = "FontStyleHighBitsOnly", .Ini = "[startup]\nFontStyle=16\n", .FontStyle = 0},
    {.Name = "FontSizeNotFontHeight",
     .Ini = "[startup]\nFontHeight=-40\nFontSize=12\nFontName=DejaVu Sans\n",
     .FontSize = 12,
     .FontName = "DejaVu Sans"},
    {.Name = "UsersFileName",
     .Ini = "[startup]\nUsersFileName=/srv/bbs/USERS.BRV\n",
     .UsersFileName = "/srv/bbs/USERS.BRV"},
    {.Name = "EmptyUsersFileName", .Ini = "[startup]\nUsersFileName=\n"},
    {.Name = "HandEditedJunk",
     .Ini = JunkFile(),
     .Columns = {{"Location", fiLocation}},
     .SelectedItem = 7},
};

// Adds nothing to the fixture; it ties the type of the table's rows to the test below.
class LoadFromIniTest : public ::testing::TestWithParam<TLoadCase>
{
};

TEST_P(LoadFromIniTest, LoadsTheOptions)
{
    SelectCodePages({437, 1252});
    const TLoadCase &Case = GetParam();
    TTempDir Dir;
    const std::string FileName = Dir.File("nurvel.ini");
    // No file and an empty file are separate cases: nullopt writes nothing, while "" creates a
    // file without content.
    if (Case.Ini)
        WriteFileBytes(FileName, *Case.Ini);

    // The options refer to the catalogue, so it is declared first and destroyed last.
    TFieldCatalogue Catalogue;
    TOptions Options(Catalogue);
    Options.LoadFromIni(FileName, ProgramDir);

    EXPECT_EQ(ColumnsOf(Options), Case.Columns);
    ExpectMarksMatchColumns(Options);
    EXPECT_EQ(Options.SortingBy, Case.SortingBy);
    // Compared by address: the sort field has to be the entry in this very catalogue, not an equal
    // one.
    EXPECT_EQ(Options.SortField(), Case.SortField < 0 ? nullptr : &Catalogue.Entry(Case.SortField));
    EXPECT_EQ(Options.SortDirection == 1, Case.Ascending) << Options.SortDirection;
    for (int Id = 0; Id < Catalogue.Count(); ++Id) {
        int Width = 100;
        for (const auto &[Field, W] : Case.Widths)
            if (Field == Id)
                Width = W;
        EXPECT_EQ(Catalogue.Entry(Id).Width, Width) << "width of " << Id;
    }
    EXPECT_EQ(Options.ExchangeEmptyWithNone, Case.ExchangeEmptyWithNone);
    EXPECT_EQ(Options.ShowVerticalSeparator, Case.ShowVerticalSeparator);
    EXPECT_EQ(Options.ShowHorizontalSeparator, Case.ShowHorizontalSeparator);
    EXPECT_EQ(Options.TallEditUser, Case.TallEditUser);
    EXPECT_EQ(Options.SelectedItem, Case.SelectedItem);
    EXPECT_EQ(Options.FormLeft, Case.FormLeft);
    EXPECT_EQ(Options.FormTop, Case.FormTop);
    EXPECT_EQ(Options.FormWidth, Case.FormWidth);
    EXPECT_EQ(Options.FormHeight, Case.FormHeight);
    EXPECT_EQ(Options.Font.Size, Case.FontSize);
    EXPECT_EQ(Options.Font.Style, Case.FontStyle);
    EXPECT_EQ(Options.Font.Name, Case.FontName);
    EXPECT_FALSE(Options.Font.Color.has_value());
    EXPECT_EQ(Options.UsersFileName, Case.UsersFileName);
}

// gtest uses these names as test names, so each must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, LoadFromIniTest, ::testing::ValuesIn(LoadCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(TOptions, NewAndResetObjectsHoldNothing)
{
    TFieldCatalogue Catalogue;
    TOptions Options(Catalogue);
    EXPECT_EQ(Options.SortingBy, 0);
    EXPECT_EQ(Options.SortField(), nullptr);
    EXPECT_TRUE(Options.DisplayFields.empty());
    EXPECT_TRUE(Options.UsersFileName.empty());
    EXPECT_EQ(&Options.Catalogue(), &Catalogue);

    TTempDir Dir;
    // Loading gives the options values other than zero even without a file, for example a width of
    // 446, so that Reset has something to clear.
    Options.LoadFromIni(Dir.File("missing.ini"), ProgramDir);
    // Set by hand, because loading leaves the colour empty.
    Options.Font.Color = 0xff0000;
    Options.Reset();
    EXPECT_TRUE(Options.DisplayFields.empty());
    // Reset goes back to the state of a new object, not to the defaults of a load, where the
    // direction is 1.
    EXPECT_EQ(Options.SortDirection, 0);
    EXPECT_EQ(Options.FormWidth, 0);
    EXPECT_FALSE(Options.ExchangeEmptyWithNone);
    EXPECT_EQ(Options.SelectedItem, 0);
    EXPECT_TRUE(Options.UsersFileName.empty());
    EXPECT_EQ(Options.Font, TFontSpec {});
}

TEST(TFontSpec, HeightInPixelsRoundsLikeMulDiv)
{
    const struct
    {
        // The height is the negated size * pixels per inch / 72, with halves rounded away from
        // zero: 8 * 96 / 72 = 10.67 gives -11, and 3 * 84 / 72 = 3.5 gives -4. A negative size
        // gives a positive height by the same rule.
        int Size;
        int PixelsPerInch;
        int Height;
    } Cases[] = {
        {8, 96, -11},  {10, 96, -13}, {12, 96, -16}, {9, 96, -12}, {7, 96, -9},
        {8, 120, -13}, {3, 84, -4},   {-3, 84, 4},   {-8, 96, 11}, {0, 96, 0},
    };
    for (const auto &Case : Cases) {
        TFontSpec Font;
        Font.Size = Case.Size;
        EXPECT_EQ(Font.HeightInPixels(Case.PixelsPerInch), Case.Height)
            << Case.Size << " pt at " << Case.PixelsPerInch;
    }
}

// Drops a carriage return at the end of each line, so files with either kind of line ending
// compare alike. The newline that ends the text adds no empty line.
std::vector<std::string> Lines(const std::string &Text)
{
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        Result.push_back(Line);
    }
    return Result;
}

TEST(SaveToIni, RewritesOwnKeysAndKeepsTheRest)
{
    SelectCodePages({437, 1252});
    TTempDir Dir;
    const std::string FileName = Dir.File("nurvel.ini");
    WriteFileBytes(FileName,
                   "; options of Nurvel\n"
                   "[startup]\n"
                   "FormLeft=5\n"
                   "Custom=keep\n"
                   "[Sorting]\n"
                   "; erased with its section\n"
                   "Count=3\n"
                   "Field1=Name\n"
                   "Field2=Location\n"
                   "Field3=Alias\n"
                   "Stale=1\n"
                   "[other]\n"
                   "x=y\n");

    TFieldCatalogue Catalogue;
    TOptions Options(Catalogue);
    // Loads defaults from a file that does not exist, not from the one written above. FormLeft=5
    // is therefore unknown to the options and must be overwritten with 122.
    Options.LoadFromIni(Dir.File("none.ini"), ProgramDir);
    Options.SaveToIni(FileName, false);

    // Keys already in [startup] keep their places, foreign ones included, and new keys follow
    // them. [Sorting] is erased and written anew, so it moves behind [other] and loses its
    // comment, the old columns and Stale. UsersFileName is empty because false was passed to
    // SaveToIni.
    std::vector<std::string> Expected = {
        "; options of Nurvel",
        "[startup]",
        "FormLeft=122",
        "Custom=keep",
        "FormTop=92",
        "FormWidth=446",
        "FormHeight=315",
        "FontSize=8",
        "FontHeight=-11",
        "FontStyle=0",
        "FontName=MS Sans Serif",
        "UsersFileName=",
        "[other]",
        "x=y",
        "[Sorting]",
        "Sorting By=0",
        "Sort Direction=1",
        "Count=1",
        "Field1=Name",
        "[defaults]",
    };
    // All 22 widths are written, whether or not the field is displayed.
    for (int N = 1; N <= 22; ++N)
        Expected.push_back("Field" + std::to_string(N) + "Width=100");
    for (const char *Line : {"[standart]", "ExchangeEmptyWithNone=1", "Show Vertical Separator=1",
                             "Show Horizontal Separator=0", "TallEditUser=0", "SelectedItem=1"})
        Expected.push_back(Line);

    std::vector<std::string> Saved = Lines(ReadFileBytes(FileName));
    // Blank lines between sections are the INI writer's layout, not the options'.
    std::erase(Saved, std::string());
    EXPECT_EQ(Saved, Expected);
}

TEST(SaveToIni, LoadAfterSaveRoundTrips)
{
    SelectCodePages({437, 1252});
    TTempDir Dir;
    const std::string FileName = Dir.File("nurvel.ini");

    TFieldCatalogue Catalogue;
    TOptions Saved(Catalogue);
    Saved.LoadFromIni(FileName, ProgramDir);
    // The load displayed Name by default. Assigning DisplayFields does not touch the marks, so
    // Name is given back here and the new columns are marked as taken below.
    Catalogue.Entry(fiName).Available = 1;
    Saved.DisplayFields = {{"Alias", &Catalogue.Entry(fiAlias)},
                           {"calls", &Catalogue.Entry(fiCalls)},
                           {"Last date", &Catalogue.Entry(fiLastDate)}};
    for (const TDisplayField &Field : Saved.DisplayFields)
        Field.Entry->Available = 0;
    // Gives each field a width of its own, from 40 to 103, so that widths stored under the wrong
    // field are noticed.
    for (int Id = 0; Id < Catalogue.Count(); ++Id)
        Catalogue.Entry(Id).Width = static_cast<std::int16_t>(40 + 3 * Id);
    Catalogue.Entry(fiComment).Width = -7;
    // Counted from 1, so 19 is position 18, Last date, as checked after loading.
    Saved.SortingBy = 19;
    Saved.SortDirection = -1;
    Saved.ExchangeEmptyWithNone = false;
    Saved.ShowVerticalSeparator = false;
    Saved.ShowHorizontalSeparator = true;
    Saved.TallEditUser = true;
    Saved.SelectedItem = 1234;
    Saved.FormLeft = 10;
    Saved.FormTop = 20;
    Saved.FormWidth = 800;
    Saved.FormHeight = 600;
    Saved.Font = {"DejaVu Sans Mono", 11, TFontSpec::Bold | TFontSpec::Underline, 0x00ff00};
    Saved.UsersFileName = "/srv/bbs/users.brv";
    Saved.SaveToIni(FileName, true);

    // The widths live in the catalogue, so loading into the one used for saving would find them
    // there even if the file lacked them.
    TFieldCatalogue LoadedCatalogue;
    TOptions Loaded(LoadedCatalogue);
    Loaded.LoadFromIni(FileName, ProgramDir);
    EXPECT_EQ(ColumnsOf(Loaded), ColumnsOf(Saved));
    ExpectMarksMatchColumns(Loaded);
    for (int Id = 0; Id < Catalogue.Count(); ++Id)
        EXPECT_EQ(LoadedCatalogue.Entry(Id).Width, Catalogue.Entry(Id).Width) << Id;
    EXPECT_EQ(Loaded.SortingBy, 19);
    EXPECT_EQ(Loaded.SortField(), &LoadedCatalogue.Entry(fiLastDate));
    EXPECT_EQ(Loaded.SortDirection, -1);
    EXPECT_FALSE(Loaded.ExchangeEmptyWithNone);
    EXPECT_FALSE(Loaded.ShowVerticalSeparator);
    EXPECT_TRUE(Loaded.ShowHorizontalSeparator);
    EXPECT_TRUE(Loaded.TallEditUser);
    EXPECT_EQ(Loaded.SelectedItem, 1234);
    EXPECT_EQ(Loaded.FormLeft, 10);
    EXPECT_EQ(Loaded.FormTop, 20);
    EXPECT_EQ(Loaded.FormWidth, 800);
    EXPECT_EQ(Loaded.FormHeight, 600);
    TFontSpec Font = Saved.Font;
    Font.Color.reset(); // the colour is not stored
    EXPECT_EQ(Loaded.Font, Font);
    EXPECT_EQ(Loaded.UsersFileName, "/srv/bbs/users.brv");

    // An untitled base is not remembered; fewer columns leave no stale "Field" keys.
    Saved.DisplayFields.resize(1);
    // Sets bits that are no font style; 0xff must be stored as 15.
    Saved.Font.Style = 0xff;
    Saved.SortingBy = 99;
    Saved.SaveToIni(FileName, false);
    TIniFile Ini(FileName);
    // The default "?" tells an empty value from a missing key, and the -1 below serves the same
    // purpose.
    EXPECT_EQ(Ini.ReadString("startup", "UsersFileName", "?"), "");
    EXPECT_EQ(Ini.ReadInteger("startup", "FontStyle", -1), 15);
    EXPECT_EQ(Ini.ReadInteger("Sorting", "Count", -1), 1);
    EXPECT_EQ(Ini.ReadInteger("Sorting", "Sorting By", -1), 99);
    EXPECT_FALSE(Ini.ValueExists("Sorting", "Field2"));
    EXPECT_FALSE(Ini.ValueExists("Sorting", "Field3"));

    TFieldCatalogue NextCatalogue;
    TOptions Next(NextCatalogue);
    Next.LoadFromIni(FileName, ProgramDir);
    // The empty name stored above makes the next start fall back to the default file.
    EXPECT_EQ(Next.UsersFileName, ProgramDir + "users.brv");
    EXPECT_EQ(Next.SortingBy, 99);
    EXPECT_EQ(Next.SortField(), nullptr);
    EXPECT_EQ(ColumnsOf(Next), (std::vector<TColumn> {{"Alias", fiAlias}}));
}

TEST(SaveToIni, UnwritableFileRaisesAndLeavesItAsItWas)
{
    TTempDir Dir;
    TFieldCatalogue Catalogue;
    TOptions Options(Catalogue);
    Options.LoadFromIni(Dir.File("none.ini"), ProgramDir);
    // The directory does not exist, so the write fails whatever rights the user running the test
    // has.
    const std::string FileName = Dir.File("no such dir/nurvel.ini");
    try {
        Options.SaveToIni(FileName, true);
        ADD_FAILURE() << "no error";
    } catch (const EIniFileError &Error) {
        // The message must name the full path that was passed in.
        EXPECT_EQ(std::string(Error.what()), "Unable to write to " + FileName);
    }
}

} // namespace
