// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The user grid: its fill, cell by cell, its columns, lines and rows, the search by name and
// the mend after a failed fill.
#include "mainformfixture.h"

#include <QAbstractItemModelTester>
#include <QFontInfo>
#include <QImage>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <unordered_set>

#include "platform/errors.h"

namespace {

// Takes the record by value and returns the changed copy, so these helpers nest around MakeUser.
// The date passes through EncodeDate and DateToStored: 1966, 1, 2 ends up as "1/2/66" in the fill
// test.
TUserRecord Dated(TUserRecord User, int Year, int Month, int Day)
{
    User.LastDate = DateToStored(EncodeDate(Year, Month, Day));
    return User;
}

// Also works on a copy. The grid never shows the text itself: the seven characters of "secret7"
// come out as seven asterisks.
TUserRecord WithPassword(TUserRecord User, std::string_view Password)
{
    User.Password.Assign(Password);
    return User;
}

// What the model shows, header first, as UTF-8.
std::vector<std::vector<std::string>> Shown(const TUserGridModel &Model)
{
    // The table starts with one empty row so that Table[0] can take the header; each model row
    // then appends its own and fills it through back().
    std::vector<std::vector<std::string>> Table(1);
    for (int Column = 0; Column < Model.columnCount(); ++Column)
        Table[0].push_back(
            Model.headerData(Column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    for (int Row = 0; Row < Model.rowCount(); ++Row) {
        Table.emplace_back();
        for (int Column = 0; Column < Model.columnCount(); ++Column)
            Table.back().push_back(Model.index(Row, Column).data().toString().toStdString());
    }
    return Table;
}

// Compares addresses only and never reads through a row's pointer, so a row left on a released
// record can be detected without touching that record. Rows without a user pass.
bool RowsAreUsersOfTheList(const TMainForm &Main)
{
    std::unordered_set<const TUserRecord *> Held;
    for (std::int16_t I = 0; I < Main.Users.Count(); ++I)
        Held.insert(Main.Users.Get(I));
    // Form rows count from 1, while the list counts from 0.
    for (int Row = 1; Row <= Main.RowCount(); ++Row)
        if (Main.UserOfRow(Row) && !Held.contains(Main.UserOfRow(Row)))
            return false;
    return true;
}

// The right edge of the last column as the fitting places it.
int FitEdge(const TMainForm &Main)
{
    // Measured on the live grid, so the expected edge follows the style in use. With a scroll bar
    // extent of 16 and a viewport 440 wide, 2 * 16 / 5 gives 6 in whole numbers, and the edge is
    // 440 - 6 + 2 = 436.
    const TUserGrid *Grid = Main.Grid();
    const int S = Grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grid);
    return Grid->viewport()->width() - 2 * S / 5 + 2;
}

// Waits until the form reports the new width and then drains the pending events, so that column
// widths are read only after the resize has been handled. The height stays as it was.
void ResizeAndWait(TMainForm &Main, int Width)
{
    Main.resize(Width, Main.height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Main.width() == Width; }));
    QCoreApplication::processEvents();
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class GridTest : public TMainFormTest
{
};

// Each case writes a base and an options file, starts the form on them and compares the whole
// table and the user behind each row. An empty base still has one row, blank and without a user.
TEST_F(GridTest, FillShowsEveryCell)
{
    const std::string ThreeColumns = "[Sorting]\nCount=3\nField1=Name\nField2=Location\n"
                                     "Field3=Calls\n";
    const struct
    {
        const char *Name;
        // The text of the options file; an empty one leaves the defaults in force, which show the
        // Name column alone.
        std::string Ini;
        // In the order in which they are written to the base, which is also the row order when no
        // sort field is set.
        std::vector<TUserRecord> Users;
        std::vector<std::vector<std::string>> Cells; // the header first
        std::vector<std::string> Records; // the user of each row, "-" for none
    } Cases[] = {
        {"empty base", "", {}, {{"Name"}, {""}}, {"-"}},
        {"one user", "", {MakeUser("Anna")}, {{"Name"}, {"Anna"}}, {"Anna"}},
        {"file order without a sort field",
         "",
         {MakeUser("charlie"), MakeUser("Alpha"), MakeUser("bravo")},
         {{"Name"}, {"charlie"}, {"Alpha"}, {"bravo"}},
         {"charlie", "Alpha", "bravo"}},
        {"by name ascending",
         "[Sorting]\nSorting By=1\nSort Direction=1\n",
         {MakeUser("charlie"), MakeUser("Alpha"), MakeUser("bravo")},
         {{"Name"}, {"Alpha"}, {"bravo"}, {"charlie"}},
         {"Alpha", "bravo", "charlie"}},
        {"by name descending",
         "[Sorting]\nSorting By=1\nSort Direction=-1\n",
         {MakeUser("charlie"), MakeUser("Alpha"), MakeUser("bravo")},
         {{"Name"}, {"charlie"}, {"bravo"}, {"Alpha"}},
         {"charlie", "bravo", "Alpha"}},
        {"(none) for empty texts",
         ThreeColumns,
         {MakeUser("Anna"),
          MakeUser("Boris",
                   "Montr\xe9"
                   "al",
                   5)},
         {{"Name", "Location", "Calls"}, {"Anna", "(none)", "0"}, {"Boris", "Montréal", "5"}},
         {"Anna", "Boris"}},
        {"empty texts kept",
         ThreeColumns + "[standart]\nExchangeEmptyWithNone=0\n",
         {MakeUser("Anna"), MakeUser("Boris", "Oslo", -5)},
         {{"Name", "Location", "Calls"}, {"Anna", "", "0"}, {"Boris", "Oslo", "-5"}},
         {"Anna", "Boris"}},
        {"several columns sorted by calls descending",
         "[Sorting]\nSorting By=12\nSort Direction=0\nCount=4\nField1=location\nField2=Name\n"
         "Field3=Password\nField4=Last date\n",
         {Dated(WithPassword(MakeUser("Anna", "Kiev", 3), "secret7"), 1997, 5, 9),
          Dated(MakeUser("Boris", "Oslo", 9), 2001, 12, 31),
          Dated(MakeUser("Clara", "Rome", 4), 1966, 1, 2)},
         {{"location", "Name", "Password", "Last date"},
          {"Oslo", "Boris", "(none)", "12/31/01"},
          {"Rome", "Clara", "(none)", "1/2/66"},
          {"Kiev", "Anna", "*******", "5/9/97"}},
         {"Boris", "Clara", "Anna"}},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The catalogue and the options live outside the form, so without these resets the columns
        // and sorting of one case would carry over into the next.
        FieldCatalogue.Reset();
        Options.Reset();
        // Both files must be in place before Start, which loads them.
        WriteUsers(Case.Users);
        WriteIni(Case.Ini);
        TMainForm &Main = Start();
        EXPECT_TRUE(Script.Messages.isEmpty());
        EXPECT_EQ(Shown(*Main.GridModel()), Case.Cells);
        EXPECT_EQ(RowNames(Main), Case.Records);
        // Row 0 is the header and never has a user.
        EXPECT_EQ(Main.UserOfRow(0), nullptr);
        // With no users the cursor still stands on row 1, the blank row, so a current row does not
        // imply a selected user.
        if (Case.Users.empty()) {
            EXPECT_EQ(Main.SelectedUser(), nullptr);
            EXPECT_EQ(Main.CurrentRow(), 1);
        }
        // The form must be gone before the next case writes its files, because the options are
        // saved over the form's life and could replace the new ones. Main dangles from here on.
        Form.reset();
    }
}

// Takes the model through a refill with the same rows, a shrink to the blank row and a growth to
// three rows, while the tester watches the signals and indexes.
TEST_F(GridTest, ModelKeepsTheModelRulesThroughRefills)
{
    WriteUsers({MakeUser("Anna", "Kiev"), MakeUser("Boris")});
    WriteIni("[Sorting]\nCount=2\nField1=Name\nField2=Location\n");
    TMainForm &Main = StartShown();
    // Attached after the first fill, so it sees the later changes. In Fatal mode a broken model
    // rule aborts the test program at once instead of adding a failure.
    QAbstractItemModelTester Tester(Main.GridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    Main.FillGrid();
    Action("New1")->trigger();
    EXPECT_EQ(Main.GridModel()->rowCount(), 1);
    // The blank row stays blank in the Location column too; the "(none)" text stands only for an
    // empty field of a real user.
    EXPECT_EQ(Main.GridModel()->index(0, 1).data().toString(), QString());
    WriteBase(Dir.File("other.brv"), {MakeUser("Clara"), MakeUser("Dmitri"), MakeUser("Emma")});
    // The scripted answers have to be queued before the trigger, since the action asks for them
    // while it runs.
    Script.OpenAnswers.push_back(Q(Dir.File("other.brv")));
    Script.Answers.push_back(TPrompts::TAnswer::No);
    Action("Open1")->trigger();
    EXPECT_EQ(Main.GridModel()->rowCount(), 3);
    EXPECT_FALSE(Main.GridModel()->flags(Main.GridModel()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(GridTest, SeparatorsAreSwitchedOneByOne)
{
    // The first and last cases pin the defaults: vertical lines on, horizontal lines off when the
    // file does not name them.
    const struct
    {
        const char *Ini;
        bool Vertical;
        bool Horizontal;
    } Cases[] = {{"", true, false},
                 {"Show Vertical Separator=0\nShow Horizontal Separator=1\n", false, true},
                 {"Show Vertical Separator=1\nShow Horizontal Separator=1\n", true, true},
                 {"Show Vertical Separator=0\n", false, false}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Ini);
        FieldCatalogue.Reset();
        Options.Reset();
        WriteUsers({MakeUser("A"), MakeUser("B"), MakeUser("C")});
        WriteIni(std::string("[Sorting]\nCount=2\nField1=Name\nField2=Calls\n[standart]\n")
                 + Case.Ini);
        TMainForm &Main = StartShown();
        TUserGrid *Grid = Main.Grid();
        EXPECT_EQ(Grid->VerticalSeparator(), Case.Vertical);
        EXPECT_EQ(Grid->HorizontalSeparator(), Case.Horizontal);

        QStyleOptionViewItem Option;
        Option.initFrom(Grid);
        // The line colour is taken from the style, as the hint's integer holds an ARGB value; a
        // fixed colour would tie the test to one style.
        const QColor Line = QColor::fromRgba(static_cast<QRgb>(
            Grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &Option, Grid)));
        const QImage Picture = Grid->viewport()->grab().toImage();
        // A pixel inside the first cell must differ from the line colour, otherwise the
        // comparisons below could succeed without any line being drawn.
        ASSERT_NE(Picture.pixelColor(2, 2), Line);
        // The second row is not selected, so its cell shows the plain background.
        const QRect Cell = Grid->visualRect(Main.GridModel()->index(1, 0));
        // QRect::right() is left + width - 1, so this is the last pixel column inside the cell,
        // read at half height to keep clear of the horizontal line.
        EXPECT_EQ(Picture.pixelColor(Cell.right(), Cell.center().y()) == Line, Case.Vertical);
        // The bottom pixel row, read at three quarters of the width: past the one-letter name on
        // the left and short of the vertical line on the right.
        EXPECT_EQ(Picture.pixelColor(Cell.left() + Cell.width() * 3 / 4, Cell.bottom()) == Line,
                  Case.Horizontal);
        Form.reset();
    }
}

TEST_F(GridTest, FontAndRowHeightFollowTheOptions)
{
    const struct
    {
        const char *Ini;
        int Points;
        bool Bold;
        bool Italic;
    } Cases[] = {{"", 8, false, false},
                 {"FontSize=14\nFontStyle=1\n", 14, true, false},
                 {"FontSize=10\nFontStyle=1794\n", 10, false, true}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Ini);
        FieldCatalogue.Reset();
        Options.Reset();
        WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
        WriteIni(std::string("[startup]\n") + Case.Ini);
        TMainForm &Main = Start();
        const QFont Font = Main.Grid()->font();
        // The face the options name stays, whether or not this system has it.
        EXPECT_EQ(Font.families().value(0), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(Font.pointSize(), Case.Points);
        EXPECT_EQ(Font.bold(), Case.Bold);
        EXPECT_EQ(Font.italic(), Case.Italic);
        // QFontInfo gives the size of the font really used; a QFont set in points reports -1 as
        // its own pixel size.
        const int Pixels = std::abs(QFontInfo(Font).pixelSize());
        EXPECT_GT(Pixels, 0);
        // A row is one and a half times the pixel size, rounded down: 11 pixels give 33 / 2 = 16.
        EXPECT_EQ(Main.Grid()->rowHeight(0), Pixels * 3 / 2);
        EXPECT_EQ(Main.Grid()->rowHeight(1), Pixels * 3 / 2);
        Form.reset();
        // Read after the form is closed, when the options are on disk. The cases never write a
        // font name, so this is the default, saved under its own name even where the system
        // substitutes another face.
        EXPECT_EQ(IniValue("startup", "FontName"), "MS Sans Serif");
        EXPECT_EQ(IniValue("startup", "FontSize"), std::to_string(Case.Points));
    }
}

TEST_F(GridTest, ASingleColumnAlwaysSpansTheGrid)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    // The stored width of 40 must lose against the fitting, as a lone column is also the last one.
    WriteIni("[defaults]\nField1Width=40\n");
    TMainForm &Main = StartShown();
    TGridHeader *Header = Main.Grid()->Header();
    // Grows first and then shrinks, so the column has to follow in both directions.
    for (int Width : {446, 700, 300}) {
        SCOPED_TRACE(Width);
        ResizeAndWait(Main, Width);
        EXPECT_EQ(Header->sectionSize(0), FitEdge(Main));
        // The catalogue holds the width that is saved, so it has to move together with the header.
        EXPECT_EQ(FieldCatalogue.Entry(fiName).Width, FitEdge(Main));
    }
}

TEST_F(GridTest, LastColumnFollowsTheWindowWhileItStartsInsideTheGrid)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    WriteIni("[Sorting]\nCount=3\nField1=Name\nField2=Location\nField3=Calls\n");
    TMainForm &Main = StartShown();
    TGridHeader *Header = Main.Grid()->Header();
    // The first two columns keep 100 each throughout, so the third starts at 200, the number used
    // below.
    EXPECT_EQ(Header->sectionSize(0), 100);
    EXPECT_EQ(Header->sectionSize(1), 100);

    // Wider and narrower: the last column ends at the fitting edge.
    for (int Width : {446, 800, 330}) {
        SCOPED_TRACE(Width);
        ResizeAndWait(Main, Width);
        // With the fitting edge at 436, for example, the last column is 436 - 200 = 236 wide.
        EXPECT_EQ(Header->sectionSize(2), FitEdge(Main) - 200);
        EXPECT_EQ(FieldCatalogue.Entry(fiCalls).Width, Header->sectionSize(2));
    }

    // Once the other columns alone fill the grid, the last column is left alone.
    const int Before = Header->sectionSize(2);
    ResizeAndWait(Main, 180);
    // These two asserts check the setting rather than the result: the last column starts at or
    // past the fitting edge, and the columns together still cover the grid up to the scroll bar.
    // Only then is "left alone" the expected outcome.
    ASSERT_GE(200, FitEdge(Main));
    ASSERT_GE(200 + Before,
              Main.Grid()->width() - Main.Grid()->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_EQ(Header->sectionSize(2), Before);
    EXPECT_EQ(Header->sectionSize(0), 100);
}

TEST_F(GridTest, ADraggedWidthSurvivesTheNextFillAndTheOptionsFile)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    WriteIni("[Sorting]\nCount=2\nField1=Name\nField2=Location\n");
    TMainForm &Main = StartShown();
    TGridHeader *Header = Main.Grid()->Header();
    // The last pixel of the first section, x = 0 + 100 - 1 = 99 when the header is not scrolled,
    // at half height: the place where a press grabs the border between two columns.
    const QPoint Border(Header->sectionViewportPosition(0) + Header->sectionSize(0) - 1,
                        Header->height() / 2);
    QTest::mousePress(Header->viewport(), Qt::LeftButton, {}, Border);
    QTest::mouseMove(Header->viewport(), Border + QPoint(20, 0));
    // Only the whole distance counts: 40 pixels from the press turn 100 into 140, not 20 and 40
    // added up.
    QTest::mouseMove(Header->viewport(), Border + QPoint(40, 0));
    QTest::mouseRelease(Header->viewport(), Qt::LeftButton, {}, Border + QPoint(40, 0));
    EXPECT_EQ(Header->sectionSize(0), 140);
    EXPECT_EQ(FieldCatalogue.Entry(fiName).Width, 140);
    // The last column gives up what the first one gained, so its right edge stays at the fitting
    // edge.
    EXPECT_EQ(Header->sectionSize(1), FitEdge(Main) - 140);

    // A fill sets the columns up again, so the dragged width survives only because the catalogue
    // already holds it.
    Main.FillGrid();
    EXPECT_EQ(Header->sectionSize(0), 140);
    Form.reset();
    EXPECT_EQ(IniValue("defaults", "Field1Width"), "140");
}

TEST_F(GridTest, WithoutDisplayFieldsTheGridIsHiddenAndStillSafe)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara")});
    TMainForm &Main = StartShown();
    // Emptied behind the running form's back; the next fill is what notices it.
    Options.DisplayFields.clear();
    FieldCatalogue.Entry(fiName).Available = 1;
    Main.FillGrid();
    EXPECT_FALSE(Main.Grid()->isVisible());
    // With no columns there is no last one to fit, so both the resize and the direct call must get
    // by without one.
    ResizeAndWait(Main, 600);
    Main.FitColumns();
    EXPECT_TRUE(Script.Messages.isEmpty());

