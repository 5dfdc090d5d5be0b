// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The filter of the toolbar and the sorting by a header click, driven by real keys and clicks
// through the window.
#include "mainformfixture.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <functional>

#include "userbase/dates.h"

namespace {

TUserRecord With(TUserRecord User, std::string_view Alias, std::string_view Organization)
{
    User.Alias.Assign(Alias);
    User.Organization.Assign(Organization);
    return User;
}

// Types Name into the new user's dialog and presses OK.
TDialogScript NameAndOk(QString Name)
{
    return [Name](QDialog &Box) {
        auto *Edit = Box.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        ASSERT_NE(Edit, nullptr);
        Edit->setFocus();
        QTest::keyClicks(Edit, Name);
        TMainFormTest::ClickButton(Box, "Button1");
    };
}

class FilterTest : public TMainFormTest
{
protected:
    // Seven users under the Russian code pages, sorted by name; the window shown, the grid
    // focused. Egor's location is "Орёл" in ANSI 1251 bytes.
    TMainForm &StartWithSeven()
    {
        SelectCodePages({866, 1251});
        TUserRecord Fedor = MakeUser("Fedor", "Tver");
        Fedor.Comment.Assign("ivan"); // not a field the filter looks at
        WriteUsers({MakeUser("Dmitri", "Minsk"), With(MakeUser("Anna Smith", "Moscow"), "", "Acme"),
                    With(MakeUser("Boris Ivanov", "Kiev"), "bori", ""),
                    With(MakeUser("Clara", "Riga"), "", "Ivanhoe Ltd"),
                    With(MakeUser("Gleb", "Pskov"), "IVAN2", ""),
                    MakeUser("Egor", "\xCE\xF0\xB8\xEB"), Fedor});
        return StartSortedByName("Count=3\nField1=Name\nField2=Location\nField3=Calls\n");
    }

    // The window shown on the users written, sorted by name with these columns, the grid
    // focused.
    TMainForm &StartSortedByName(const std::string &Columns)
    {
        WriteIni("[Sorting]\nSorting By=1\nSort Direction=1\n" + Columns);
        TMainForm &Main = StartShown();
        Main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main));
        Main.Grid()->setFocus();
        return Main;
    }

    QLineEdit *Edit() const { return Child<QLineEdit>("FilterEdit"); }
    QString Count() const { return Child<QLabel>("FilterCount")->text(); }
    void Key(QWidget *To, Qt::Key Pressed, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(To, Pressed, Modifiers);
    }
    // Ctrl+K, then the text typed over what the field held.
    void Type(const QString &Text)
    {
        Key(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), Edit());
        QTest::keyClick(Edit(), Qt::Key_Delete);
        TypeInto(Edit(), Text);
    }
    // Key by key, letters beyond ASCII too (keyClicks knows ASCII only).
    static void TypeInto(QWidget *To, const QString &Text)
    {
        for (const QChar C : Text)
            QTest::sendKeyEvent(QTest::Click, To, static_cast<Qt::Key>(C.toUpper().unicode()),
                                QString(C), Qt::NoModifier);
    }
};

