// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Undo and Redo of the user commands: the exact records back in their places, and the base
// modified exactly while it differs from the state last saved or opened.
#include "mainformfixture.h"

#include <QUndoStack>

namespace {

class UndoTest : public TMainFormTest
{
protected:
    // Anna, Boris, "Clara & Co", Dmitri, Elena in file order, Clara's row selected.
    TMainForm &StartWithFive()
    {
        WriteUsers({Marked("Anna", 1), Marked("Boris", 2), Marked("Clara & Co", 3),
                    Marked("Dmitri", 4), Marked("Elena", 5)});
        TMainForm &Main = StartShown();
        Activate();
        Main.SelectRow(3);
        return Main;
    }

    void Key(Qt::Key Pressed, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Form->Grid(), Pressed, Modifiers);
    }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    void PutOnClipboard(const TUserRecord &User)
    {
        PrivateClipboard->SetBuffer(&User, sizeof User);
    }

    void ExpectModified(bool Modified)
    {
        EXPECT_EQ(Form->Modified(), Modified);
        EXPECT_EQ(Action("Save1")->isEnabled(), Modified);
        EXPECT_EQ(Button("SpeedButton2")->isEnabled(), Modified);
    }
};

TEST_F(UndoTest, EveryCommandUndoesToTheExactRecordsAndRedoes)
{
    const struct
    {
        const char *Command;
        std::function<void()> Run;
        const char *Text; // of the change; the menu doubles its "&"
        const char *Menu;
        const char *SelectedAfterUndo; // the user back in its row, or the row after the one gone
        int RowAfterUndo;
    } Cases[] = {
        {"Add",
         [this] {
             EditScripts.push_back(TypeNameAndOk(QStringLiteral("Zoe")));
             Key(Qt::Key_Insert);
         },
         "Add Zoe", "Add Zoe", "Elena", 5},
        {"Remove",
         [this] {
             Script.Answers.push_back(TPrompts::TAnswer::Yes);
             Key(Qt::Key_Delete);
         },
         "Remove Clara & Co", "Remove Clara && Co", "Clara & Co", 3},
        {"View",
         [this] {
             EditScripts.push_back(TypeNameAndOk(QStringLiteral("Zed")));
             Key(Qt::Key_Return);
         },
         "Edit Clara & Co", "Edit Clara && Co", "Clara & Co", 3},
        {"Cut",
         [this] {
             Script.Answers.push_back(TPrompts::TAnswer::Yes);
             Key(Qt::Key_X, Qt::ControlModifier);
         },
         "Cut Clara & Co", "Cut Clara && Co", "Clara & Co", 3},
        {"Paste",
         [this] {
             PutOnClipboard(Marked("Zoe", 9));
             Key(Qt::Key_Insert, Qt::ShiftModifier);
         },
         "Paste Zoe", "Paste Zoe", "Elena", 5},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Command);
        TMainForm &Main = StartWithFive();
        const std::vector<QByteArray> Original = Records(Main.Users);
        EXPECT_FALSE(Action("Undo1")->isEnabled());
        EXPECT_EQ(Action("Undo1")->text(), QStringLiteral("&Undo"));

        Case.Run();
        const std::vector<QByteArray> Changed = Records(Main.Users);
        ASSERT_NE(Changed, Original);
        ExpectModified(true);
        EXPECT_EQ(Main.UndoStack()->undoText(), Q(Case.Text));
        EXPECT_EQ(Action("Undo1")->text(), QStringLiteral("&Undo ") + Q(Case.Menu));
        EXPECT_TRUE(Action("Undo1")->isEnabled());
        EXPECT_FALSE(Action("Redo1")->isEnabled());

        // Undone: the same bytes in the same places, and nothing left to save.
        Undo();
        EXPECT_EQ(Records(Main.Users), Original);
        ExpectModified(false);
        ASSERT_NE(Main.SelectedUser(), nullptr);
        EXPECT_EQ(Main.SelectedUser()->Name.View(), Case.SelectedAfterUndo);
        EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [%1/5]").arg(Case.RowAfterUndo));
        EXPECT_EQ(Action("Redo1")->text(), QStringLiteral("&Redo ") + Q(Case.Menu));
        EXPECT_FALSE(Action("Undo1")->isEnabled());

        // Both redo keys bring the change back.
        Redo();
        EXPECT_EQ(Records(Main.Users), Changed);
        ExpectModified(true);
        Undo();
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Records(Main.Users), Changed);

        // Undone to the file's state, the window closes without a question.
        Undo();
        const qsizetype Asked = Script.Questions.size();
        Form.reset();
        EXPECT_EQ(Script.Questions.size(), Asked);
        EXPECT_TRUE(EditScripts.empty());
    }
}