    // The rows keep their users while the grid is hidden, so selection goes on working by row
    // number.
    Main.SelectRow(3);
    EXPECT_EQ(Main.SelectedUser()->Name.View(), "Clara");
    // Get counts from 0, so this removes Clara, the selected user of row 3. After the fill that
    // row no longer exists and the selection moves to the new last row, Boris.
    Main.Users.Remove(Main.Users.Get(2));
    Main.FillGrid();
    EXPECT_TRUE(RowsAreUsersOfTheList(Main));
    EXPECT_EQ(Main.SelectedUser()->Name.View(), "Boris");
}

TEST_F(GridTest, FindUserRowSearchesTheShownRowsByName)
{
    WriteUsers({MakeUser("Anna Smith"), MakeUser("Ivan Petrov"), MakeUser("Boris Ivanov")});
    TMainForm &Main = Start();
    // A substring search ignores letter case, while a whole-name search needs the exact name, case
    // included. The start row itself is searched, and the search does not wrap: "smith" from row 2
    // misses Anna Smith in row 1. A start of 0 or past the last row is allowed, and an empty text
    // finds nothing.
    const struct
    {
        const char *Text;
        int Start;
        bool Substring;
        int Found; // 0: not found
    } Cases[] = {{"ivan", 1, true, 2},
                 {"IVAN", 3, true, 3},
                 {"ivan", 4, true, 0},
                 {"", 1, true, 0},
                 {"smith", 2, true, 0},
                 {"ivan petrov", 1, false, 0},
                 {"Ivan Petrov", 1, false, 2},
                 {"Ivan", 1, false, 0},
                 {"n", 0, true, 1}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(std::string(Case.Text) + " from " + std::to_string(Case.Start));
        // Each case begins on row 3; going by row 1 makes the second call a real move even when
        // the previous case ended on row 3.
        Main.SelectRow(1);
        Main.SelectRow(3);
        EXPECT_EQ(Main.FindUserRow(Case.Text, Case.Start, Case.Substring), Case.Found != 0);
        // A miss must leave the cursor where it was, on row 3.
        const int Row = Case.Found ? Case.Found : 3;
        EXPECT_EQ(Main.CurrentRow(), Row);
        EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [%1/3]").arg(Row));
    }
    EXPECT_TRUE(Script.Messages.isEmpty());
}

