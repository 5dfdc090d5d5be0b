// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The keys of the menus: the program's own and, beside them, those of other desktop editors;
// the menus show the program's own. The clipboard keys move whole users.
#include "mainformfixture.h"

#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>
#include <map>

namespace {

// Copies the whole record, so the bytes stay usable after the user has been removed from the base.
// Comparing two results covers every byte of the record, not only chosen fields.
QByteArray Bytes(const TUserRecord &User)
{
    return QByteArray(reinterpret_cast<const char *>(&User), sizeof User);
}

// The tests send keys to a real, active window whose base holds two users, so each command has a
// selected user to work on and a removal still leaves one.
class ShortcutsTest : public TMainFormTest
{
protected:
    // The base is written before the window starts, since the window reads it then. Activate comes
    // last because Qt matches shortcuts only in the active window.
    TMainForm &StartWithTwo()
    {
        WriteUsers({MakeUser("Anna", "Kyiv", 3), MakeUser("Boris", "Oslo", 4)});
        TMainForm &Main = StartShown();
        Activate();
        return Main;
    }
};

// Every key reaches exactly its item from the grid. Each command runs and is answered so that
// it changes nothing: cancelled, No, or a name that is present. Save, Exit and New find an
// unsaved change: a user's calls, one more each time.
TEST_F(ShortcutsTest, EveryKeyTriggersItsItemAndNoOther)
{
    TMainForm &Main = StartWithTwo();
    const auto EditCancelled = [this] { EditScripts.push_back(Cancel); };
    const auto Asked = [this](TPrompts::TAnswer Answer) {
        return [this, Answer] { Script.Answers.push_back(Answer); };
    };
    const auto Unsaved = [this] {
        ChangeUser(*Form, 0, [](TUserRecord &User) { User.NoCalls = User.NoCalls + 1; });
    };
    const auto Changed = [this, Unsaved](TPrompts::TAnswer Answer) {
        return [this, Unsaved, Answer] {
            Unsaved();
            Script.Answers.push_back(Answer);
        };
    };
    const auto OpenCancelled = [this] { Script.OpenAnswers.push_back(std::nullopt); };
    const auto RemovedOne = [this] {
        Script.Answers.push_back(TPrompts::TAnswer::Yes);
        Action("Removeuser1")->trigger();
    };
    // The options and information dialogs are not made in these tests: their items do nothing.
    const std::function<void()> Nothing = [] {};
    const struct
    {
        const char *Keys;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char *Item;
        std::function<void()> Prepare;
    } Cases[] = {
        // The program's own keys.
        {"F3", Qt::Key_F3, Qt::NoModifier, "Open1", OpenCancelled},
        {"F2", Qt::Key_F2, Qt::NoModifier, "Save1", Unsaved},
        {"Alt+O", Qt::Key_O, Qt::AltModifier, "Options1", Nothing},
        {"Alt+I", Qt::Key_I, Qt::AltModifier, "Info1", Nothing},
        {"Alt+X", Qt::Key_X, Qt::AltModifier, "Exit1", Changed(TPrompts::TAnswer::Cancel)},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "Exit1", Changed(TPrompts::TAnswer::Cancel)},
        {"Shift+Del", Qt::Key_Delete, Qt::ShiftModifier, "Cut1", Asked(TPrompts::TAnswer::No)},
        {"Ctrl+Ins", Qt::Key_Insert, Qt::ControlModifier, "CopytoClipboard1", Nothing},
        {"Shift+Ins", Qt::Key_Insert, Qt::ShiftModifier, "Paste1", Nothing},
        {"Ins", Qt::Key_Insert, Qt::NoModifier, "Adduser1", EditCancelled},
        {"Del", Qt::Key_Delete, Qt::NoModifier, "Removeuser1", Asked(TPrompts::TAnswer::No)},
        {"Return", Qt::Key_Return, Qt::NoModifier, "View1", EditCancelled},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, "View1", EditCancelled},
        {"Ctrl+L", Qt::Key_L, Qt::ControlModifier, "Search2", Nothing},
        // Beside them.
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, "New1", Changed(TPrompts::TAnswer::Cancel)},
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, "Open1", OpenCancelled},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "Save1", Unsaved},
        {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "SaveAs1",
         [this] { Script.SaveAnswers.push_back(std::nullopt); }},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, "Exit1", Changed(TPrompts::TAnswer::Cancel)},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "Cut1", Asked(TPrompts::TAnswer::No)},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "CopytoClipboard1", Nothing},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "Paste1", Nothing},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "Undo1", RemovedOne},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Redo1", Nothing},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, "Redo1", [this] { Action("Undo1")->trigger(); }},
        // Last: it opens the modeless find dialog.
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, "Find1", Nothing},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Keys);
        Case.Prepare();
        Activate();
        std::map<QString, std::unique_ptr<QSignalSpy>> Spies;
        for (QAction *Item : Main.findChildren<QAction *>())
            if (!Item->objectName().isEmpty() && !Item->isSeparator())
                Spies[Item->objectName()] = std::make_unique<QSignalSpy>(Item, &QAction::triggered);
        ASSERT_TRUE(Spies.count(Q(Case.Item)));
        QTest::keyClick(Main.Grid(), Case.Key, Case.Modifiers);
        for (const auto &[Name, Spy] : Spies)
            EXPECT_EQ(Spy->size(), Name == Q(Case.Item) ? 1 : 0) << Name.toStdString();
        EXPECT_TRUE(Main.isVisible());
    }
    EXPECT_TRUE(Main.FindDialog1()->isVisible());
    // Nothing but the one removal (undone, redone, undone, redone) came of it all.
    EXPECT_EQ(Main.Users.Count(), 1);
    EXPECT_EQ(Script.SaveRequests.size(), 1);
    EXPECT_EQ(Script.OpenRequests.size(), 2);
}

