// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Start-up, the document state's commands, the unsaved-changes question and the close.
#include "mainformfixture.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <filesystem>

namespace {

// These are object names, looked up among the window's children. They are the commands that need a
// selected user: expected disabled while the list is empty and enabled once a row is selected.
const char *const UserCommands[] = {"Removeuser1", "CopytoClipboard1", "Cut1", "Find1", "Search2"};
const char *const UserButtons[] = {"RemoveButton", "CopyButton", "CutButton"};
// Expected enabled even with no user in the list. The popup menu's RemoveUser2 belongs here
// although Removeuser1 of the menu bar does not, so the two cannot be checked as one command.
const char *const AlwaysEnabled[]
    = {"New1",  "Open1",  "SaveAs1", "Options1",    "Info1", "Exit1",   "Adduser1",
       "View1", "About1", "Add1",    "RemoveUser2", "View2", "Options2"};

// GoogleTest builds a new fixture object for each test, so the temporary directory, the script and
// the window start fresh. A loop inside one test gets none of that and has to reset the shared
// options, files and window itself.
class LifecycleTest : public TMainFormTest
{
};

TEST_F(LifecycleTest, StartWithoutBaseShowsOneMessageAndDisablesUserCommands)
{
    TMainForm &Main = Start();
    // The whole list is compared, not just its first entry, so a second message at start-up would
    // fail too. No users.brv has been written, which is what makes the opening fail.
    EXPECT_EQ(Script.Messages, QStringList {Q("Error while opening the file " + BasePath())});
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [0/0]"));
    EXPECT_FALSE(Main.UserBase.HasFileName());
    EXPECT_EQ(Main.UserBase.FileName(), "<No Name>");
    EXPECT_FALSE(Main.Modified());
    EXPECT_FALSE(Action("Save1")->isEnabled());
    EXPECT_FALSE(Button("SpeedButton2")->isEnabled());
    for (const char *Name : UserCommands)
        EXPECT_FALSE(Action(Name)->isEnabled()) << Name;
    for (const char *Name : UserButtons)
        EXPECT_FALSE(Button(Name)->isEnabled()) << Name;
    for (const char *Name : AlwaysEnabled)
        EXPECT_TRUE(Action(Name)->isEnabled()) << Name;
    EXPECT_EQ(Main.SelectedUser(), nullptr);

    // Closing asks nothing, and the untitled base is not remembered.
    EXPECT_TRUE(Main.close());
    EXPECT_TRUE(Script.Questions.isEmpty());
    // The options file is written when the window is destroyed, so the window has to go before
    // IniValue reads it. The message count after it shows that closing and destroying reported
    // nothing more.
    Form.reset();
    EXPECT_EQ(IniValue("startup", "UsersFileName"), "");
    EXPECT_EQ(Script.Messages.size(), 1);
}

TEST_F(LifecycleTest, ThreeUsersSelectTheRememberedRowWithinTheBase)
{
    // The remembered row is brought into the range 1 to 3 of a base with three users: 0 and -4
    // give row 1, 2 and 3 stay, and 9 gives row 3.
    const struct
    {
        const char *SelectedItem;
        int Row;
    } Cases[] = {{"0", 1}, {"-4", 1}, {"2", 2}, {"3", 3}, {"9", 3}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.SelectedItem);
        // The options and the catalogue are globals that outlive the window. Without the reset, a
        // row left by the case before could hide a failure to read this one's.
        FieldCatalogue.Reset();
        Options.Reset();
        WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara")});
        // The base and the options file have to exist before Start, because constructing the
        // window is all Start does and the checks follow at once.
        WriteIni(std::string("[standart]\nSelectedItem=") + Case.SelectedItem + "\n");
        TMainForm &Main = Start();
        EXPECT_TRUE(Script.Messages.isEmpty());
        EXPECT_EQ(Main.CurrentRow(), Case.Row);
        EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [%1/3]").arg(Case.Row));
        EXPECT_EQ(Options.SelectedItem, Case.Row);
        ASSERT_NE(Main.SelectedUser(), nullptr);
        EXPECT_EQ(Main.SelectedUser(), Main.UserOfRow(Case.Row));
        EXPECT_TRUE(Main.UserBase.HasFileName());
        EXPECT_EQ(Main.UserBase.FileName(), BasePath());
        EXPECT_FALSE(Main.Modified());
        for (const char *Name : UserCommands)
            EXPECT_TRUE(Action(Name)->isEnabled()) << Name;
        for (const char *Name : UserButtons)
            EXPECT_TRUE(Button(Name)->isEnabled()) << Name;
        EXPECT_FALSE(Action("Save1")->isEnabled());
        // Destroyed at the end of each pass, not left to the next Start: assigning a new window
        // there constructs it before the old one goes, so two would exist at once and the old one
        // would write its options after the new one had read its own.
        Form.reset();
    }
}

