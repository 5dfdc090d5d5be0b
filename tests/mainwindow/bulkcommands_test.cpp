// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Remove, Cut, Copy and Paste of several selected users: one question, one step of the
// history that gives back the exact records, and the clipboard's two formats.
#include "mainformfixture.h"

#include <QMimeData>
#include <QUndoStack>

namespace {

// The block of several users as another copy of the program offers it, built byte by byte.
QByteArray Block(const std::vector<TUserRecord> &Users)
{
    // The fixed four-byte width matters: the loop below writes exactly 32 bits, so the records
    // begin at offset 4 whatever the count.
    const auto Count = static_cast<std::uint32_t>(Users.size());
    QByteArray Result;
    // The lowest byte goes first whatever the machine's byte order: five users give 05 00 00 00.
    for (int Shift = 0; Shift < 32; Shift += 8)
        Result.append(static_cast<char>((Count >> Shift) & 0xFF));
    // Records follow one another with no separator, so two users of 624 bytes make a block of 4 +
    // 1248 = 1252 bytes.
    for (const TUserRecord &User : Users)
        Result.append(BytesOf(User));
    return Result;
}

// Both formats go into one QMimeData because each setMimeData replaces what the clipboard held.
// The clipboard takes ownership of the object, so it is not deleted here.
void Offer(const QByteArray &One, const QByteArray &Many)
{
    auto *Data = new QMimeData;
    Data->setData(PrivateFormat, One);
    Data->setData(UsersFormat, Many);
    QGuiApplication::clipboard()->setMimeData(Data);
}

// An empty result means either no data at all or data without this format. A test that must prove
// a format absent asks hasFormat instead.
QByteArray OnClipboard(const QString &Format)
{
    const QMimeData *Data = QGuiApplication::clipboard()->mimeData();
    return Data ? Data->data(Format) : QByteArray();
}

class BulkCommandsTest : public TMainFormTest
{
protected:
    // Anna, Boris, Clara, Dmitri, Elena in file order, sorted by name descending in the grid
    // (Elena first), so that the grid's order and the list's differ.
    TMainForm &StartWithFive()
    {
        WriteIni("[Sorting]\nSorting By=1\nSort Direction=-1\n");
        WriteUsers({Marked("Anna", 1), Marked("Boris", 2), Marked("Clara", 3), Marked("Dmitri", 4),
                    Marked("Elena", 5)});
        TMainForm &Main = StartShown();
        Activate();
        // The selection starts at Elena, so a later Ctrl+click or Shift+Down extends from row 1.
        Main.SelectRow(1);
        return Main;
    }

    // Keys go to the grid itself, so the tests cover the way from a key press to the command and
    // not just the action.
    void Key(Qt::Key Pressed, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Form->Grid(), Pressed, Modifiers);
    }
    void CtrlClick(int Row)
    {
        // Rows count from 1 here, as in SelectRow and UserOfRow, while the model counts from 0.
        // visualRect answers in viewport coordinates, which is why the click goes to the viewport
        // and not to the grid.
        const QRect Rect = Form->Grid()->visualRect(Form->GridModel()->index(Row - 1, 0));
        QTest::mouseClick(Form->Grid()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          Rect.center());
    }
    std::vector<std::string> SelectedNames() const
    {
        std::vector<std::string> Names;
        // SelectedRows counts from 0 and UserOfRow from 1, hence the + 1. A selected row without a
        // user would be dereferenced as null, so this is for rows that hold one.
        for (const int Row : Form->Grid()->SelectedRows())
            Names.emplace_back(Form->UserOfRow(Row + 1)->Name.View());
        return Names;
    }
};