// Undoing a series, in reverse order, gives back the list as it was, place by place.
TEST_F(UndoTest, ASeriesUndoesToTheOriginalListAndRedoesToTheLast)
{
    TMainForm &Main = StartWithFive();
    const std::vector<QByteArray> Original = Records(Main.Users);
    Script.Answers = {TPrompts::TAnswer::Yes, TPrompts::TAnswer::Yes};
    Main.SelectRow(2);
    Key(Qt::Key_Delete); // Boris
    EditScripts.push_back(TypeNameAndOk(QStringLiteral("Anya")));
    Main.SelectRow(1);
    Key(Qt::Key_Return); // Anna becomes Anya
    PutOnClipboard(Marked("Zoe", 9));
    Key(Qt::Key_V, Qt::ControlModifier);
    Main.SelectRow(3);
    Key(Qt::Key_Delete, Qt::ShiftModifier); // Dmitri, cut
    EditScripts.push_back(TypeNameAndOk(QStringLiteral("Yuri")));
    Key(Qt::Key_Insert);
    const std::vector<QByteArray> Last = Records(Main.Users);
    ASSERT_EQ(Main.UndoStack()->count(), 5);

    for (int I = 0; I < 5; ++I)
        Undo();
    EXPECT_EQ(Records(Main.Users), Original);
    ExpectModified(false);
    Undo(); // nothing left: nothing happens
    EXPECT_EQ(Records(Main.Users), Original);

    for (int I = 0; I < 5; ++I)
        Redo();
    EXPECT_EQ(Records(Main.Users), Last);
    ExpectModified(true);
    // Every row still names its user after the records went out and came back.
    for (int Row = 1; Row <= Main.RowCount(); ++Row)
        EXPECT_NE(Main.UserOfRow(Row), nullptr) << Row;
}

// Save moves the clean state; New and Open start a history of their own.
TEST_F(UndoTest, ModifiedFollowsTheSavedStateAcrossSaveNewAndOpen)
{
    TMainForm &Main = StartWithFive();
    const std::vector<QByteArray> Original = Records(Main.Users);
    Script.Answers = {TPrompts::TAnswer::Yes, TPrompts::TAnswer::Yes};
    Key(Qt::Key_Delete);
    Key(Qt::Key_F2);
    const std::vector<QByteArray> Saved = Records(Main.Users);
    ExpectModified(false);
    EXPECT_TRUE(Action("Undo1")->isEnabled()) << "Save keeps the history";

    Key(Qt::Key_Delete);
    ExpectModified(true);
    Undo();
    EXPECT_EQ(Records(Main.Users), Saved);
    ExpectModified(false);
    Undo();
    EXPECT_EQ(Records(Main.Users), Original);
    ExpectModified(true); // the file holds four users now
    Redo();
    ExpectModified(false);

    // New counts as changed from the start, and has nothing to undo.
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Main.Users.Count(), 0);
    EXPECT_EQ(Main.UndoStack()->count(), 0);
    EXPECT_FALSE(Action("Undo1")->isEnabled());
    EXPECT_FALSE(Action("Redo1")->isEnabled());
    ExpectModified(true);
    PutOnClipboard(Marked("Zoe", 9));
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    Undo();
    EXPECT_EQ(Main.Users.Count(), 0);
    ExpectModified(true); // undoing never reaches a saved state of a new base

    // Open drops the changes (answered No) and their history.
    Script.Answers.push_back(TPrompts::TAnswer::No);
    Script.OpenAnswers.push_back(Q(BasePath()));
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Records(Main.Users), Saved);
    EXPECT_EQ(Main.UndoStack()->count(), 0);
    ExpectModified(false);
}