TEST_F(LifecycleTest, CurrentRowFollowsTheGridAndIsRememberedAtExit)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara")});
    TMainForm &Main = StartShown();
    TUserGrid *Grid = Main.Grid();
    Grid->setFocus();
    QTest::keyClick(Grid, Qt::Key_Down);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [2/3]"));
    // Model rows count from 0 and the window's rows from 1, so index 2 is the row the title calls
    // 3. The rectangle is in the viewport's coordinates, which is why the click goes to the
    // viewport and not to the grid.
    const QRect ThirdRow = Grid->visualRect(Main.GridModel()->index(2, 0));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, ThirdRow.center());
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [3/3]"));
    EXPECT_EQ(Main.SelectedUser()->Name.View(), "Clara");
    // The row reached by the mouse, 3, is what must be stored, not the row 1 of the start or the 2
    // reached by the key.
    Form.reset();
    EXPECT_EQ(IniValue("standart", "SelectedItem"), "3");
    EXPECT_EQ(IniValue("startup", "UsersFileName"), BasePath());
}

TEST_F(LifecycleTest, WindowTakesItsSizeFromTheOptionsAndOpensCentred)
{
    // An empty options file gives the default size. The second case also holds a position, 700 and
    // 600, which must have no effect: the window is centred all the same. The third is meant to be
    // larger than the screen and must not be cut down to it.
    const struct
    {
        const char *Ini;
        QSize Size;
    } Cases[]
        = {{"", {446, 315}},
           {"[startup]\nFormLeft=700\nFormTop=600\nFormWidth=500\nFormHeight=380\n", {500, 380}},
           {"[startup]\nFormWidth=6000\nFormHeight=5000\n", {6000, 5000}}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Ini);
        FieldCatalogue.Reset();
        Options.Reset();
        WriteIni(Case.Ini);
        TMainForm &Main = StartShown();
        EXPECT_EQ(Main.size(), Case.Size);
        const QRect Room = Main.screen()->availableGeometry();
        // The spare width is halved: 446 in a room 800 wide starting at 0 gives (800 - 446) / 2 =
        // 177. A window wider than the room would get a negative offset, -2600 for 6000 in 800, so
        // it starts at the room's edge instead.
        const int Left = Case.Size.width() > Room.width()
            ? Room.left()
            : Room.left() + (Room.width() - Case.Size.width()) / 2;
        const int Top = Case.Size.height() > Room.height()
            ? Room.top()
            : Room.top() + (Room.height() - Case.Size.height()) / 2;
        EXPECT_EQ(Main.pos(), QPoint(Left, Top));
        Form.reset();
        // This test writes no user base, so a start can report that it could not open one. Those
        // messages are dropped between the cases.
        Script.Messages.clear();
    }
}

TEST_F(LifecycleTest, DestroyWritesTheBoundsAndTheFileName)
{
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = StartShown();
    // Four different values, none of them a default size, so that a swapped or unwritten key
    // shows. The position is stored even though the next start centres the window.
    Main.resize(520, 360);
    Main.move(40, 30);
    Form.reset();
    EXPECT_EQ(IniValue("startup", "FormWidth"), "520");
    EXPECT_EQ(IniValue("startup", "FormHeight"), "360");
    EXPECT_EQ(IniValue("startup", "FormLeft"), "40");
    EXPECT_EQ(IniValue("startup", "FormTop"), "30");
    EXPECT_EQ(IniValue("startup", "UsersFileName"), BasePath());
}