TEST_F(BulkCommandsTest, RemoveAndCutOfSeveralAreOneStepThatUndoesToTheExactRecords)
{
    const struct
    {
        const char *Command;
        Qt::Key Pressed;
        Qt::KeyboardModifiers Modifiers;
        const char *Text;
    } Cases[] = {
        {"Remove", Qt::Key_Delete, Qt::NoModifier, "Remove 3 users"},
        {"Cut", Qt::Key_Delete, Qt::ShiftModifier, "Cut 3 users"},
        {"Cut by Ctrl+X", Qt::Key_X, Qt::ControlModifier, "Cut 3 users"},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Command);
        TMainForm &Main = StartWithFive();
        // Records come in list order, not grid order: index 0 is Anna and 4 is Elena. Removing
        // Elena, Clara and Boris therefore leaves indexes 0 and 3, though the grid shows Dmitri
        // above Anna.
        const std::vector<QByteArray> Original = Records(Main.Users);
        // Elena, Clara and Boris: rows 1, 3 and 4 of the grid.
        CtrlClick(3);
        CtrlClick(4);
        ASSERT_EQ(SelectedNames(), (std::vector<std::string> {"Elena", "Clara", "Boris"}));

        // The answer has to be queued before the key, since the question is asked while the key
        // press is being handled.
        Script.Answers.push_back(TPrompts::TAnswer::Yes);
        Key(Case.Pressed, Case.Modifiers);
        ASSERT_EQ(Script.Questions, QStringList {QStringLiteral("Remove 3 users?")});
        EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Dmitri", "Anna"}));
        EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/2]"));
        EXPECT_TRUE(Main.Modified());
        const std::vector<QByteArray> Changed = Records(Main.Users);
        EXPECT_EQ(Changed, (std::vector<QByteArray> {Original[0], Original[3]}));
        // One entry for three users is what lets the single Ctrl+Z below bring all of them back.
        EXPECT_EQ(Main.UndoStack()->count(), 1);
        EXPECT_EQ(Action("Undo1")->text(), QStringLiteral("&Undo ") + Q(Case.Text));
        // Shift+Delete shares its key with plain Delete, so the modifiers are compared too; the
        // plain Delete case alone skips the clipboard checks.
        if (Case.Pressed != Qt::Key_Delete || Case.Modifiers != Qt::NoModifier) {
            // The cut users in the grid's order; the one-record format holds the first.
            EXPECT_EQ(OnClipboard(UsersFormat),
                      Block({Marked("Elena", 5), Marked("Clara", 3), Marked("Boris", 2)}));
            EXPECT_EQ(OnClipboard(PrivateFormat), BytesOf(Marked("Elena", 5)));
        }

        // Undo must return each record to its old place in the list as well as its bytes, because
        // the whole sequence is compared. Being back at the loaded state also clears the modified
        // mark.
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Records(Main.Users), Original);
        EXPECT_FALSE(Main.Modified());
        EXPECT_EQ(SelectedNames(), (std::vector<std::string> {"Elena", "Clara", "Boris"}))
            << "the users that came back are selected";
        EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/5]"));
        for (int Row = 1; Row <= Main.RowCount(); ++Row)
            EXPECT_NE(Main.UserOfRow(Row), nullptr) << Row;

        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Records(Main.Users), Changed);
        EXPECT_TRUE(Main.Modified());
        // A second undo after the redo shows that the step can be replayed in both directions
        // without losing a record.
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Records(Main.Users), Original);
        // The next case compares the whole list of questions, so this one's must go. The window
        // goes too, before StartWithFive writes the base again and opens another.
        Script.Questions.clear();
        Form.reset();
    }
}

TEST_F(BulkCommandsTest, RemoveOfSeveralAnsweredNoAndRemoveOfOneAskAsAlways)
{
    TMainForm &Main = StartWithFive();
    const std::vector<QByteArray> Original = Records(Main.Users);
    CtrlClick(2);
    Script.Answers.push_back(TPrompts::TAnswer::No);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Records(Main.Users), Original);
    EXPECT_FALSE(Main.Modified());
    // Answering No leaves the selection as it was, which the next Ctrl+click relies on to leave
    // Dmitri alone.
    EXPECT_EQ(SelectedNames(), (std::vector<std::string> {"Elena", "Dmitri"}));

    // Ctrl+click takes Elena away: Dmitri alone is selected and is the user the command asks of.
    CtrlClick(1);
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Key(Qt::Key_Delete);
    // The script gathers questions over the whole test, so both are here in order: a count for
    // several users, the name for one.
    EXPECT_EQ(
        Script.Questions,
        (QStringList {QStringLiteral("Remove 2 users?"), QStringLiteral("Remove user Dmitri?")}));
    EXPECT_EQ(Action("Undo1")->text(), QStringLiteral("&Undo Remove Dmitri"));
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Elena", "Clara", "Boris", "Anna"}));
}

TEST_F(BulkCommandsTest, CopyOfSeveralOffersBothFormatsAndChangesNothing)
{
    TMainForm &Main = StartWithFive();
    const std::vector<QByteArray> Original = Records(Main.Users);
    Key(Qt::Key_Down, Qt::ShiftModifier); // Elena and Dmitri
    Key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(OnClipboard(PrivateFormat), BytesOf(Marked("Elena", 5)));
    EXPECT_EQ(OnClipboard(UsersFormat), Block({Marked("Elena", 5), Marked("Dmitri", 4)}));
    EXPECT_EQ(Records(Main.Users), Original);
    EXPECT_FALSE(Main.Modified());
    EXPECT_TRUE(Action("Paste1")->isEnabled());

    // One user selected: the one-record format alone, as always.
    Key(Qt::Key_Down);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(OnClipboard(PrivateFormat), BytesOf(Marked("Clara", 3)));
    // hasFormat proves that the block of the earlier copy is gone, where an empty OnClipboard
    // result could also mean an empty block.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(UsersFormat));
}