// Reloading a base another program changed drops the history with the changes.
TEST_F(UndoTest, AReloadStartsANewHistory)
{
    WriteUsers({Marked("Anna", 1), Marked("Boris", 2)});
    TMainForm &Main = Start();
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Action("Removeuser1")->trigger();
    ASSERT_EQ(Main.UndoStack()->count(), 1);
    WriteUsers({Marked("Clara", 3)});
    Script.ChoiceAnswers.push_back(QStringLiteral("Reload"));
    Action("Save1")->trigger();
    ASSERT_EQ(Script.Choices.size(), 1);
    ASSERT_EQ(Main.Users.Count(), 1);
    EXPECT_EQ(Main.Users.Get(0)->Name.View(), "Clara");
    EXPECT_EQ(Main.UndoStack()->count(), 0);
    EXPECT_FALSE(Action("Undo1")->isEnabled());
    EXPECT_FALSE(Main.Modified());
}

// A change made through the window's own operation (as the tests' helpers make theirs) is one
// undo step like the dialog's: Undo puts the exact record back and the base is saved again; a
// name of another user is refused and changes nothing.
TEST_F(UndoTest, AChangeThroughTheWindowIsOneUndoStep)
{
    TMainForm &Main = StartWithFive();
    const std::vector<QByteArray> Before = Records(Main.Users);
    TUserRecord Renamed = *Main.Users.Get(1);
    Renamed.Name.Assign("ANNA");
    EXPECT_FALSE(Main.ChangeUser(1, Renamed));
    EXPECT_EQ(Records(Main.Users), Before);
    ExpectModified(false);

    ChangeUser(Main, 1, [](TUserRecord &User) {
        User.Name.Assign("Borya");
        User.NoCalls = 77;
    });
    ExpectModified(true);
    EXPECT_EQ(Main.Users.Get(1)->Name.View(), "Borya");
    EXPECT_EQ(SelectedName(Main), "Clara & Co"); // the selection stays where it was
    EXPECT_EQ(Action("Undo1")->text(), QStringLiteral("&Undo Edit Boris"));
    Undo();
    EXPECT_EQ(Records(Main.Users), Before);
    ExpectModified(false);
    Redo();
    EXPECT_EQ(std::int32_t {Main.Users.Get(1)->NoCalls}, 77);
    ExpectModified(true);
}

TEST_F(UndoTest, AFailedCommandPushesNothing)
{
    const struct
    {
        const char *Command;
        std::function<void()> Run;
    } Cases[] = {
        {"Add cancelled",
         [this] {
             EditScripts.push_back([](QDialog &Box) { Cancel(Box); });
             Key(Qt::Key_Insert);
         }},
        {"Add of a present name",
         [this] {
             EditScripts.push_back(TypeNameAndOk(QStringLiteral("boris")));
             Key(Qt::Key_Insert);
         }},
        {"Remove answered No",
         [this] {
             Script.Answers.push_back(TPrompts::TAnswer::No);
             Key(Qt::Key_Delete);
         }},
        {"View cancelled",
         [this] {
             EditScripts.push_back([](QDialog &Box) { Cancel(Box); });
             Key(Qt::Key_Return);
         }},
        {"View renaming to a present name",
         [this] {
             EditScripts.push_back(TypeNameAndOk(QStringLiteral("ANNA")));
             Key(Qt::Key_Return);
         }},
        {"Cut answered No",
         [this] {
             Script.Answers.push_back(TPrompts::TAnswer::No);
             Key(Qt::Key_Delete, Qt::ShiftModifier);
         }},
        {"Paste of a present name",
         [this] {
             PutOnClipboard(Marked("Elena", 7));
             Key(Qt::Key_Insert, Qt::ShiftModifier);
         }},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Command);
        TMainForm &Main = StartWithFive();
        const std::vector<QByteArray> Original = Records(Main.Users);
        Case.Run();
        EXPECT_EQ(Records(Main.Users), Original);
        EXPECT_EQ(Main.UndoStack()->count(), 0);
        EXPECT_FALSE(Action("Undo1")->isEnabled());
        ExpectModified(false);
        EXPECT_TRUE(EditScripts.empty());
        Form.reset();
    }
}

} // namespace