// A sort by a date meets a stored date without a calendar day and fails before any row
// changes: the rows stay while they still show the users of the list, and are rebuilt unsorted
// when users were released; the error is reported either way.
TEST_F(GridTest, AFailedFillNeverLeavesARowOnAReleasedUser)
{
    const char *const ByLastDate = "[Sorting]\nSorting By=19\nSort Direction=1\n";
    // By date from 1970 to 2000, which differs from the list order, so kept rows and rebuilt rows
    // cannot be mistaken for each other.
    const std::vector<std::string> Sorted {"Fedor", "Emma", "Dmitri", "Anna", "Clara", "Boris"};
    // The list order without Anna; the sort would have swapped Fedor and Boris before it
    // meets Emma's date.
    const std::vector<std::string> Unsorted {"Boris", "Clara", "Dmitri", "Emma", "Fedor"};
    const struct
    {
        const char *Name;
        bool RemoveFirst;
        std::vector<std::string> Rows;
    } Cases[] = {{"nothing released: the rows stay", false, Sorted},
                 {"released: the rows follow the list", true, Unsorted}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FieldCatalogue.Reset();
        Options.Reset();
        WriteUsers({Dated(MakeUser("Anna"), 1985, 1, 1), Dated(MakeUser("Boris"), 2000, 1, 1),
                    Dated(MakeUser("Clara"), 1990, 1, 1), Dated(MakeUser("Dmitri"), 1980, 1, 1),
                    Dated(MakeUser("Emma"), 1975, 1, 1), Dated(MakeUser("Fedor"), 1970, 1, 1)});
        WriteIni(ByLastDate);
        TMainForm &Main = Start();
        ASSERT_EQ(RowNames(Main), Sorted);
        if (Case.RemoveFirst)
            Main.Users.Remove(Main.Users.Get(0));
        // Zero is the stored date without a calendar day. It is set only after Start, so the first
        // fill succeeds and there are sorted rows to keep.
        for (std::int16_t I = 0; I < Main.Users.Count(); ++I)
            if (Main.Users.Get(I)->Name.View() == "Emma")
                Main.Users.Get(I)->LastDate = 0;
        try {
            Main.FillGrid();
            // Records the failure without leaving the test, so the checks on the rows below still
            // run.
            ADD_FAILURE() << "the fill did not fail";
        } catch (const EConvertError &Error) {
            EXPECT_STREQ(Error.what(), "Invalid argument to date encode");
        }
        EXPECT_EQ(RowNames(Main), Case.Rows);
        EXPECT_TRUE(RowsAreUsersOfTheList(Main));
        // A failed sort must not leave a half-built row order behind.
        EXPECT_TRUE(Main.Users.RowOrder.empty());
        Form.reset();
    }
}

