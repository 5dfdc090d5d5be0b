// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Selecting several rows of the grid with the keys and the mouse; with one row selected the
// grid behaves as it always has.
#include "mainformfixture.h"

namespace {

// Both tests share these helpers: one opens a form with a known list and row, the other turns the
// selection into one string, so that an expectation can name rows instead of comparing indexes.
class SelectionTest : public TMainFormTest
{
protected:
    // Anna .. Elena in file order, row 1 current.
    TMainForm &StartWithFive()
    {
        // The users are written before the form starts, so that it opens with all five.
        WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara"), MakeUser("Dmitri"),
                    MakeUser("Elena")});
        TMainForm &Main = StartShown();
        Activate();
        // Cases that begin with a key and no click depend on this row: Shift+Down twice gives
        // "Anna Boris Clara" only because the selection starts at Anna.
        Main.SelectRow(1);
        return Main;
    }

    // The names of the selected rows, top to bottom, joined by spaces.
    std::string Selected() const
    {
        std::string Names;
        // SelectedRows() counts from 0 and UserOfRow() from 1, hence the + 1. The names keep the
        // order in which SelectedRows() gives the rows, and the expected strings rely on that
        // being top to bottom.
        for (const int Row : Form->Grid()->SelectedRows()) {
            if (!Names.empty())
                Names += ' ';
            // A selected row with no user shows as "-", so it makes the comparison fail instead of
            // dereferencing null.
            Names += Form->UserOfRow(Row + 1) ? std::string(Form->UserOfRow(Row + 1)->Name.View())
                                              : "-";
        }
        return Names;
    }
};

// One step of a sequence: a key typed in the grid, a click on a row (1-based), or the
// program selecting a row.
struct TStep
{
    enum { Key, Click, Program } Kind;
    // A Qt key code when Kind is Key, otherwise a row counted from 1.
    int KeyOrRow;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

TStep Press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    return {TStep::Key, Key, Modifiers};
}
TStep Click(int Row, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    return {TStep::Click, Row, Modifiers};
}
// Modifiers keeps its default here, as SelectRow() takes only a row.
TStep Program(int Row)
{
    return {TStep::Program, Row};
}

