// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The commands on single users and on the view: Add, Remove, View, Find and Search Again,
// Options, the window's own keys and the text user file operations.
#include "mainformfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstring>
#include <filesystem>

#include "dialogs/infodialog1.h"
#include "dialogs/optionsdialog1.h"

namespace {

std::vector<std::string> ListNames(const TMainForm &Main)
{
    std::vector<std::string> Names;
    for (std::int16_t I = 0; I < Main.Users.Count(); ++I)
        Names.emplace_back(Main.Users.Get(I)->Name.View());
    return Names;
}

class UserCommandsTest : public TMainFormTest
{
protected:
    // Five users in file order (no sort), the window shown and active.
    TMainForm &StartWithFive()
    {
        WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara"), MakeUser("Dmitri"),
                    MakeUser("Elena")});
        TMainForm &Main = StartShown();
        Activate();
        return Main;
    }

    void Key(Qt::Key Pressed, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Form->Grid(), Pressed, Modifiers);
    }

    QLineEdit *FindText() const
    {
        return Form->FindDialog1()->findChild<QLineEdit *>(QStringLiteral("FindText"));
    }
    QPushButton *FindButton() const
    {
        return Form->FindDialog1()->findChild<QPushButton *>(QStringLiteral("FindButton"));
    }
    // Find (Ctrl+F), and the dialog active.
    void OpenFind()
    {
        Key(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(Form->FindDialog1()->isVisible());
        // Not qWaitForWindowActive: a modeless dialog of an active window passes it at once.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return QApplication::activeWindow() == Form->FindDialog1(); }));
    }
    // Find, the text typed over the kept one, and the find button.
    void FindFromStart(const QString &Text)
    {
        OpenFind();
        FindText()->selectAll();
        QTest::keyClick(FindText(), Qt::Key_Delete);
        QTest::keyClicks(FindText(), Text);
        QTest::mouseClick(FindButton(), Qt::LeftButton);
        Activate();
    }
};

TEST_F(UserCommandsTest, AddTakesANewUserOrRefusesItsName)
{
    const struct
    {
        const char *Name;
        bool Added;
    } Cases[] = {{"Zoe", true}, {"boris", false}, {"BORIS", false}, {"Boris", false}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara")});
        TMainForm &Main = StartShown();
        Script.Messages.clear();
        EditScripts.push_back(TypeNameAndOk(Q(Case.Name)));
        Main.SelectRow(2);
        Button("AddButton")->click();
        EXPECT_EQ(Captions.takeLast(), QStringLiteral("New user"));
        if (Case.Added) {
            EXPECT_TRUE(Script.Messages.isEmpty());
            EXPECT_EQ(ListNames(Main),
                      (std::vector<std::string> {"Anna", "Boris", "Clara", "Zoe"}));
            EXPECT_EQ(SelectedName(Main), "Zoe");
            EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [4/4]"));
            EXPECT_TRUE(Main.Modified());
            EXPECT_TRUE(Action("Save1")->isEnabled());
            // A new user is one as InitNewUser makes it, with the typed name.
            TUserRecord Expected;
            InitNewUser(Expected);
            Expected.Name.Assign("Zoe");
            const TUserRecord &Added = *Main.Users.Get(3);
            EXPECT_EQ(std::uint16_t {Added.Security}, std::uint16_t {Expected.Security});
            EXPECT_EQ(Added.Lang.View(), Expected.Lang.View());
        } else {
            EXPECT_EQ(Script.Messages, QStringList {QStringLiteral("Duplicate user entered")});
            EXPECT_EQ(ListNames(Main), (std::vector<std::string> {"Anna", "Boris", "Clara"}));
            EXPECT_EQ(Main.CurrentRow(), 2);
            EXPECT_FALSE(Main.Modified());
        }
        Form.reset();
    }
}

TEST_F(UserCommandsTest, CancelledAddAndUnchangedViewLeaveTheBaseUnchanged)
{
    TMainForm &Main = StartWithFive();
    Main.SelectRow(3);
    EditScripts = {Cancel, Cancel, Cancel};
    Key(Qt::Key_Insert);
    Key(Qt::Key_Return);
    QTest::mouseDClick(Main.Grid()->viewport(), Qt::LeftButton, {},
                       Main.Grid()->visualRect(Main.GridModel()->index(2, 0)).center());
    EXPECT_EQ(Captions,
              QStringList({QStringLiteral("New user"), QStringLiteral("Edit user: Clara"),
                           QStringLiteral("Edit user: Clara")}));
    EXPECT_EQ(Main.Users.Count(), 5);
    EXPECT_FALSE(Main.Modified());
    EXPECT_EQ(Main.CurrentRow(), 3);
}