// Here the fills run inside the start and the menu actions, where the error ends as a message
// instead of reaching the caller, and the form goes on with the rows in file order.
TEST_F(GridTest, AFailedFillAtStartAndAfterOpenShowsTheUsersUnsorted)
{
    TUserRecord Broken = MakeUser("Boris");
    Broken.LastDate = 0;
    WriteUsers({Dated(MakeUser("Clara"), 1990, 1, 1), Broken});
    WriteBase(Dir.File("other.brv"),
              {Dated(MakeUser("Emma"), 1990, 1, 1), Dated(MakeUser("Dmitri"), 1980, 1, 1), Broken});
    WriteIni("[Sorting]\nSorting By=19\n");
    TMainForm &Main = Start();
    EXPECT_EQ(Script.Messages, QStringList {QStringLiteral("Invalid argument to date encode")});
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Clara", "Boris"}));
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/2]"));

    // Clara removed: the base is changed, and Boris alone sorts without a failure.
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Action("Removeuser1")->trigger();
    // Still the one message from the start: a single user leaves the sort nothing to compare, so
    // Boris's bad date does no harm.
    EXPECT_EQ(Script.Messages.size(), 1);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Boris"}));
    EXPECT_TRUE(Main.Modified());
    Script.OpenAnswers.push_back(Q(Dir.File("other.brv")));
    // Answers the question about the changed base, so Clara's removal is dropped and the open goes
    // ahead.
    Script.Answers.push_back(TPrompts::TAnswer::No);
    Action("Open1")->trigger();
    EXPECT_EQ(Script.Questions.last(), Q("Save changes to file " + BasePath() + "?"));
    // The second message comes from sorting the new base, which holds the same broken record.
    EXPECT_EQ(Script.Messages.size(), 2);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Emma", "Dmitri", "Boris"}));
    EXPECT_TRUE(RowsAreUsersOfTheList(Main));
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/3]"));
    // The failed fill does not undo the open: the new base is loaded, counts as unchanged and has
    // given the form its file name.
    EXPECT_FALSE(Main.Modified());
    EXPECT_EQ(Main.UserBase.FileName(), Dir.File("other.brv"));
}

} // namespace
