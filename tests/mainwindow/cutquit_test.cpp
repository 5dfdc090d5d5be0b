// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// A cut user that would go with the program: Cut removes only what the clipboard took, and
// quitting says when the clipboard still holds the only copy.
#include "mainformfixture.h"

#include <QClipboard>

namespace {

// Runs cuts, copies and pastes against a real window and clipboard, and checks what the window
// then asks and keeps. The first test starts a new window on the same three users for each row of
// its table, runs the row's steps and closes the window. The other two put foreign data on the
// clipboard, during a cut or before a paste, and check who owns it afterwards. Answers must be
// queued in Script before the action that asks, and Script, the options and the clipboard outlive
// a window, so the table's loop clears them.
const QString CutUserLost
    = QStringLiteral("A cut user is still on the clipboard and will be lost.");

class CutQuitTest : public TMainFormTest
{
protected:
    // Rows count from 1, so row 1 is Anna, row 2 Boris and row 3 Clara.
    TMainForm &StartWithThree()
    {
        WriteUsers({MakeUser("Anna"), MakeUser("Boris", "Kyiv", 12), MakeUser("Clara")});
        return StartShown();
    }

    enum class TStep {
        CutRow2,
        CutRow1,
        CutAnsweredNo,
        CopyRow1,
        OtherText,
        Paste,
        Undo,
        PastedElsewhere
    };