TEST_F(SelectionTest, SequencesOfKeysAndClicksSelectRows)
{
    constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
    // Selected lists the selected names and Caption ends the window title as [current row/rows
    // shown]. The two are checked apart because the current row need not be selected: clicking 1,
    // then 3, 5 and 3 again with Ctrl leaves "Anna Elena" with "[3/5]". When only one row stays
    // selected, that row becomes current: 2, then 4 twice with Ctrl, gives "Boris" and "[2/5]".
    const struct
    {
        const char *Case;
        std::vector<TStep> Steps;
        const char *Selected;
        const char *Caption;
    } Cases[] = {
        {"Down moves the one selected row", {Press(Qt::Key_Down)}, "Boris", "[2/5]"},
        {"Shift+Down twice",
         {Press(Qt::Key_Down, Shift), Press(Qt::Key_Down, Shift)},
         "Anna Boris Clara",
         "[3/5]"},
        {"Shift+Down, Shift+Up: back to the anchor",
         {Press(Qt::Key_Down, Shift), Press(Qt::Key_Up, Shift)},
         "Anna",
         "[1/5]"},
        {"Shift+Up above the anchor",
         {Click(4), Press(Qt::Key_Up, Shift), Press(Qt::Key_Up, Shift)},
         "Boris Clara Dmitri",
         "[2/5]"},
        {"Shift+PageDown to the last row",
         {Click(2), Press(Qt::Key_PageDown, Shift)},
         "Boris Clara Dmitri Elena",
         "[5/5]"},
        {"Shift+PageUp to the first row",
         {Click(4), Press(Qt::Key_PageUp, Shift)},
         "Anna Boris Clara Dmitri",
         "[1/5]"},
        {"a plain key after a range selects one row again",
         {Press(Qt::Key_Down, Shift), Press(Qt::Key_Down, Shift), Press(Qt::Key_Down)},
         "Dmitri",
         "[4/5]"},
        {"Shift+click below", {Click(2), Click(4, Shift)}, "Boris Clara Dmitri", "[4/5]"},
        {"Shift+click above", {Click(4), Click(2, Shift)}, "Boris Clara Dmitri", "[2/5]"},
        {"Shift+click, then Shift+click again from the same anchor",
         {Click(3), Click(5, Shift), Click(1, Shift)},
         "Anna Boris Clara",
         "[1/5]"},
        {"Ctrl+click adds rows",
         {Click(1), Click(3, Ctrl), Click(5, Ctrl)},
         "Anna Clara Elena",
         "[5/5]"},
        {"Ctrl+click takes a row away",
         {Click(1), Click(3, Ctrl), Click(5, Ctrl), Click(3, Ctrl)},
         "Anna Elena",
         "[3/5]"},
        {"Ctrl+click leaving one row makes it the current one",
         {Click(2), Click(4, Ctrl), Click(4, Ctrl)},
         "Boris",
         "[2/5]"},
        {"Ctrl+click on the one selected row keeps it",
         {Click(3), Click(3, Ctrl)},
         "Clara",
         "[3/5]"},
        {"Ctrl+click then Shift+click extends from the row clicked last",
         {Click(1), Click(3, Ctrl), Click(4, Shift)},
         "Clara Dmitri",
         "[4/5]"},
        {"a plain click inside a range selects that row alone",
         {Click(1), Click(4, Shift), Click(2)},
         "Boris",
         "[2/5]"},
        {"Ctrl+A selects every row and keeps the current one",
         {Click(2), Press(Qt::Key_A, Ctrl)},
         "Anna Boris Clara Dmitri Elena",
         "[2/5]"},
        {"Shift extends from the row the program selected",
         {Click(1), Program(4), Press(Qt::Key_Down, Shift)},
         "Dmitri Elena",
         "[5/5]"},
        {"Ctrl+PageDown selects the last row alone",
         {Click(1), Press(Qt::Key_Down, Shift), Press(Qt::Key_PageDown, Ctrl)},
         "Elena",
         "[5/5]"},
    };
    // Each case starts with a new form, so no anchor or selection carries over from the case
    // before.
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        TMainForm &Main = StartWithFive();
        TUserGrid *Grid = Main.Grid();
        for (const TStep &Step : Case.Steps) {
            switch (Step.Kind) {
            case TStep::Key:
                QTest::keyClick(Grid, static_cast<Qt::Key>(Step.KeyOrRow), Step.Modifiers);
                break;
            // The braces give Row a scope of its own; without them the jump to the next case label
            // would cross its initialization and not compile.
            case TStep::Click: {
                // The model counts rows from 0, the steps from 1. visualRect() answers in viewport
                // coordinates, so the click goes to the viewport, while keys go to the grid
                // itself.
                const QRect Row = Grid->visualRect(Main.GridModel()->index(Step.KeyOrRow - 1, 0));
                QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Step.Modifiers, Row.center());
                break;
            }
            case TStep::Program:
                Main.SelectRow(Step.KeyOrRow);
                break;
            }
        }
        // EXPECT rather than ASSERT lets a failed case still reach the reset below and the
        // remaining cases run.
        EXPECT_EQ(Selected(), Case.Selected);
        EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list ") + Q(Case.Caption));
        // Main and Grid dangle after this, so it has to stay the last statement of the loop.
        Form.reset();
    }
}

// Ctrl+A selects the rows the filter shows, and in the filter field it selects the text.
TEST_F(SelectionTest, SelectAllTakesTheRowsShown)
{
    TMainForm &Main = StartWithFive();
    auto *Filter = Child<QLineEdit>("FilterEdit");
    Filter->setFocus();
    QTest::keyClicks(Filter, QStringLiteral("r"));
    // Anna and Elena have no "r". The checks below count on these three rows, so the test stops
    // here if they differ.
    ASSERT_EQ(RowNames(Main), (std::vector<std::string> {"Boris", "Clara", "Dmitri"}));
    QTest::keyClick(Filter, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Filter->selectedText(), QStringLiteral("r"));
    // Anna, the row selected at the start, is filtered out and the selection is now on Boris, the
    // first row shown. One name here also proves that Ctrl+A in the field left the grid alone.
    EXPECT_EQ(Selected(), "Boris");
    Main.Grid()->setFocus();
    QTest::keyClick(Main.Grid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected(), "Boris Clara Dmitri");
    // The menu item does the same.
    Main.SelectRow(2);
    // Selecting row 2 first cuts the selection back to Clara, so the three names can only come
    // from the menu item. Clara stays current, the second of three rows shown, hence [2/3].
    Action("SelectAll1")->trigger();
    EXPECT_EQ(Selected(), "Boris Clara Dmitri");
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [2/3]"));
}

} // namespace