TEST_F(LifecycleTest, MenusHoldEveryItemWithItsCaptionAndShortcut)
{
    Start();
    const struct
    {
        const char *Menu;
        // Object name, caption and shortcut, in menu order. An empty caption stands for a
        // separator, and an empty shortcut for an item without one.
        std::vector<std::tuple<const char *, const char *, const char *>> Items;
    } Menus[] = {
        {"File1",
         {{"New1", "&New", "Ctrl+N"},
          {"Open1", "&Open...", "F3"},
          {"Save1", "&Save", "F2"},
          {"SaveAs1", "Save &As...", "Ctrl+Shift+S"},
          {"ExportShown1", "&Export Shown Users...", ""},
          {"RecentFiles1", "&Recent Files", ""},
          {"Changes1", "&Changes...", ""},
          {"N3", "", ""},
          {"Options1", "Op&tions...", "Alt+O"},
          {"Info1", "&Info...", "Alt+I"},
          {"N1", "", ""},
          {"Exit1", "E&xit", "Alt+X"}}},
        {"Edit1",
         {{"Undo1", "&Undo", "Ctrl+Z"},
          {"Redo1", "&Redo", "Ctrl+Shift+Z"},
          {"N5", "", ""},
          {"Cut1", "Cu&t", "Shift+Del"},
          {"CopytoClipboard1", "&Copy", "Ctrl+Ins"},
          {"Paste1", "&Paste", "Shift+Ins"},
          {"N5", "", ""},
          {"SelectAll1", "Select &All", "Ctrl+A"},
          {"SetField1", "Set &Field...", ""}}},
        {"Search1", {{"Find1", "&Find...", "Ctrl+F"}, {"Search2", "&Search Again ", "Ctrl+L"}}},
        {"Users1",
         {{"Adduser1", "&Add user...", "Ins"},
          {"Removeuser1", "&Remove user", "Del"},
          {"View1", "&View...", "Enter"}}},
        {"Help1", {{"About1", "&About...", ""}}},
        {"PopupMenu1",
         {{"Add1", "&Add User...", "Ins"},
          {"RemoveUser2", "&Remove User", "Del"},
          {"View2", "&View...", "Enter"},
          {"N4", "", ""},
          {"Options2", "Options...", ""}}},
    };
    const QStringList Titles {QStringLiteral("&File"), QStringLiteral("&Edit"),
                              QStringLiteral("&Search"), QStringLiteral("&Users"),
                              QStringLiteral("&Help")};
    QStringList MenuBarTitles;
    for (QAction *Item : Child<QMenuBar>("MainMenu1")->actions())
        MenuBarTitles.append(Item->text());
    EXPECT_EQ(MenuBarTitles, Titles);

    for (const auto &Menu : Menus) {
        SCOPED_TRACE(Menu.Menu);
        const QList<QAction *> Actions = Child<QMenu>(Menu.Menu)->actions();
        // Has to stop the test on a mismatch, since the loop below indexes Actions by the expected
        // count and could run past its end.
        ASSERT_EQ(Actions.size(), static_cast<qsizetype>(Menu.Items.size()));
        for (std::size_t I = 0; I < Menu.Items.size(); ++I) {
            const auto &[Name, Text, Shortcut] = Menu.Items[I];
            // Items are taken by position, not by name, which checks their order and also copes
            // with the two separators of the Edit menu that are both named N5.
            QAction *Item = Actions[static_cast<qsizetype>(I)];
            EXPECT_EQ(Item->objectName(), Q(Name));
            EXPECT_EQ(Item->isSeparator(), *Text == '\0') << Name;
            EXPECT_EQ(Item->text(), Q(Text)) << Name;
            // The portable form does not depend on the language or platform. shortcut() gives only
            // an action's first key, so further keys of the same item are not checked here.
            EXPECT_EQ(Item->shortcut().toString(QKeySequence::PortableText), Q(Shortcut)) << Name;
        }
    }
}

