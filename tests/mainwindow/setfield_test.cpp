// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Edit > Set Field: one field of every selected user set to one value, one step of the history,
// and a change refused whole when one user cannot take it.
#include "mainformfixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUndoStack>

namespace {

// Chooses the field by its title, types the value and presses OK.
TDialogScript SetTo(QString Field, QString Value, QString *Count = nullptr)
{
    // Everything is captured by copy because the script runs after SetTo has returned. Count is
    // copied as a pointer, so the caller's string must still exist when the dialog is answered.
    return [=](QDialog &Box) {
        auto *Fields = Box.findChild<QComboBox *>(QStringLiteral("FieldBox"));
        auto *Edit = Box.findChild<QLineEdit *>(QStringLiteral("ValueEdit"));
        auto *Buttons = Box.findChild<QDialogButtonBox *>(QStringLiteral("Buttons"));
        // A failed assertion returns from this script only, before OK is pressed; the test that
        // queued it carries on to its own checks.
        ASSERT_TRUE(Fields && Edit && Buttons);
        // The title must match exactly, letter case included. A missing one gives -1, which stops
        // the script here instead of clearing the choice and typing into the wrong field.
        const int Index = Fields->findText(Field);
        ASSERT_GE(Index, 0) << Field.toStdString();
        Fields->setCurrentIndex(Index);
        // The keys go in as typing, on top of the text the field already holds; an empty Value
        // sends none at all.
        Edit->setFocus();
        QTest::keyClicks(Edit, Value);
        // Read while the box is still open, before OK.
        if (Count)
            *Count = Box.findChild<QLabel *>(QStringLiteral("CountLabel"))->text();
        QTest::mouseClick(Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
}

class SetFieldTest : public TMainFormTest
{
protected:
    // Grid rows count from 1 and these indices from 0, so rows 2 to 4 are Five[1] to Five[3]:
    // Boris, Clara and Dmitri.
    std::vector<TUserRecord> Five {MakeUser("Anna", "Kyiv", 1), MakeUser("Boris", "Oslo", 2),
                                   MakeUser("Clara", "Rome", 3), MakeUser("Dmitri", "Riga", 4),
                                   MakeUser("Elena", "Baku", 5)};

    // Rows First .. Last of the five selected, by the keys.
    TMainForm &StartSelecting(int First, int Last)
    {
        // The users are written before the window starts, so that it opens with them.
        WriteUsers(Five);
        TMainForm &Main = StartShown();
        Activate();
        Main.SelectRow(First);
        // Each Shift+Down adds one row: 2 to 4 takes two presses for three rows, and First equal
        // to Last takes none and leaves a single user selected.
        for (int Row = First; Row < Last; ++Row)
            QTest::keyClick(Main.Grid(), Qt::Key_Down, Qt::ShiftModifier);
        return Main;
    }
    // Both helpers send keys to the grid of the current Form, so they work only between
    // StartSelecting and Form.reset().
    void Undo() { QTest::keyClick(Form->Grid(), Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { QTest::keyClick(Form->Grid(), Qt::Key_Y, Qt::ControlModifier); }
};

TEST_F(SetFieldTest, SetsTheFieldOfEverySelectedUserAsOneStep)
{
    const struct
    {
        const char *Field;
        const char *Value;
        // Makes the expected edit straight on a record, without the dialog. It also shows how
        // typed text is stored: "Zmodem" becomes 6, and "new york" keeps its small letters.
        std::function<void(TUserRecord &)> Change;
        const char *Text;
    } Cases[] = {
        {"Security", "25", [](TUserRecord &User) { User.Security = 25; },
         "Set Security of 3 users"},
        {"Location", "new york", [](TUserRecord &User) { User.Location.Assign("new york"); },
         "Set Location of 3 users"},
        {"Birthday", "2001-02-03",
         [](TUserRecord &User) { User.BirthDate = DateToStored(EncodeDate(2001, 2, 3)); },
         "Set Birthday of 3 users"},
        {"Protocol", "Zmodem", [](TUserRecord &User) { User.Protocol = 6; },
         "Set Protocol of 3 users"},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Field);
        TMainForm &Main = StartSelecting(2, 4);
        // Taken from the loaded window before the change; both the expected result and the check
        // after Undo start from it.
        const std::vector<QByteArray> Original = Records(Main.Users);
        QString Count;
        DialogScripts.push_back(SetTo(Q(Case.Field), Q(Case.Value), &Count));
        Action("SetField1")->trigger();
        EXPECT_EQ(Count, QStringLiteral("A value for the field of 3 selected users."));

        std::vector<QByteArray> Expected = Original;
        // Only indices 1 to 3 are replaced. Records 0 and 4 keep their original bytes, so a change
        // that spills over to Anna or Elena fails the comparison, as does a change to a second
        // field.
        for (int Index = 1; Index <= 3; ++Index) {
            TUserRecord User = Five[static_cast<std::size_t>(Index)];
            Case.Change(User);
            Expected[static_cast<std::size_t>(Index)] = BytesOf(User);
        }
        EXPECT_EQ(Records(Main.Users), Expected);
        EXPECT_TRUE(Main.Modified());
        EXPECT_EQ(Main.UndoStack()->undoText(), Q(Case.Text));
        // The three rows stay selected after the change.
        EXPECT_EQ(Main.Grid()->SelectedRowCount(), 3);

        // One Undo has to bring back all three records and the unmodified state together; a step
        // for each user would leave two of them changed.
        Undo();
        EXPECT_EQ(Records(Main.Users), Original);
        EXPECT_FALSE(Main.Modified());
        Redo();
        EXPECT_EQ(Records(Main.Users), Expected);
        Form.reset();
    }
}

// A value some user cannot take changes nobody; names stay unique.
TEST_F(SetFieldTest, RefusesAValueOrANameThatCannotBe)
{
    const struct
    {
        const char *Case;
        // Rows 1 and 2 are Anna and Boris, row 3 is Clara alone. So "zoe" clashes within the
        // selection, while "boris" clashes with a user outside it, although typed in small
        // letters.
        int First, Last;
        const char *Field;
        const char *Value;
        const char *Message;
    } Cases[] = {
        {"not a number", 1, 2, "Security", "ten", "Security takes a whole number."},
        {"not a date", 1, 2, "Birthday", "03.02.2001", "Birthday takes a date as YYYY-MM-DD."},
        {"one name for two users", 1, 2, "Name", "zoe", "Two users would have the name Zoe."},
        {"the name of another user", 3, 3, "Name", "boris", "Two users would have the name Boris."},
        {"no name", 3, 3, "Name", "", "User name should be filled"},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        TMainForm &Main = StartSelecting(Case.First, Case.Last);
        const std::vector<QByteArray> Original = Records(Main.Users);
        DialogScripts.push_back(SetTo(Q(Case.Field), Q(Case.Value)));
        Action("SetField1")->trigger();
        // The whole list is compared, so each refusal must give exactly one message. That is why
        // the list is emptied at the end of each round.
        EXPECT_EQ(Script.Messages, QStringList {Q(Case.Message)});
        EXPECT_EQ(Records(Main.Users), Original);
        EXPECT_FALSE(Main.Modified());
        // A refused change must not leave even an empty step in the history.
        EXPECT_EQ(Main.UndoStack()->count(), 0);
        Script.Messages.clear();
        Form.reset();
    }
}

TEST_F(SetFieldTest, OneUsersNameIsCapitalisedAndItsOwnLetterCaseMayChange)
{
    TMainForm &Main = StartSelecting(3, 3);
    DialogScripts.push_back(SetTo(QStringLiteral("Name"), QStringLiteral("clara  von rome")));
    Action("SetField1")->trigger();
    // The two spaces typed after "clara" become one, and each word gets a capital.
    EXPECT_EQ(Main.Users.Get(2)->Name.View(), "Clara Von Rome");
    // The step is named after the user as she was before the change, not by the new name.
    EXPECT_EQ(Main.UndoStack()->undoText(), QStringLiteral("Set Name of Clara"));
    EXPECT_EQ(SelectedName(Main), "Clara Von Rome");

    // The same value again changes nothing and adds no step; Cancel neither.
    DialogScripts.push_back(SetTo(QStringLiteral("Name"), QStringLiteral("Clara Von Rome")));
    Action("SetField1")->trigger();
    DialogScripts.push_back([](QDialog &Box) { Box.reject(); });
    Action("SetField1")->trigger();
    EXPECT_EQ(Main.UndoStack()->count(), 1);
}

} // namespace
