// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The clipboard object and the Cut, Copy and Paste commands, over the clipboard of this process.
#include "mainformfixture.h"

#include <QClipboard>
#include <QMimeData>
#include <cstring>

namespace {

QByteArray Bytes(const TUserRecord &User)
{
    return QByteArray(reinterpret_cast<const char *>(&User), sizeof User);
}

QByteArray ClipboardBlock()
{
    const QMimeData *Data = QGuiApplication::clipboard()->mimeData();
    return Data ? Data->data(PrivateFormat) : QByteArray();
}

// A user with every byte set, slack and reserved bytes included, as another base may hold it.
TUserRecord Foreign(std::string_view Name)
{
    TUserRecord User;
    for (std::size_t I = 0; I < sizeof User; ++I)
        reinterpret_cast<unsigned char *>(&User)[I] = static_cast<unsigned char>(I * 13 + 5);
    User.Name.Assign(Name);
    User.Password.Assign("secret");
    return User;
}

class ClipboardTest : public TMainFormTest
{
protected:
    TMainForm &StartWithThree()
    {
        WriteUsers({MakeUser("Anna"), MakeUser("Boris", "Kyiv", 12), MakeUser("Clara")});
        return StartShown();
    }

    bool PasteEnabled() const
    {
        EXPECT_EQ(Button("PasteButton")->isEnabled(), Action("Paste1")->isEnabled());
        return Action("Paste1")->isEnabled();
    }
};

TEST_F(ClipboardTest, CopyPutsOnlyTheRecordOnTheClipboard)
{
    TMainForm &Main = StartWithThree();
    QGuiApplication::clipboard()->setText(QStringLiteral("someone else's text"));
    EXPECT_FALSE(PasteEnabled());
    Main.SelectRow(2);
    Action("CopytoClipboard1")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList {PrivateFormat});
    EXPECT_EQ(ClipboardBlock(), Bytes(*Main.Users.Get(1)));
    EXPECT_TRUE(PasteEnabled());
    EXPECT_EQ(Main.Users.Count(), 3);
    EXPECT_FALSE(Main.Modified());

    // Text copied elsewhere takes the user's place, and Paste follows.
    QGuiApplication::clipboard()->setText(QStringLiteral("again"));
    EXPECT_FALSE(PasteEnabled());
    EXPECT_FALSE(PrivateClipboard->HasData());
}

// The paste state is followed only while the window is shown, and caught up when it is shown.
TEST_F(ClipboardTest, PasteStateFollowsTheClipboardWhileTheWindowIsShown)
{
    TMainForm &Main = StartWithThree();
    const TUserRecord Zoe = Foreign("Zoe");
    PrivateClipboard->SetBuffer(&Zoe, sizeof Zoe);
    EXPECT_TRUE(PasteEnabled());
    Main.hide();
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    EXPECT_TRUE(PasteEnabled());

    // The clipboard changed between the enabling and the command.
    Action("Paste1")->trigger();
    EXPECT_EQ(Script.Messages, QStringList {QStringLiteral("There are no data on clipboard")});
    EXPECT_EQ(Main.Users.Count(), 3);
    EXPECT_FALSE(Main.Modified());

    Main.show();
    EXPECT_FALSE(PasteEnabled());
    PrivateClipboard->SetBuffer(&Zoe, sizeof Zoe);
    EXPECT_TRUE(PasteEnabled());
}

// A user from another base keeps every byte, the fields no dialog shows included.
TEST_F(ClipboardTest, PasteAddsTheWholeRecordAndSelectsIt)
{
    WriteIni("[Sorting]\nSorting By=1\nSort Direction=-1\n");
    TMainForm &Main = StartWithThree();
    const TUserRecord Bob = Foreign("Bob");
    PrivateClipboard->SetBuffer(&Bob, sizeof Bob);
    Button("PasteButton")->click();
    ASSERT_EQ(Main.Users.Count(), 4);
    EXPECT_EQ(Bytes(*Main.Users.Get(3)), Bytes(Bob)); // at the end of the list
    EXPECT_EQ(Main.SelectedUser(), Main.Users.Get(3));
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [3/4]")); // Clara, Boris, Bob, Anna
    EXPECT_TRUE(Main.Modified());
    EXPECT_TRUE(Action("Save1")->isEnabled());
    EXPECT_TRUE(PasteEnabled()); // the clipboard keeps the user
}

TEST_F(ClipboardTest, PasteRefusesANameThatIsPresent)
{
    for (const char *Name : {"Boris", "bORIS"}) {
        SCOPED_TRACE(Name);
        TMainForm &Main = StartWithThree();
        Script.Messages.clear();
        Main.SelectRow(3);
        const TUserRecord Copy = Foreign(Name);
        PrivateClipboard->SetBuffer(&Copy, sizeof Copy);
        Action("Paste1")->trigger();
        EXPECT_EQ(Script.Messages,
                  QStringList {QStringLiteral("User with such name already exists")});
        EXPECT_EQ(Main.Users.Count(), 3);
        EXPECT_EQ(Main.CurrentRow(), 3);
        EXPECT_FALSE(Main.Modified());
        EXPECT_EQ(ClipboardBlock(), Bytes(Copy));
        Form.reset();
    }
}