TEST_F(LifecycleTest, ToolbarHasTenButtonsWithTheirHintsAndPlaces)
{
    // The window has to be shown: a child of a hidden window is never visible, and its layout may
    // not have been applied yet.
    TMainForm &Main = StartShown();
    // Neighbours are 22 pixels apart and a new group starts after 30, as in 25, 47, then 77. With
    // a width of 23, neighbouring buttons overlap by one pixel.
    const struct
    {
        const char *Name;
        int X;
        const char *Hint;
    } Buttons[]
        = {{"NewButton", 3, "New user base"},       {"OpenButton", 25, "Load from file"},
           {"SpeedButton2", 47, "Save to file"},    {"CutButton", 77, "Cut to clipboard"},
           {"CopyButton", 99, "Copy to clipboard"}, {"PasteButton", 121, "Paste from clipboard"},
           {"AddButton", 151, "Add user"},          {"RemoveButton", 173, "Remove user"},
           {"SpeedButton1", 203, "Options"},        {"SpeedButton3", 225, "BBS info"}};
    QWidget *Panel1 = Child<QWidget>("Panel1");
    EXPECT_EQ(Panel1->height(), 26);
    EXPECT_EQ(Child<QWidget>("Bevel1")->geometry(), QRect(0, 0, Panel1->width(), 2));
    // Counts the buttons at any depth below the panel, so an extra one that the table does not
    // list fails the test.
    EXPECT_EQ(Panel1->findChildren<QToolButton *>().size(), 10);
    for (const auto &Expected : Buttons) {
        SCOPED_TRACE(Expected.Name);
        QToolButton *B = Button(Expected.Name);
        EXPECT_EQ(B->parentWidget(), Panel1);
        EXPECT_EQ(B->geometry(), QRect(Expected.X, 3, 23, 22));
        EXPECT_EQ(B->toolTip(), Q(Expected.Hint));
        EXPECT_FALSE(B->icon().pixmap(16, 16).isNull());
        EXPECT_TRUE(B->isVisible());
    }
    EXPECT_EQ(Main.Grid()->parentWidget()->objectName(), QStringLiteral("Panel2"));
}

// A toolbar button clicks its menu item, and does nothing while the item is disabled.
TEST_F(LifecycleTest, ToolbarButtonsPerformTheirMenuItems)
{
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = StartShown();
    // The order matters. Cut comes first and is answered No, so Anna is still there for Copy. Save
    // comes before New, while the base is unchanged and Save is disabled. New is last because it
    // replaces the base.
    const std::pair<const char *, const char *> Pairs[]
        = {{"CutButton", "Cut1"},        {"CopyButton", "CopytoClipboard1"},
           {"SpeedButton1", "Options1"}, {"SpeedButton3", "Info1"},
           {"OpenButton", "Open1"},      {"SpeedButton2", "Save1"},
           {"NewButton", "New1"}};
    Script.OpenAnswers.push_back(std::nullopt);
    Script.Answers.push_back(TPrompts::TAnswer::No); // Cut's question
    for (const auto &[ButtonName, ItemName] : Pairs) {
        SCOPED_TRACE(ButtonName);
        QSignalSpy Triggered(Action(ItemName), &QAction::triggered);
        // Read before the click, because the command itself may change which items are enabled.
        // For Save1 it is false here, so the click must trigger nothing.
        const bool Enabled = Action(ItemName)->isEnabled();
        EXPECT_EQ(Button(ButtonName)->isEnabled(), Enabled);
        QTest::mouseClick(Button(ButtonName), Qt::LeftButton);
        EXPECT_EQ(Triggered.size(), Enabled ? 1 : 0);
    }
    // New ran through its button: the base is untitled and changed, so Save is enabled.
    EXPECT_EQ(Main.UserBase.FileName(), "<No Name>");
    EXPECT_TRUE(Button("SpeedButton2")->isEnabled());
    EXPECT_EQ(Script.OpenRequests.size(), 1);
    EXPECT_TRUE(Script.SaveRequests.isEmpty());
}