// The menus show the program's own key where it has one, and offer the others beside it.
TEST_F(ShortcutsTest, MenusShowTheProgramsKeysFirst)
{
    // No key is sent in this test. The shortcut lists are read from the items themselves, so the
    // window needs no focus.
    Start();
    const struct
    {
        const char *Item;
        // Only the first key has a fixed place. Open1 must begin with F3 and hold Ctrl+O
        // somewhere; further keys would not fail the test.
        std::vector<QKeySequence> Keys;
    } Cases[] = {
        {"New1", {QKeySequence(QStringLiteral("Ctrl+N"))}},
        {"Open1", {QKeySequence(QStringLiteral("F3")), QKeySequence(QStringLiteral("Ctrl+O"))}},
        {"Save1", {QKeySequence(QStringLiteral("F2")), QKeySequence(QStringLiteral("Ctrl+S"))}},
        {"SaveAs1", {QKeySequence(QStringLiteral("Ctrl+Shift+S"))}},
        {"Exit1", {QKeySequence(QStringLiteral("Alt+X")), QKeySequence(QStringLiteral("Ctrl+Q"))}},
        {"Cut1",
         {QKeySequence(QStringLiteral("Shift+Del")), QKeySequence(QStringLiteral("Ctrl+X"))}},
        {"CopytoClipboard1",
         {QKeySequence(QStringLiteral("Ctrl+Ins")), QKeySequence(QStringLiteral("Ctrl+C"))}},
        {"Paste1",
         {QKeySequence(QStringLiteral("Shift+Ins")), QKeySequence(QStringLiteral("Ctrl+V"))}},
        {"Undo1", {QKeySequence(QStringLiteral("Ctrl+Z"))}},
        {"Redo1",
         {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Item);
        const QList<QKeySequence> Bound = Action(Case.Item)->shortcuts();
        // Stops here on an empty list, because first() below needs at least one entry.
        ASSERT_FALSE(Bound.isEmpty());
        EXPECT_EQ(Bound.first(), Case.Keys.front()) << "the menu shows the first";
        for (const QKeySequence &Key : Case.Keys)
            EXPECT_TRUE(Bound.contains(Key)) << Key.toString().toStdString();
        // The set drops repeats, so a key bound twice to one item makes it smaller than the list,
        // for example 2 against 3.
        EXPECT_EQ(QSet<QKeySequence>(Bound.begin(), Bound.end()).size(), Bound.size());
    }
}

// Ctrl+C, Ctrl+X and Ctrl+V on the grid move the selected user's whole record; in the filter
// field they stay the field's own.
TEST_F(ShortcutsTest, StandardClipboardKeysMoveWholeUsers)
{
    TMainForm &Main = StartWithTwo();
    Main.SelectRow(2);
    const QByteArray Boris = Bytes(*Main.Users.Get(1));
    QTest::keyClick(Main.Grid(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *Data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(Data, nullptr);
    EXPECT_EQ(Data->formats(), QStringList {PrivateFormat});
    EXPECT_EQ(Data->data(PrivateFormat), Boris);

    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    QTest::keyClick(Main.Grid(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Script.Questions.last(), QStringLiteral("Remove user Boris?"));
    ASSERT_EQ(Main.Users.Count(), 1);
    QTest::keyClick(Main.Grid(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Main.Users.Count(), 2);
    EXPECT_EQ(Bytes(*Main.Users.Get(1)), Boris);

    auto *Filter = Main.findChild<QLineEdit *>(QStringLiteral("FilterEdit"));
    if (!Filter)
        GTEST_SKIP() << "no filter field";
    Filter->setFocus();
    QTest::keyClicks(Filter, QStringLiteral("Bor"));
    Filter->selectAll();
    QTest::keyClick(Filter, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Bor"));
    EXPECT_EQ(Main.Users.Count(), 2);
}

} // namespace
