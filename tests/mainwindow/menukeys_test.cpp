// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Walking the menus with the keyboard and leaving them gives the keys back to the window.
#include "mainformfixture.h"

#include <QMenu>
#include <QMenuBar>

namespace {

class MenuKeysTest : public TMainFormTest
{
};

// The key goes where a real one goes: to an open menu, else to the focused control.
void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QWidget *Target = QApplication::activePopupWidget();
    if (!Target)
        Target = QApplication::focusWidget();
    ASSERT_NE(Target, nullptr);
    QTest::keyClick(Target, Key, Modifiers);
    QApplication::processEvents();
}

// From one menu to the next by its Alt key, then Esc twice: the grid has the keys again.
TEST_F(MenuKeysTest, LeavingTheMenusGivesTheGridItsKeys)
{
    WriteUsers(
        {MakeUser("Anna", "Kyiv", 3), MakeUser("Boris", "Oslo", 4), MakeUser("Clara", "Rome", 5)});
    TMainForm &Main = StartShown();
    Activate();
    Main.SelectRow(1);
    Press(Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+F opens the File menu";
    Press(Qt::Key_Escape);
    Press(Qt::Key_E, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+E opens the Edit menu";
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Press(Qt::Key_Down);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [2/3]"));
    EXPECT_EQ(QApplication::focusWidget(), Main.Grid());
    // Esc, as everywhere in the grid, is the Exit command again.
    SetCalls(Main, 0, 5);
    Script.Answers.push_back(TPrompts::TAnswer::Cancel);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Script.Questions.size(), 1);
    EXPECT_TRUE(Main.isVisible());
}

} // namespace