// The tall dialog is the one TallEditUser names, for Add and for View.
TEST_F(UserCommandsTest, TallEditUserChoosesTheFullScreenDialog)
{
    WriteIni("[standart]\nTallEditUser=1\n");
    TMainForm &Main = StartWithFive();
    std::vector<QDialog *> Shown;
    const TDialogScript Note = [&](QDialog &Box) {
        Shown.push_back(&Box);
        Cancel(Box);
    };
    EditScripts = {Note, Note};
    Action("Adduser1")->trigger();
    Action("View1")->trigger();
    EXPECT_EQ(Shown, (std::vector<QDialog *> {LargeEditBox, LargeEditBox}));
    EXPECT_FALSE(Main.Modified());
}

TEST_F(UserCommandsTest, ViewOnAnEmptyBaseAddsAUser)
{
    TMainForm &Main = StartShown();
    Script.Messages.clear();
    Activate();
    EditScripts.push_back(TypeNameAndOk(QStringLiteral("First")));
    Key(Qt::Key_Return);
    EXPECT_EQ(Captions, QStringList {QStringLiteral("New user")});
    EXPECT_EQ(ListNames(Main), std::vector<std::string> {"First"});
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/1]"));
    EXPECT_TRUE(Action("Removeuser1")->isEnabled());
}

// Sorted by name: a renamed user moves, and the selection stays at the old row number, since
// no row carries the old name any more.
TEST_F(UserCommandsTest, ViewEditsTheUserInPlaceAndKeepsTheRowNumber)
{
    WriteIni("[Sorting]\nSorting By=1\n");
    TMainForm &Main = StartWithFive();
    Main.SelectRow(2);
    TUserRecord *Boris = Main.SelectedUser();
    EditScripts.push_back(TypeNameAndOk(QStringLiteral("Zed")));
    Action("View1")->trigger();
    EXPECT_EQ(Main.Users.Get(1), Boris); // the same record, edited
    EXPECT_EQ(RowNames(Main),
              (std::vector<std::string> {"Anna", "Clara", "Dmitri", "Elena", "Zed"}));
    EXPECT_EQ(Main.CurrentRow(), 2);
    EXPECT_TRUE(Main.Modified());

    // An edit that keeps the name finds the user's row again.
    Main.SelectRow(5);
    EditScripts.push_back(TypeNameAndOk(QStringLiteral("zed")));
    Action("View1")->trigger();
    EXPECT_EQ(Boris->Name.View(), "Zed"); // names are capitalised by the dialog
    EXPECT_EQ(Main.CurrentRow(), 5);
}

// Two users of one name would break the list; the edit is refused as Add refuses the name.
TEST_F(UserCommandsTest, ViewRefusesTheNameOfAnotherUser)
{
    TMainForm &Main = StartWithFive();
    Main.SelectRow(2);
    const TUserRecord Before = *Main.SelectedUser();
    EditScripts.push_back(TypeNameAndOk(QStringLiteral("clara")));
    Action("View1")->trigger();
    EXPECT_EQ(Script.Messages, QStringList {QStringLiteral("Duplicate user entered")});
    EXPECT_EQ(std::memcmp(Main.SelectedUser(), &Before, sizeof Before), 0);
    EXPECT_FALSE(Main.Modified());
}

TEST_F(UserCommandsTest, RemoveSelectsTheFollowingRowOrTheNewLast)
{
    const struct
    {
        int Row;
        std::vector<std::string> Left;
        int Selected;
    } Cases[] = {{3, {"Anna", "Boris", "Dmitri", "Elena"}, 3},
                 {5, {"Anna", "Boris", "Clara", "Dmitri"}, 4},
                 {1, {"Boris", "Clara", "Dmitri", "Elena"}, 1}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Row);
        TMainForm &Main = StartWithFive();
        Main.SelectRow(Case.Row);
        const std::string Name = SelectedName(Main);
        Script.Answers.push_back(TPrompts::TAnswer::Yes);
        Key(Qt::Key_Delete);
        EXPECT_EQ(Script.Questions.takeLast(), Q("Remove user " + Name + "?"));
        EXPECT_EQ(RowNames(Main), Case.Left);
        EXPECT_EQ(Main.CurrentRow(), Case.Selected);
        EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [%1/4]").arg(Case.Selected));
        EXPECT_TRUE(Main.Modified());
        Form.reset();
    }
}