// A block of several users pasted into a base that holds some of their names already: every
// other user comes in at the end, in the block's order, and the refused ones are named.
TEST_F(BulkCommandsTest, PasteAddsEveryUserItCanAndNamesTheOthers)
{
    TMainForm &Main = StartWithFive();
    const std::vector<QByteArray> Original = Records(Main.Users);
    // Names compare without regard to case: clara meets Clara in the base, and ZOE meets the Zoe
    // that came in earlier from this same block. Boris matches exactly, so two of the five get in.
    Offer(BytesOf(Marked("Zoe", 9)),
          Block({Marked("Zoe", 9), Marked("clara", 8), Marked("Yuri", 7), Marked("ZOE", 6),
                 Marked("Boris", 2)}));
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    std::vector<QByteArray> Expected = Original;
    Expected.push_back(BytesOf(Marked("Zoe", 9)));
    Expected.push_back(BytesOf(Marked("Yuri", 7)));
    EXPECT_EQ(Records(Main.Users), Expected);
    EXPECT_EQ(Script.Messages,
              QStringList {
                  QStringLiteral("2 of 5 users pasted.\nAlready in the base: clara, ZOE, Boris")});
    // Yuri and Zoe are the last two in the list but the first two rows of the grid, where the
    // descending sort puts Zoe on top.
    EXPECT_EQ(SelectedNames(), (std::vector<std::string> {"Zoe", "Yuri"}));
    EXPECT_EQ(Action("Undo1")->text(), QStringLiteral("&Undo Paste 2 users"));
    EXPECT_TRUE(Main.Modified());

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Records(Main.Users), Original);
    EXPECT_FALSE(Main.Modified());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Records(Main.Users), Expected);

    // Pasted again, every name is present: nothing changes but the message.
    Script.Messages.clear();
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Records(Main.Users), Expected);
    EXPECT_EQ(Script.Messages,
              QStringList {QStringLiteral("0 of 5 users pasted.\nAlready in the base: Zoe, "
                                          "clara, Yuri, ZOE, Boris")});
    // A paste that adds nobody leaves no step in the history, so the count still stands for the
    // first paste.
    EXPECT_EQ(Main.UndoStack()->count(), 1);
}

TEST_F(BulkCommandsTest, ADamagedBlockPastesNothing)
{
    const QByteArray Good = Block({Marked("Zoe", 9), Marked("Yuri", 7)});
    // The hex count f13f0000 reads lowest byte first as 0x3FF1, or 16369, one more than the limit
    // of 16368. With ffffffff, the count times 624 wraps in 32 bits to 4294966672, so a size
    // worked out that way would be wrong.
    const struct
    {
        const char *Case;
        QByteArray Many;
    } Cases[] = {
        {"shorter than its count", Good.left(Good.size() - 1)},
        {"longer than its count", Good + QByteArray(1, '\0')},
        {"a count of none", QByteArray(4, '\0')},
        {"no count", QByteArray(3, '\x02')},
        {"a count beyond the most users", QByteArray::fromHex("f13f0000")},
        {"a count that wraps around", QByteArray::fromHex("ffffffff") + Good.mid(4)},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        TMainForm &Main = StartWithFive();
        const std::vector<QByteArray> Original = Records(Main.Users);
        // The one-record format holds a good Zoe in each case, so an unchanged list also shows
        // that a damaged block does not fall back to it.
        Offer(BytesOf(Marked("Zoe", 9)), Case.Many);
        Key(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(Records(Main.Users), Original);
        EXPECT_EQ(Script.Messages,
                  QStringList {QStringLiteral("The users on the clipboard are damaged")});
        EXPECT_FALSE(Main.Modified());
        Script.Messages.clear();
        Form.reset();
    }
}

// Room for two more users: the third and fourth of the block are refused by the limit.
TEST_F(BulkCommandsTest, PasteStopsAtTheMostUsersAListHolds)
{
    std::string File;
    // This leaves 16366 users, named User 0 to User 16365. The numbers keep the names distinct,
    // and User 7 is among them for the block to collide with.
    for (int N = 0; N < TUsers::MostUsers - 2; ++N) {
        const TUserRecord User = MakeUser("User " + std::to_string(N));
        File.append(reinterpret_cast<const char *>(&User), sizeof User);
    }
    WriteFileBytes(BasePath(), File);
    TMainForm &Main = StartShown();
    Activate();
    // Anna makes 16367 users, User 7 is refused as a duplicate and takes up no room, and Boris
    // makes 16368. Clara and Dmitri then find the list full.
    Offer(BytesOf(Marked("Anna", 1)),
          Block({Marked("Anna", 1), Marked("User 7", 2), Marked("Boris", 3), Marked("Clara", 4),
                 Marked("Dmitri", 5)}));
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Main.Users.Count(), TUsers::MostUsers);
    // Get counts from 0, so the last user of a full list is at 16367.
    EXPECT_EQ(Main.Users.Get(TUsers::MostUsers - 1)->Name.View(), "Boris");
    // The two reasons for refusal are reported on separate lines, each with its names in the
    // block's order.
    EXPECT_EQ(Script.Messages,
              QStringList {QStringLiteral("2 of 5 users pasted.\nAlready in the base: User 7\n"
                                          "Beyond the limit of 16368 users: Clara, Dmitri")});
}

} // namespace