TEST_F(FilterTest, ShowsTheUsersWhoseFourFieldsHoldTheText)
{
    TMainForm &Main = StartWithSeven();
    const std::vector<std::string> All {"Anna Smith", "Boris Ivanov", "Clara", "Dmitri",
                                        "Egor",       "Fedor",        "Gleb"};
    ASSERT_EQ(RowNames(Main), All);
    const struct
    {
        QString Text;
        std::vector<std::string> Rows;
    } Cases[] = {
        {QStringLiteral("ivan"), {"Boris Ivanov", "Clara", "Gleb"}}, // name, organization, alias
        {QStringLiteral("IVANH"), {"Clara"}},
        {QStringLiteral("acme"), {"Anna Smith"}},
        {QStringLiteral("BORI"), {"Boris Ivanov"}},
        {QStringLiteral("ОРЁЛ"), {"Egor"}}, // Cyrillic, both letter cases of 1251
        {QStringLiteral("ё"), {"Egor"}},
        {QStringLiteral("smithmoscow"), {}}, // a match never runs across two fields
        {QStringLiteral("zzz"), {}},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Text.toStdString());
        Type(Case.Text);
        const int Shown = static_cast<int>(Case.Rows.size());
        EXPECT_EQ(Count(), QStringLiteral("%1 of 7 users").arg(Shown));
        if (Shown == 0) {
            EXPECT_EQ(RowNames(Main), std::vector<std::string> {"-"});
            EXPECT_EQ(Main.SelectedUser(), nullptr);
            EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [0/0]"));
        } else {
            EXPECT_EQ(RowNames(Main), Case.Rows);
            EXPECT_EQ(Main.windowTitle(),
                      QStringLiteral("User list [%1/%2]").arg(Main.CurrentRow()).arg(Shown));
        }
    }

    // Typing narrows the rows shown; Backspace widens them again to every match.
    Type(QStringLiteral("ivanh"));
    EXPECT_EQ(RowNames(Main), std::vector<std::string> {"Clara"});
    Key(Edit(), Qt::Key_Backspace);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Boris Ivanov", "Clara", "Gleb"}));

    Key(Edit(), Qt::Key_Escape);
    EXPECT_EQ(RowNames(Main), All);
    EXPECT_EQ(Count(), QString());
}

TEST_F(FilterTest, KeysReachTheFieldAndEscOnlyEmptiesIt)
{
    TMainForm &Main = StartWithSeven();
    SetCalls(Main, 0, 5); // an Exit would ask, and the script has no answer

    // "/" in the grid moves to the field without typing itself; Ctrl+K from anywhere.
    Key(Main.Grid(), Qt::Key_Slash);
    EXPECT_EQ(QApplication::focusWidget(), Edit());
    EXPECT_EQ(Edit()->text(), QString());
    TypeInto(Edit(), QStringLiteral("cl/"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("cl/"));
    Key(Edit(), Qt::Key_Escape);
    EXPECT_EQ(Edit()->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), Main.Grid());
    EXPECT_TRUE(Main.isVisible());
    EXPECT_TRUE(Script.Questions.isEmpty());

    // Esc in an empty field does not quit either.
    Key(Main.Grid(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Edit());
    Key(Edit(), Qt::Key_Escape);
    EXPECT_TRUE(Main.isVisible());
    EXPECT_TRUE(Script.Questions.isEmpty());

    // Up and Down in the field move through the rows shown.
    Type(QStringLiteral("ivan"));
    Key(Edit(), Qt::Key_Down);
    EXPECT_EQ(SelectedName(Main), "Clara");
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [2/3]"));
    EXPECT_EQ(QApplication::focusWidget(), Edit());

    // "/" typed in another window's text field stays a character there.
    Key(Edit(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Main.FindDialog1()->isVisible());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == Main.FindDialog1(); }));
    auto *FindText = Main.FindDialog1()->findChild<QLineEdit *>(QStringLiteral("FindText"));
    FindText->setFocus();
    FindText->clear();
    TypeInto(FindText, QStringLiteral("a/b"));
    EXPECT_EQ(FindText->text(), QStringLiteral("a/b"));
    Main.FindDialog1()->close();
}