TEST_F(UserCommandsTest, RemoveAnsweredNoChangesNothing)
{
    TMainForm &Main = StartWithFive();
    Main.SelectRow(4);
    Script.Answers.push_back(TPrompts::TAnswer::No);
    Action("RemoveUser2")->trigger();
    EXPECT_EQ(Script.Questions, QStringList {QStringLiteral("Remove user Dmitri?")});
    EXPECT_EQ(Main.Users.Count(), 5);
    EXPECT_EQ(Main.CurrentRow(), 4);
    EXPECT_FALSE(Main.Modified());
    EXPECT_FALSE(Action("Save1")->isEnabled());
}

TEST_F(UserCommandsTest, RemovingTheOnlyUserLeavesTheEmptyGrid)
{
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = StartShown();
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Action("Removeuser1")->trigger();
    EXPECT_EQ(Main.Users.Count(), 0);
    EXPECT_EQ(Main.RowCount(), 1);
    EXPECT_EQ(Main.UserOfRow(1), nullptr);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [0/0]"));
    for (const char *Name : {"Removeuser1", "Find1", "Search2", "CopytoClipboard1", "Cut1"})
        EXPECT_FALSE(Action(Name)->isEnabled()) << Name;
    for (const char *Name : {"RemoveButton", "CopyButton", "CutButton"})
        EXPECT_FALSE(Button(Name)->isEnabled()) << Name;
    // The popup's Remove stays enabled and, with no user, does nothing.
    for (const char *Name : {"RemoveUser2", "Add1", "View2", "Options2", "Adduser1", "View1"})
        EXPECT_TRUE(Action(Name)->isEnabled()) << Name;
    Action("RemoveUser2")->trigger();
    EXPECT_EQ(Script.Questions.size(), 1);
}

// Repeated Search Again visits, in the displayed order, every user whose name holds the text
// in any letter case, then reports that nothing more is found without moving.
TEST_F(UserCommandsTest, FindAndSearchAgainVisitEveryMatchInDisplayedOrder)
{
    WriteUsers({MakeUser("Joanna"), MakeUser("Boris"), MakeUser("ANNETTE"), MakeUser("Ivan"),
                MakeUser("Hannah"), MakeUser("Susanne")});
    WriteIni("[Sorting]\nSorting By=1\nSort Direction=-1\n");
    TMainForm &Main = StartShown();
    Activate();
    // Shown: Susanne, Joanna, Ivan, Hannah, Boris, ANNETTE.
    FindFromStart(QStringLiteral("anN"));
    EXPECT_FALSE(Main.FindDialog1()->isVisible());
    EXPECT_EQ(SelectedName(Main), "Susanne");
    EXPECT_TRUE(Main.ContinueSearch());
    std::vector<std::string> Visited {SelectedName(Main)};
    for (int I = 0; I < 3; ++I) {
        Key(Qt::Key_L, Qt::ControlModifier);
        Visited.push_back(SelectedName(Main));
    }
    EXPECT_EQ(Visited, (std::vector<std::string> {"Susanne", "Joanna", "Hannah", "ANNETTE"}));
    EXPECT_TRUE(Script.Messages.isEmpty());
    for (int I = 0; I < 2; ++I) {
        Key(Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(SelectedName(Main), "ANNETTE");
    }
    EXPECT_EQ(Script.Messages, QStringList(2, QStringLiteral("Search string not found")));

    // Find restarts at row 1, with the text it kept.
    OpenFind();
    EXPECT_FALSE(Main.ContinueSearch());
    EXPECT_EQ(FindText()->text(), QStringLiteral("anN"));
    QTest::keyClick(FindText(), Qt::Key_Return); // the find button is the default
    EXPECT_EQ(SelectedName(Main), "Susanne");
    EXPECT_FALSE(Main.FindDialog1()->isVisible());

    // Search Again goes on after the current row, wherever the user put it.
    Activate();
    Main.SelectRow(3);
    Key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(SelectedName(Main), "Hannah");
    EXPECT_FALSE(Main.Modified());
}

TEST_F(UserCommandsTest, FindNotFoundAndEmptyText)
{
    TMainForm &Main = StartWithFive();
    Main.SelectRow(2);
    FindFromStart(QStringLiteral("xyz"));
    EXPECT_EQ(Script.Messages, QStringList {QStringLiteral("Search string not found")});
    EXPECT_EQ(Main.CurrentRow(), 2);
    EXPECT_FALSE(Main.ContinueSearch());

    // With no text the find button cannot be pressed and Search Again does nothing at all.
    Script.Messages.clear();
    OpenFind();
    FindText()->clear();
    EXPECT_FALSE(FindButton()->isEnabled());
    QTest::keyClick(FindText(), Qt::Key_Return);
    EXPECT_TRUE(Main.FindDialog1()->isVisible());
    Action("Search2")->trigger();
    EXPECT_TRUE(Script.Messages.isEmpty());
    EXPECT_EQ(Main.CurrentRow(), 2);
}

// The dialog is modeless: while it is open the main window takes commands; Cancel and the
// closing of the main window close it.
TEST_F(UserCommandsTest, FindDialogIsModelessAndClosesWithTheWindow)
{
    TMainForm &Main = StartWithFive();
    Action("Find1")->trigger();
    TFindDialog1 *Dialog = Main.FindDialog1();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog));
    EXPECT_EQ(Dialog->objectName(), QStringLiteral("FindDialog1"));
    EXPECT_FALSE(Dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Dialog->findChildren<QPushButton *>().size(), 2);
    EXPECT_EQ(Dialog->findChildren<QLineEdit *>().size(), 1);
    Main.SelectRow(4);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [4/5]"));
    QTest::mouseClick(Dialog->findChild<QPushButton *>(QStringLiteral("CancelButton")),
                      Qt::LeftButton);
    EXPECT_FALSE(Dialog->isVisible());

    Action("Find1")->trigger();
    EXPECT_TRUE(Dialog->isVisible());
    EXPECT_TRUE(Main.close());
    EXPECT_FALSE(Dialog->isVisible());
}