    void Run(TMainForm &Main, TStep Step)
    {
        switch (Step) {
        case TStep::CutRow2:
        case TStep::CutRow1:
        case TStep::CutAnsweredNo:
            Main.SelectRow(Step == TStep::CutRow1 ? 1 : 2);
            // Queued before the trigger, because Cut asks its question while the action runs.
            Script.Answers.push_back(Step == TStep::CutAnsweredNo ? TPrompts::TAnswer::No
                                                                  : TPrompts::TAnswer::Yes);
            Action("Cut1")->trigger();
            break;
        case TStep::CopyRow1:
            Main.SelectRow(1);
            Action("CopytoClipboard1")->trigger();
            break;
        case TStep::OtherText:
            QGuiApplication::clipboard()->setText(QStringLiteral("text"));
            break;
        case TStep::Paste:
            Action("Paste1")->trigger();
            break;
        case TStep::Undo:
            Action("Undo1")->trigger();
            break;
        case TStep::PastedElsewhere: {
            // Another running copy pasted the user and took the clipboard over, same bytes.
            auto *Data = new QMimeData;
            // The bytes are read while the old clipboard content still exists; setMimeData below
            // replaces it and takes ownership of Data. Since the bytes stay equal, this step tells
            // ownership apart from content.
            Data->setData(PrivateFormat,
                          QGuiApplication::clipboard()->mimeData()->data(PrivateFormat));
            QGuiApplication::clipboard()->setMimeData(Data);
            break;
        }
        }
    }
};

TEST_F(CutQuitTest, QuittingAsksWhileTheClipboardHoldsTheOnlyCopy)
{
    using enum TStep;
    const struct
    {
        const char *Name;
        std::vector<TStep> Steps;
        // Whether closing must warn. In the last case Undo brings back Anna, whom the clipboard
        // holds; Boris left the clipboard with the second cut, so nothing on it is an only copy.
        bool Asked;
    } Cases[] = {
        {"cut", {CutRow2}, true},
        {"cut twice: the last one counts", {CutRow2, CutRow1}, true},
        {"copied only", {CopyRow1}, false},
        {"cut answered No: the user stays", {CutAnsweredNo}, false},
        {"cut, then another program's text", {CutRow2, OtherText}, false},
        {"cut, then another user copied", {CutRow2, CopyRow1}, false},
        {"cut, then pasted back", {CutRow2, Paste}, false},
        {"cut, then pasted in another copy", {CutRow2, PastedElsewhere}, false},
        {"cut, then undone", {CutRow2, Undo}, false},
        {"cut twice, the last undone", {CutRow2, CutRow1, Undo}, false},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FieldCatalogue.Reset();
        Options.Reset();
        QGuiApplication::clipboard()->clear();
        TMainForm &Main = StartWithThree();
        for (const TStep Step : Case.Steps)
            Run(Main, Step);
        EXPECT_TRUE(Script.Messages.isEmpty());
        // Drops the questions the cuts asked, so that the count at the end covers closing alone.
        Script.Questions.clear();
        // Read from the window before it closes, since the steps decide whether a save question
        // follows.
        const bool Modified = Main.Modified();
        if (Case.Asked) {
            // Staying keeps the window, the base and the clipboard.
            Script.ChoiceAnswers.push_back(QStringLiteral("Stay"));
            EXPECT_FALSE(Main.close());
            EXPECT_TRUE(Main.isVisible());
            EXPECT_EQ(Script.Choices, QStringList {CutUserLost});
            // The order gives the indexes checked below: Quit is 0 and Stay is 1.
            const QStringList Buttons {QStringLiteral("Quit"), QStringLiteral("Stay")};
            EXPECT_EQ(Script.ChoiceButtons, QList<QStringList> {Buttons});
            // Staying is the safe answer of both Enter and Esc.
            EXPECT_EQ(Script.ChoiceDefaults, QList<int> {1});
            EXPECT_EQ(Script.ChoiceEscapes, QList<int> {1});
            // Stay ends the close before the question about unsaved changes is reached.
            EXPECT_TRUE(Script.Questions.isEmpty());
            EXPECT_TRUE(PrivateClipboard->HasData());
            Script.ChoiceAnswers.push_back(QStringLiteral("Quit"));
        }
        // Then the question about the unsaved changes, as ever.
        if (Modified)
            Script.Answers.push_back(TPrompts::TAnswer::No);
        EXPECT_TRUE(Main.close());
        // An asked case counts 2: one warning answered Stay, one answered Quit.
        EXPECT_EQ(Script.Choices.size(), Case.Asked ? 2 : 0);
        EXPECT_EQ(Script.Questions.size(), Modified ? 1 : 0);
        Form.reset();
        Script.Choices.clear();
        Script.ChoiceButtons.clear();
        Script.ChoiceDefaults.clear();
        Script.ChoiceEscapes.clear();
        Script.Questions.clear();
    }
}

// A clipboard that another program takes at once, before Cut can remove the user.
class TStolenClipboard final : public TNurvelClipboard
{
public:
    // Once the text is set the clipboard no longer holds its own data, so a further call skips the
    // theft and goes straight to the base class.
    void ClipboardChanged() override
    {
        if (HoldsOwnData())
            QGuiApplication::clipboard()->setText(QStringLiteral("taken"));
        TNurvelClipboard::ClipboardChanged();
    }
};

TEST_F(CutQuitTest, CutRemovesOnlyAUserTheClipboardTook)
{
    // Swapped before the window starts, so the window never works with the ordinary clipboard.
    delete PrivateClipboard;
    PrivateClipboard = new TStolenClipboard;
    TMainForm &Main = StartWithThree();
    Main.SelectRow(2);
    // No answer is queued: the cut has to fail before it asks anything.
    Action("Cut1")->trigger();
    EXPECT_EQ(Script.Messages,
              QStringList {QStringLiteral("The user could not be put on the clipboard")});
    EXPECT_TRUE(Script.Questions.isEmpty());
    EXPECT_EQ(Main.Users.Count(), 3);
    EXPECT_EQ(Main.UserOfRow(2)->Name.View(), "Boris");
    EXPECT_FALSE(Main.Modified());
    EXPECT_TRUE(Main.close());
    EXPECT_TRUE(Script.Choices.isEmpty());
}

// The copy that pastes a user another copy put on the clipboard takes the clipboard over with
// the same bytes; a refused paste leaves it to its owner.
TEST_F(CutQuitTest, PastingAnotherCopysUserTakesTheClipboardOver)
{
    TMainForm &Main = StartWithThree();
    // Dmitri is new to the base and gets pasted; Anna is already in it and gets refused with a
    // message.
    for (const char *Name : {"Dmitri", "Anna"}) {
        SCOPED_TRACE(Name);
        const TUserRecord Other = MakeUser(Name, "Elsewhere");
        const QByteArray Block(reinterpret_cast<const char *>(&Other), sizeof Other);
        auto *Data = new QMimeData;
        Data->setData(PrivateFormat, Block);
        QGuiApplication::clipboard()->setMimeData(Data);
        // Without this check the ownership expected after the paste could have been there
        // beforehand.
        ASSERT_FALSE(PrivateClipboard->HoldsOwnData());
        Action("Paste1")->trigger();
        const bool Pasted = std::string_view(Name) == "Dmitri";
        // Holds in both rounds: 3 users plus Dmitri make 4, and the refused Anna adds none.
        EXPECT_EQ(Main.Users.Count(), 4);
        EXPECT_EQ(Script.Messages.size(), Pasted ? 0 : 1);
        EXPECT_EQ(PrivateClipboard->HoldsOwnData(), Pasted);
        EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(PrivateFormat), Block);
    }
    // The pasted Dmitri is still unsaved, so a No stays ready in case a save question follows.
    Script.Answers.push_back(TPrompts::TAnswer::No);
}

} // namespace