// Ins, Del and Enter are menu shortcuts of the whole window, also while the grid has the
// keyboard focus, and none of them is claimed twice by the popup menu's items.
TEST_F(LifecycleTest, MenuKeysReachTheirItemsFromTheGrid)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    TMainForm &Main = StartShown();
    Main.activateWindow();
    // Qt delivers a window's shortcuts only while that window is active, so the keys below would
    // reach no item without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
    Main.Grid()->setFocus();
    const struct
    {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char *Item;
    } Keys[] = {{Qt::Key_O, Qt::AltModifier, "Options1"},
                {Qt::Key_Insert, Qt::NoModifier, "Adduser1"},
                {Qt::Key_Delete, Qt::NoModifier, "Removeuser1"},
                {Qt::Key_Return, Qt::NoModifier, "View1"},
                {Qt::Key_Enter, Qt::KeypadModifier, "View1"},
                {Qt::Key_Delete, Qt::ShiftModifier, "Cut1"},
                {Qt::Key_Insert, Qt::ControlModifier, "CopytoClipboard1"},
                {Qt::Key_L, Qt::ControlModifier, "Search2"},
                {Qt::Key_F, Qt::ControlModifier, "Find1"}};
    // The commands run and are answered No or Cancel; the find dialog opens last.
    for (int I = 0; I < 3; ++I)
        EditScripts.push_back(Cancel);
    // Removeuser1 and Cut1 both ask whether to remove Anna. Two times No keeps her, so the current
    // row is still 1 after the loop.
    Script.Answers = {TPrompts::TAnswer::No, TPrompts::TAnswer::No};
    for (const auto &Key : Keys) {
        SCOPED_TRACE(Key.Item);
        QSignalSpy Triggered(Action(Key.Item), &QAction::triggered);
        QTest::keyClick(Main.Grid(), Key.Key, Key.Modifiers);
        // Exactly one, because Qt triggers neither action when two enabled ones claim the same
        // key: a second claim would show as 0.
        EXPECT_EQ(Triggered.size(), 1);
    }
    EXPECT_EQ(Main.CurrentRow(), 1);
    EXPECT_EQ(
        Script.Questions,
        QStringList({QStringLiteral("Remove user Anna?"), QStringLiteral("Remove user Anna?")}));
    EXPECT_TRUE(Main.FindDialog1()->isVisible());
}

TEST_F(LifecycleTest, AskSaveChangesForEachAnswer)
{
    const struct
    {
        const char *Name;
        bool Modified;
        bool HasFileName;
        std::optional<TPrompts::TAnswer> Answer;
        // Two levels: the outer one empty means that no save dialog is expected, while an outer
        // value holding nothing is a dialog the user cancels.
        std::optional<std::optional<QString>> SaveAnswer;
        bool Result;
        bool Written;
    } Cases[] = {
        {"unchanged", false, true, {}, {}, true, false},
        {"yes", true, true, TPrompts::TAnswer::Yes, {}, true, true},
        {"yes, untitled, dialog cancelled", true, false, TPrompts::TAnswer::Yes,
         std::optional<QString>(), false, false},
        {"no", true, true, TPrompts::TAnswer::No, {}, true, false},
        {"cancel", true, true, TPrompts::TAnswer::Cancel, {}, false, false},
    };
    WriteUsers({MakeUser("Anna")});
    const std::string Original = ReadFileBytes(BasePath());
    TMainForm &Main = Start();
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Script.Questions.clear();
        // One window serves all the cases, so the file gets its first bytes back and is opened
        // again. That undoes the save of "yes", the lost name of the untitled case and any change
        // left in memory.
        WriteFileBytes(BasePath(), Original);
        Main.OpenUserBase(BasePath());
        // A change in memory that only a save would put into the file.
        if (Case.Modified)
            SetCalls(Main, 0, 77);
        if (!Case.HasFileName)
            Main.UserBase.Untitle();
        // Taken after the file was restored and opened, so only AskSaveChanges can have replaced
        // it by the time of the second stamp.
        const TFileStamp Opened = StampFile(BasePath(), -1);
        if (Case.Answer)
            Script.Answers.push_back(*Case.Answer);
        if (Case.SaveAnswer)
            Script.SaveAnswers.push_back(*Case.SaveAnswer);
        EXPECT_EQ(Main.AskSaveChanges(), Case.Result);
        if (Case.Answer)
            EXPECT_EQ(Script.Questions,
                      QStringList {Q("Save changes to file " + Main.UserBase.FileName() + "?")});
        else
            EXPECT_TRUE(Script.Questions.isEmpty());
        EXPECT_EQ(ReadFileBytes(BasePath()) != Original, Case.Written);
        // Any save, also one of the bytes the file holds, puts a new file in its place.
        EXPECT_EQ(!StampFile(BasePath(), -1).SameStat(Opened), Case.Written);
        // Answering No lets the caller go on but does not clear the modified state: for "no" the
        // result is true, nothing is written and Modified stays true.
        EXPECT_EQ(Main.Modified(), Case.Modified && !Case.Written);
        // Both queues being empty shows that each scripted answer was really asked for.
        EXPECT_TRUE(Script.Answers.empty());
        EXPECT_TRUE(Script.SaveAnswers.empty());
    }
}