// The script writes Options as the dialog's OK would, and closes it with that result.
TEST_F(UserCommandsTest, OptionsReapplyTheGridAndKeepTheSelectedUser)
{
    OptionsDialog1 = new TOptionsDialog1;
    TMainForm &Main = StartWithFive();
    Main.SelectRow(2);
    const TDialogScript Refuse = [](QDialog &Dialog) { Dialog.done(QDialog::Rejected); };
    const TDialogScript SortDescending = [](QDialog &Dialog) {
        Options.SortingBy = fiName + 1;
        Options.SortDirection = -1;
        Options.ShowHorizontalSeparator = true;
        Dialog.done(QDialog::Accepted);
    };
    const TDialogScript NoColumns = [](QDialog &Dialog) {
        for (TDisplayField &Field : Options.DisplayFields)
            Field.Entry->Available = 1;
        Options.DisplayFields.clear();
        Dialog.done(QDialog::Accepted);
    };

    // Cancelled: not even the options that changed meanwhile are applied.
    DialogScripts.push_back(Refuse);
    Options.ShowHorizontalSeparator = true;
    Key(Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(Main.Grid()->HorizontalSeparator());
    EXPECT_EQ(RowNames(Main)[0], "Anna");
    Options.ShowHorizontalSeparator = false;

    DialogScripts.push_back(SortDescending);
    Button("SpeedButton1")->click();
    EXPECT_EQ(RowNames(Main),
              (std::vector<std::string> {"Elena", "Dmitri", "Clara", "Boris", "Anna"}));
    EXPECT_EQ(SelectedName(Main), "Boris");
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [4/5]"));
    EXPECT_TRUE(Main.Grid()->HorizontalSeparator());
    EXPECT_FALSE(Main.Modified());

    DialogScripts.push_back(NoColumns);
    Action("Options2")->trigger();
    EXPECT_FALSE(Main.Grid()->isVisible());
    EXPECT_EQ(SelectedName(Main), "Boris");
    EXPECT_EQ(Captions.size(), 3);
    Form.reset();
    delete OptionsDialog1;
    OptionsDialog1 = nullptr;
}

// Info shows the totals of the base in memory, with its unsaved changes, and changes nothing.
TEST_F(UserCommandsTest, InfoShowsTheBaseInMemory)
{
    InfoDialog1 = new TInfoDialog1;
    TMainForm &Main = StartWithFive();
    SetCalls(Main, 2, 40);
    QString Shown;
    QString Calls;
    DialogScripts.push_back([&](QDialog &Dialog) {
        Shown = Dialog.windowTitle();
        Calls = Dialog.findChild<QLabel *>(QStringLiteral("Label6"))->text();
        Dialog.done(QDialog::Accepted);
    });
    Key(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(Shown, Q("Information for " + BasePath()));
    EXPECT_EQ(Calls, QStringLiteral("40"));
    EXPECT_EQ(Main.Users.Count(), 5);
    EXPECT_TRUE(Main.Modified());
    Form.reset();
    delete InfoDialog1;
    InfoDialog1 = nullptr;
}

// Esc is the Exit command, with its question, asked once whichever control has the focus.
TEST_F(UserCommandsTest, EscapeExitsThroughTheUnsavedChangesQuestion)
{
    TMainForm &Main = StartWithFive();
    SetCalls(Main, 0, 5);
    Script.Answers.push_back(TPrompts::TAnswer::Cancel);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Script.Questions.size(), 1);
    EXPECT_TRUE(Main.isVisible());

    // A real modal box takes the focus and leaves no widget focused when it closes, and the
    // grid passes the Esc on to its parents: still one question.
    Script.WhileAsking = [] {
        QDialog Box;
        Box.setModal(true);
        Box.show();
        Box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Box));
        Box.reject();
    };
    Script.Answers.push_back(TPrompts::TAnswer::Cancel);
    Key(Qt::Key_Escape);
    Script.WhileAsking = nullptr;
    EXPECT_EQ(Script.Questions.size(), 2);
    EXPECT_TRUE(Main.isVisible());
    Activate();

    // The change undone: no unsaved changes, and Esc closes without a question.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Main.Modified());
    Key(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(Main.isVisible());
    EXPECT_EQ(Script.Questions.size(), 2);
}