// A block of another length: a shorter one fills the beginning of a zeroed record, a longer
// one gives its first 624 bytes; no block gives nothing at all.
TEST_F(ClipboardTest, PasteFromClipboardTakesTheBlockUpTo624Bytes)
{
    const TUserRecord Source = Foreign("Tina");
    QByteArray Long = Bytes(Source) + QByteArray(76, 'x');
    const struct
    {
        const char *Name;
        QByteArray Block;
        QByteArray Expected;
    } Cases[] = {
        {"100 bytes", Bytes(Source).left(100), Bytes(Source).left(100) + QByteArray(524, '\0')},
        {"624 bytes", Bytes(Source), Bytes(Source)},
        {"700 bytes", Long, Bytes(Source)},
    };
    TBrevandUsers List;
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        List.Clear();
        PrivateClipboard->SetBuffer(Case.Block.constData(),
                                    static_cast<std::size_t>(Case.Block.size()));
        const TUserRecord *Added = PasteFromClipboard(List);
        ASSERT_NE(Added, nullptr);
        ASSERT_EQ(List.Count(), 1);
        EXPECT_EQ(List.Get(0), Added);
        EXPECT_EQ(Bytes(*Added), Case.Expected);
    }

    List.Clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("not a user"));
    EXPECT_EQ(PasteFromClipboard(List), nullptr);
    EXPECT_EQ(List.Count(), 0);
    char Buffer[4] = {1, 2, 3, 4};
    try {
        PrivateClipboard->GetBuffer(Buffer, sizeof Buffer);
        ADD_FAILURE() << "GetBuffer found a block";
    } catch (const ENurvelClipboard &Error) {
        EXPECT_STREQ(Error.what(), "There are no data on clipboard");
    }
    EXPECT_EQ(Buffer[0], 1);
}

TEST_F(ClipboardTest, OnChangeHearsEveryChangeWhileSet)
{
    int Calls = 0;
    TNurvelClipboard *Sender = nullptr;
    PrivateClipboard->OnChange = [&](TNurvelClipboard &From) {
        ++Calls;
        Sender = &From;
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("one"));
    const TUserRecord User = Foreign("Una");
    PrivateClipboard->SetBuffer(&User, sizeof User);
    EXPECT_EQ(Calls, 2);
    EXPECT_EQ(Sender, PrivateClipboard);
    PrivateClipboard->OnChange = nullptr;
    QGuiApplication::clipboard()->setText(QStringLiteral("two"));
    EXPECT_EQ(Calls, 2);
}

// Ctrl+Ins is the Copy command: the selected user goes on the clipboard, never a cell's text,
// and so does every other copy key that reaches the grid.
TEST_F(ClipboardTest, CopyKeysCopyTheUserNeverTheCellText)
{
    TMainForm &Main = StartWithThree();
    Main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
    Main.SelectRow(2);
    Main.Grid()->setFocus();
    QTest::keyClick(Main.Grid(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ClipboardBlock(), Bytes(*Main.Users.Get(1)));

    for (const QKeySequence &Copy : QKeySequence::keyBindings(QKeySequence::Copy)) {
        SCOPED_TRACE(Copy.toString().toStdString());
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(Main.Grid(), Copy);
        const QMimeData *Data = QGuiApplication::clipboard()->mimeData();
        EXPECT_FALSE(Data && Data->hasText() && !Data->text().isEmpty())
            << Data->text().toStdString();
    }
    EXPECT_EQ(Main.Users.Count(), 3);
}

// Cut copies first, then asks; No keeps the user in the base and on the clipboard.
TEST_F(ClipboardTest, CutAnsweredNoKeepsTheUserAndTheCopy)
{
    TMainForm &Main = StartWithThree();
    Main.SelectRow(2);
    Script.Answers.push_back(TPrompts::TAnswer::No);
    Button("CutButton")->click();
    EXPECT_EQ(Script.Questions, QStringList {QStringLiteral("Remove user Boris?")});
    EXPECT_EQ(ClipboardBlock(), Bytes(*Main.Users.Get(1)));
    EXPECT_EQ(Main.Users.Count(), 3);
    EXPECT_FALSE(Main.Modified());
}

// Cutting the only user and pasting it back gives the same record at the end of the list.
TEST_F(ClipboardTest, CutTheOnlyUserAndPasteItBack)
{
    const TUserRecord Only = Foreign("Solo");
    WriteUsers({Only});
    TMainForm &Main = StartShown();
    const QByteArray Loaded = Bytes(*Main.Users.Get(0));
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
    Main.Grid()->setFocus();
    QTest::keyClick(Main.Grid(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Main.Users.Count(), 0);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [0/0]"));
    EXPECT_FALSE(Action("Cut1")->isEnabled());
    EXPECT_TRUE(PasteEnabled());

    // Copy is disabled on the empty base; its keys must not reach the grid's own copying,
    // which would put the empty cell's text over the cut user.
    for (const QKeySequence &Copy : QKeySequence::keyBindings(QKeySequence::Copy)) {
        SCOPED_TRACE(Copy.toString().toStdString());
        QTest::keySequence(Main.Grid(), Copy);
        EXPECT_EQ(ClipboardBlock(), Loaded);
        EXPECT_TRUE(PasteEnabled());
    }

    QTest::keyClick(Main.Grid(), Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(Main.Users.Count(), 1);
    EXPECT_EQ(Bytes(*Main.Users.Get(0)), Loaded);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/1]"));
    EXPECT_TRUE(Action("Cut1")->isEnabled());
}

} // namespace