TEST_F(FilterTest, CommandsActOnTheRowsShown)
{
    TMainForm &Main = StartWithSeven();
    Type(QStringLiteral("ivan"));
    Key(Edit(), Qt::Key_Down);
    ASSERT_EQ(SelectedName(Main), "Clara");
    Main.Grid()->setFocus();

    // Copy takes the selected user, not the row's place in the full grid.
    Key(Main.Grid(), Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_TRUE(PrivateClipboard->HasData());
    const QByteArray Copied = QGuiApplication::clipboard()->mimeData()->data(PrivateFormat);
    EXPECT_EQ(std::string_view(Copied.constData() + 1, 5), "Clara");

    // View opens the selected user.
    EditScripts.push_back([](QDialog &Box) {
        EXPECT_EQ(Box.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(),
                  QStringLiteral("Clara"));
        Cancel(Box);
    });
    Key(Main.Grid(), Qt::Key_Return);

    // Remove takes the selected user out; the next one shown is selected.
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Key(Main.Grid(), Qt::Key_Delete);
    EXPECT_EQ(Script.Questions.takeLast(), QStringLiteral("Remove user Clara?"));
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Boris Ivanov", "Gleb"}));
    EXPECT_EQ(SelectedName(Main), "Gleb");
    EXPECT_EQ(Count(), QStringLiteral("2 of 6 users"));
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [2/2]"));

    // Cut, then Paste: the user comes back into the filtered rows and is selected.
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Key(Main.Grid(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(RowNames(Main), std::vector<std::string> {"Boris Ivanov"});
    EXPECT_EQ(Count(), QStringLiteral("1 of 5 users"));
    Key(Main.Grid(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Boris Ivanov", "Gleb"}));
    EXPECT_EQ(SelectedName(Main), "Gleb");
    EXPECT_EQ(Count(), QStringLiteral("2 of 6 users"));

    // Add: a matching new user joins the rows shown, in the sort order, and is selected.
    EditScripts.push_back(NameAndOk(QStringLiteral("Ivan")));
    Key(Main.Grid(), Qt::Key_Insert);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Boris Ivanov", "Gleb", "Ivan"}));
    EXPECT_EQ(SelectedName(Main), "Ivan");
    EXPECT_EQ(Count(), QStringLiteral("3 of 7 users"));

    // Search Again looks through the rows shown only.
    Key(Main.Grid(), Qt::Key_PageUp, Qt::ControlModifier);
    Key(Main.Grid(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(SelectedName(Main), "Ivan");
    EXPECT_TRUE(Main.FindUserRow("Gleb", 1, false));
    EXPECT_FALSE(Main.FindUserRow("Anna Smith", 1, false));
    EXPECT_EQ(SelectedName(Main), "Gleb");
    EXPECT_TRUE(Script.Messages.isEmpty());
}

TEST_F(FilterTest, ClearingTheFilterSelectsTheSameUserAgain)
{
    TMainForm &Main = StartWithSeven();
    Main.SelectRow(4);
    ASSERT_EQ(SelectedName(Main), "Dmitri");

    // A filter that hides the selected user, narrowed further, then cleared.
    Type(QStringLiteral("i"));
    EXPECT_EQ(SelectedName(Main), "Dmitri"); // still shown
    TypeInto(Edit(), QStringLiteral("van"));
    EXPECT_EQ(Main.CurrentRow(), 1);
    Key(Edit(), Qt::Key_Escape);
    EXPECT_EQ(SelectedName(Main), "Dmitri");
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [4/7]"));

    // A user picked among the filtered rows stays selected once the filter is gone.
    Type(QStringLiteral("ivan"));
    Key(Edit(), Qt::Key_Down);
    Key(Edit(), Qt::Key_Down);
    ASSERT_EQ(SelectedName(Main), "Gleb");
    Key(Edit(), Qt::Key_Escape);
    EXPECT_EQ(SelectedName(Main), "Gleb");
    EXPECT_EQ(Main.CurrentRow(), 7);

    // The remembered row in the options file is the row of the full grid.
    Type(QStringLiteral("egor"));
    ASSERT_EQ(SelectedName(Main), "Egor");
    Form.reset();
    EXPECT_EQ(IniValue("standart", "SelectedItem"), "5");
}

// The catalogue positions of the columns: Name 0, Location 1, Calls 11.
TEST_F(FilterTest, AHeaderClickSortsLikeTheOptionsAndKeepsIt)
{
    // Calls 2, 1, 2, 1, 2 in list order: the quicksort's order of equal keys is what shows.
    WriteUsers({MakeUser("A", "", 2), MakeUser("B", "", 1), MakeUser("C", "", 2),
                MakeUser("D", "", 1), MakeUser("E", "", 2)});
    WriteIni("[Sorting]\nCount=3\nField1=Name\nField2=Location\nField3=Calls\n");
    TMainForm &Main = StartShown();
    TGridHeader *Header = Main.Grid()->Header();
    EXPECT_FALSE(Header->isSortIndicatorShown());
    const auto Click = [&](int Column) {
        QTest::mouseClick(
            Header->viewport(), Qt::LeftButton, {},
            QPoint(Header->sectionViewportPosition(Column) + Header->sectionSize(Column) / 2,
                   Header->height() / 2));
    };
    Main.SelectRow(3);
    ASSERT_EQ(SelectedName(Main), "C");
    const struct
    {
        int Column;
        int SortingBy;
        int Direction;
        std::vector<std::string> Rows;
    } Clicks[] = {{2, 12, 1, {"D", "B", "E", "A", "C"}},
                  {2, 12, -1, {"C", "E", "A", "D", "B"}},
                  {2, 12, 1, {"D", "B", "E", "A", "C"}},
                  {0, 1, 1, {"A", "B", "C", "D", "E"}},
                  {0, 1, -1, {"E", "D", "C", "B", "A"}}};
    for (const auto &Expected : Clicks) {
        SCOPED_TRACE(std::to_string(Expected.Column) + " " + std::to_string(Expected.Direction));
        Click(Expected.Column);
        EXPECT_EQ(Options.SortingBy, Expected.SortingBy);
        EXPECT_EQ(Options.SortDirection, Expected.Direction);
        EXPECT_EQ(RowNames(Main), Expected.Rows);
        EXPECT_EQ(SelectedName(Main), "C");
        EXPECT_TRUE(Header->isSortIndicatorShown());
        EXPECT_EQ(Header->sortIndicatorSection(), Expected.Column);
        EXPECT_EQ(Header->sortIndicatorOrder(),
                  Expected.Direction == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    Form.reset();
    EXPECT_EQ(IniValue("Sorting", "Sorting By"), "1");
    EXPECT_EQ(IniValue("Sorting", "Sort Direction"), "-1");
    // Nothing of the click reached the options file but the two keys.
    EXPECT_EQ(IniValue("Sorting", "Count"), "3");
}

TEST_F(FilterTest, NumbersAreRightAligned)
{
    TUserRecord Anna = MakeUser("Anna", "Riga", 7);
    Anna.LastDate = DateToStored(EncodeDate(1995, 3, 1));
    WriteUsers({Anna});
    WriteIni("[Sorting]\nCount=4\nField1=Name\nField2=Calls\nField3=Last date\n"
             "Field4=Uploads\n");
    TMainForm &Main = Start();
    const TUserGridModel *Model = Main.GridModel();
    const Qt::Alignment Expected[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight};
    for (int Column = 0; Column < 4; ++Column) {
        SCOPED_TRACE(Column);
        const auto Cell
            = Qt::Alignment(Model->index(0, Column).data(Qt::TextAlignmentRole).toInt());
        const auto Head = Qt::Alignment(
            Model->headerData(Column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(Cell & Qt::AlignHorizontal_Mask, Expected[Column]);
        EXPECT_EQ(Head & Qt::AlignHorizontal_Mask, Expected[Column]);
    }
}

// The grid makes a cell's text when it is painted and keeps the last ones it made: after every
// change of the rows, what is painted must be the text of the user the row now shows.
TEST_F(FilterTest, PaintedCellsFollowEveryChangeOfTheRows)
{
    TMainForm &Main = StartWithSeven();
    QWidget *Viewport = Main.Grid()->viewport();
    QImage Painted(Viewport->size(), QImage::Format_ARGB32_Premultiplied);
    const auto Cells = [&] {
        Viewport->render(&Painted); // the view asks for the cells it draws
        std::vector<std::string> Rows;
        const TUserGridModel &Model = *Main.GridModel();
        for (int Row = 0; Row < Model.rowCount(); ++Row)
            Rows.push_back(Model.index(Row, 0).data().toString().toStdString() + "|"
                           + Model.index(Row, 1).data().toString().toStdString());
        return Rows;
    };
    const std::vector<std::string> All {"Anna Smith|Moscow", "Boris Ivanov|Kiev", "Clara|Riga",
                                        "Dmitri|Minsk",      "Egor|Орёл",         "Fedor|Tver",
                                        "Gleb|Pskov"};
    ASSERT_EQ(Cells(), All);
    const auto HeaderClick = [&] {
        TGridHeader *Header = Main.Grid()->Header();
        QTest::mouseClick(Header->viewport(), Qt::LeftButton, {},
                          QPoint(Header->sectionSize(0) / 2, Header->height() / 2));
    };
    const struct
    {
        const char *Step;
        std::function<void()> Do;
        std::vector<std::string> Rows;
    } Steps[] = {
        {"filter",
         [&] { Type(QStringLiteral("ivan")); },
         {"Boris Ivanov|Kiev", "Clara|Riga", "Gleb|Pskov"}},
        {"remove",
         [&] {
             Key(Edit(), Qt::Key_Down);
             Main.Grid()->setFocus();
             Script.Answers.push_back(TPrompts::TAnswer::Yes);
             Key(Main.Grid(), Qt::Key_Delete);
         },
         {"Boris Ivanov|Kiev", "Gleb|Pskov"}},
        {"undo",
         [&] { Key(Main.Grid(), Qt::Key_Z, Qt::ControlModifier); },
         {"Boris Ivanov|Kiev", "Clara|Riga", "Gleb|Pskov"}},
        {"descending by a header click",
         HeaderClick,
         {"Gleb|Pskov", "Clara|Riga", "Boris Ivanov|Kiev"}},
        {"nothing matches", [&] { Type(QStringLiteral("zzz")); }, {"|"}},
        {"filter emptied", [&] { Key(Edit(), Qt::Key_Escape); }, {All.rbegin(), All.rend()}},
    };
    for (const auto &Step : Steps) {
        SCOPED_TRACE(Step.Step);
        Step.Do();
        EXPECT_EQ(Cells(), Step.Rows);
    }
    EXPECT_TRUE(Script.Messages.isEmpty());
}

TEST_F(FilterTest, TheModelPassesQtsModelTesterWhileFiltering)
{
    TMainForm &Main = StartWithSeven();
    QAbstractItemModelTester Tester(Main.GridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    Type(QStringLiteral("ivan"));
    Type(QStringLiteral("zzz"));
    Key(Edit(), Qt::Key_Escape);
    EXPECT_EQ(Main.GridModel()->rowCount(), 7);
}

TEST_F(FilterTest, ConditionsFilterByAnyFieldAndAFaultyOneShowsWhyAndNoUser)
{
    SelectCodePages({866, 1251});
    TUserRecord Anna = With(MakeUser("Anna Smith", "Moscow", 1), "", "Acme");
    Anna.Security = 10;
    TUserRecord Boris = MakeUser("Boris Ivanov", "Kiev", 7);
    Boris.Security = 100;
    Boris.LastDate = DateToStored(EncodeDate(2018, 6, 1));
    TUserRecord Clara = MakeUser("Clara", "Riga", 2);
    Clara.Security = 10;
    Clara.Guest = 1;
    WriteUsers({Anna, Boris, Clara, MakeUser("Dmitri Ivanov", "Minsk", 30)});
    TMainForm &Main = StartSortedByName("Count=2\nField1=Name\nField2=Calls\n");
    auto *Error = Child<QLabel>("FilterError");
    ASSERT_NE(Error, nullptr);

    const struct
    {
        QString Text;
        std::vector<std::string> Rows;
    } Cases[] = {
        {QStringLiteral("calls<3"), {"Anna Smith", "Clara"}},
        {QStringLiteral("security=10 calls>1"), {"Clara"}},
        {QStringLiteral("security=100 OR guest=yes"), {"Boris Ivanov", "Clara"}},
        {QStringLiteral("\"last date\"<2019-01-01"), {"Boris Ivanov"}},
        {QStringLiteral("location:i"), {"Boris Ivanov", "Clara", "Dmitri Ivanov"}},
        {QStringLiteral("ivanov -calls>10"), {"Boris Ivanov"}},
        {QStringLiteral("Звонков>=7"), {"Boris Ivanov", "Dmitri Ivanov"}},
        // Plain words are looked for as they stand, the space between them too.
        {QStringLiteral("smith acme"), {}},
        {QStringLiteral("ith"), {"Anna Smith"}},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Text.toStdString());
        Type(Case.Text);
        EXPECT_TRUE(Error->isHidden()) << Error->text().toStdString();
        const auto Shown = static_cast<int>(Case.Rows.size());
        EXPECT_EQ(Count(), QStringLiteral("%1 of 4 users").arg(Shown));
        EXPECT_EQ(RowNames(Main), Shown ? Case.Rows : std::vector<std::string> {"-"});
    }

    // A faulty condition says why under the field and lets no user through, so that a command
    // on the rows shown cannot reach users that the sysop did not mean.
    Type(QStringLiteral("calz<3"));
    EXPECT_TRUE(Error->isVisible());
    EXPECT_EQ(Error->text(), QStringLiteral(u"No field is named \u201Ccalz\u201D"));
    EXPECT_EQ(RowNames(Main), std::vector<std::string> {"-"});
    EXPECT_EQ(Count(), QStringLiteral("0 of 4 users"));
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [0/0]"));
    // Right under the field, and whole within the window.
    const QPoint Under = Edit()->mapTo(&Main, QPoint(0, Edit()->height()));
    EXPECT_EQ(Error->y(), Under.y());
    EXPECT_LE(Error->x(), Under.x());
    EXPECT_GE(Error->x(), 0);
    EXPECT_LE(Error->geometry().right(), Main.width() - 1);
    Type(QStringLiteral("calls<"));
    EXPECT_EQ(Error->text(), QStringLiteral(u"A value is missing after \u201C<\u201D"));

    // A change of the base is shown through the same conditions: a new user (no calls, a
    // security of 1) joins the rows of calls<3, and a removed one leaves them.
    Type(QStringLiteral("calls<3"));
    Main.Grid()->setFocus();
    EditScripts.push_back(NameAndOk(QStringLiteral("Zoe")));
    Key(Main.Grid(), Qt::Key_Insert);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Anna Smith", "Clara", "Zoe"}));
    EXPECT_EQ(Count(), QStringLiteral("3 of 5 users"));
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Key(Main.Grid(), Qt::Key_Delete);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Anna Smith", "Clara"}));

    // After conditions, plain text again finds every user that holds it.
    Type(QStringLiteral("ivanov calls>10"));
    EXPECT_EQ(RowNames(Main), std::vector<std::string> {"Dmitri Ivanov"});
    Type(QStringLiteral("ivanov"));
    EXPECT_TRUE(Error->isHidden());
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Boris Ivanov", "Dmitri Ivanov"}));
    Type(QStringLiteral("calz<3"));
    Key(Edit(), Qt::Key_Escape);
    EXPECT_TRUE(Error->isHidden());
    EXPECT_EQ(RowNames(Main).size(), 4u);
}

} // namespace