// Ctrl+PageUp and Ctrl+PageDown with Ctrl alone go to the first and the last user; other
// shift states are left to the grid, which pages as usual.
TEST_F(UserCommandsTest, ControlPageKeysGoToTheFirstAndLastUser)
{
    std::vector<TUserRecord> Many;
    for (int I = 0; I < 60; ++I)
        Many.push_back(MakeUser("User " + std::to_string(100 + I)));
    WriteUsers(Many);
    TMainForm &Main = StartShown();
    Activate();
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Main.CurrentRow(), 60);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [60/60]"));
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Main.CurrentRow(), 1);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/60]"));

    Key(Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_LT(Main.CurrentRow(), 60);
    Key(Qt::Key_PageDown); // the grid's own paging still works
    const int Paged = Main.CurrentRow();
    EXPECT_GT(Paged, 1);
    EXPECT_LT(Paged, 60);
    Key(Qt::Key_PageUp, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_NE(Main.CurrentRow(), 1);
}

TEST_F(UserCommandsTest, F5TogglesMaximizedAndRestoresFromMinimized)
{
    TMainForm &Main = StartWithFive();
    Key(Qt::Key_F5);
    EXPECT_TRUE(Main.isMaximized());
    Key(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_FALSE(Main.isMaximized());
    EXPECT_FALSE(Main.isMinimized());
    Main.showMinimized();
    ASSERT_TRUE(Main.isMinimized());
    QWidget *Focused = QApplication::focusWidget();
    QTest::keyClick(Focused && Focused->window() == &Main ? Focused : &Main, Qt::Key_F5);
    EXPECT_FALSE(Main.isMinimized());
    EXPECT_FALSE(Main.isMaximized());
}

// The text user file beside the program: written from Users without touching them, read back
// under another letter case of its name into the same list.
TEST_F(UserCommandsTest, TextFileOperationsWriteAndReadTheUsers)
{
    TMainForm &Main = StartWithFive();
    Main.SelectRow(3);
    Main.Test1Click();
    EXPECT_TRUE(std::filesystem::exists(Dir.File("users.bbs")));
    EXPECT_EQ(ListNames(Main).size(), 5u);
    EXPECT_FALSE(Main.Modified());

    Script.Answers = {TPrompts::TAnswer::Yes, TPrompts::TAnswer::Yes};
    Key(Qt::Key_Delete);
    Key(Qt::Key_Delete);
    Action("Save1")->trigger();
    ASSERT_FALSE(Main.Modified());
    ASSERT_EQ(Main.Users.Count(), 3);
    Main.Readingtest1Click();
    EXPECT_EQ(ListNames(Main),
              (std::vector<std::string> {"Anna", "Boris", "Clara", "Dmitri", "Elena"}));
    EXPECT_EQ(RowNames(Main), ListNames(Main));
    EXPECT_EQ(Main.CurrentRow(), 1);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/5]"));
    EXPECT_FALSE(Main.Modified());
    EXPECT_EQ(Main.UserBase.FileName(), BasePath());
    EXPECT_TRUE(Script.Messages.isEmpty());

    // A text file that cannot be read leaves an empty base without a name, after its message;
    // the base file itself stays as it was.
    const std::string Base = ReadFileBytes(BasePath());
    std::filesystem::remove(Dir.File("users.bbs"));
    Main.Readingtest1Click();
    EXPECT_EQ(Script.Messages.size(), 1);
    EXPECT_EQ(Main.Users.Count(), 0);
    EXPECT_FALSE(Main.UserBase.HasFileName());
    EXPECT_EQ(Main.UserBase.FileName(), "<No Name>");
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [0/0]"));
    EXPECT_EQ(ReadFileBytes(BasePath()), Base);
}

} // namespace