TEST_F(LifecycleTest, CloseFollowsTheAnswerToTheQuestion)
{
    WriteUsers({MakeUser("Anna")});
    const std::string Original = ReadFileBytes(BasePath());
    TMainForm &Main = StartShown();
    SetCalls(Main, 0, 12);

    Script.Answers.push_back(TPrompts::TAnswer::Cancel);
    EXPECT_FALSE(Main.close());
    EXPECT_TRUE(Main.isVisible());
    EXPECT_TRUE(Main.Modified());
    EXPECT_EQ(Main.Users.Count(), 1);

    // Exit closes the same way.
    Script.Answers.push_back(TPrompts::TAnswer::No);
    Action("Exit1")->trigger();
    EXPECT_FALSE(Main.isVisible());
    // The closed window still exists as an object but has let go of its users, so the lookups
    // after it must give null and not a pointer to a record that is gone.
    EXPECT_EQ(Main.Users.Count(), 0);
    EXPECT_EQ(Main.SelectedUser(), nullptr);
    EXPECT_EQ(Main.UserOfRow(1), nullptr);
    Form.reset();
    // Compared only after the window is destroyed, so that a write at its destruction would be
    // caught as well. The two questions counted below are the two closes; destroying asks nothing.
    EXPECT_EQ(ReadFileBytes(BasePath()), Original);
    EXPECT_EQ(IniValue("startup", "UsersFileName"), BasePath());
    EXPECT_EQ(Script.Questions.size(), 2);
}

TEST_F(LifecycleTest, AFailedSaveOnCloseKeepsTheWindowOpen)
{
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = StartShown();
    SetCalls(Main, 0, 12);
    // A Save As that fails leaves its name, which the save at closing tries again.
    const std::string Nowhere = Dir.File("missing/users.brv");
    Script.SaveAnswers.push_back(Q(Nowhere));
    Action("SaveAs1")->trigger();
    ASSERT_EQ(Script.Messages.size(), 1);
    EXPECT_EQ(Main.UserBase.FileName(), Nowhere);
    // Yes leads to a save under the name that failed before. Its directory is still missing, so
    // the save fails again, and close must refuse or the change to Anna would be lost.
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    EXPECT_FALSE(Main.close());
    EXPECT_TRUE(Main.isVisible());
    EXPECT_TRUE(Main.Modified());
    EXPECT_EQ(Script.Questions, QStringList {Q("Save changes to file " + Nowhere + "?")});
    ASSERT_EQ(Script.Messages.size(), 2);
    // The same failure gives the same text both times, so the save at closing went to the same
    // path and not back to users.brv.
    EXPECT_EQ(Script.Messages.last(), Script.Messages.first());
    EXPECT_TRUE(Script.SaveAnswers.empty());
}

} // namespace
