// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// New, Open, Save and Save As, and the document state they leave.
#include "mainformfixture.h"

#include <filesystem>

namespace {

// Triggers the file commands on a window over a temporary directory, with the answers of questions
// and file dialogs queued beforehand, and checks the requests made, the bytes on disk and the
// state of the base. ExpectState is the common check after a command. A base's name and its having
// a file are separate facts here: an untitled base still carries a name, either the placeholder or
// one left by a failed save. Tests that loop over cases share one script, so they clear what they
// count or look at the last request.
class FileCommandsTest : public TMainFormTest
{
protected:
    // Save's menu action and its toolbar button must both follow the changed flag, so a command
    // that updates the base but not the controls fails here too.
    void ExpectState(bool HasFileName, const std::string &FileName, bool Modified)
    {
        EXPECT_EQ(Form->UserBase.HasFileName(), HasFileName);
        EXPECT_EQ(Form->UserBase.FileName(), FileName);
        EXPECT_EQ(Form->Modified(), Modified);
        EXPECT_EQ(Action("Save1")->isEnabled(), Modified);
        EXPECT_EQ(Button("SpeedButton2")->isEnabled(), Modified);
    }

    // The exact list Save As passes, in order; Open puts one more entry between these two.
    const QStringList Filters {QStringLiteral("Brevand file (users.brv)"),
                               QStringLiteral("Any file (*)")};
};

TEST_F(FileCommandsTest, NewGivesAnUntitledChangedBaseAfterTheQuestion)
{
    const struct
    {
        const char *Name;
        bool Modified;
        // Empty means that no question may appear; otherwise it is the answer queued for the
        // single one expected.
        std::optional<TPrompts::TAnswer> Answer;
        bool Replaced;
        bool Saved;
    } Cases[] = {{"unchanged: no question", false, {}, true, false},
                 {"cancel keeps the base", true, TPrompts::TAnswer::Cancel, false, false},
                 {"no drops the changes", true, TPrompts::TAnswer::No, true, false},
                 {"yes saves first", true, TPrompts::TAnswer::Yes, true, true}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FieldCatalogue.Reset();
        Options.Reset();
        WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
        // Kept to tell at the end whether the file was written.
        const std::string Original = ReadFileBytes(BasePath());
        TMainForm &Main = Start();
        if (Case.Modified) {
            SetCalls(Main, 0, 5);
        }
        if (Case.Answer)
            Script.Answers.push_back(*Case.Answer);
        Action("New1")->trigger();
        EXPECT_EQ(Script.Questions.size(), Case.Answer ? 1 : 0);
        Script.Questions.clear();
        if (Case.Replaced) {
            // A new base counts as changed although it is empty, so Save is enabled at once.
            ExpectState(false, "<No Name>", true);
            EXPECT_EQ(Main.Users.Count(), 0);
            EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [0/0]"));
            // An empty base still shows one grid row with no user behind it, which is why the
            // title says 0/0 while the row count is 1.
            EXPECT_EQ(Main.RowCount(), 1);
            EXPECT_EQ(Main.UserOfRow(1), nullptr);
        } else {
            ExpectState(true, BasePath(), true);
            EXPECT_EQ(Main.Users.Count(), 2);
            // Reached by the Cancel case alone: the unsaved 5 calls must still be in memory.
            EXPECT_EQ(std::int32_t {Main.Users.Get(0)->NoCalls}, 5);
        }
        // The bytes differ just where Yes wrote the 5 calls; Cancel and No leave the file as it
        // was.
        EXPECT_EQ(ReadFileBytes(BasePath()) != Original, Case.Saved);
        Form.reset();
    }
}

TEST_F(FileCommandsTest, OpenReadsTheChosenFile)
{
    WriteUsers({MakeUser("Anna")});
    // Placed in a subdirectory so that the directory the next dialog starts in can be told from
    // the program's own.
    const std::string Other = Dir.File("sub/other.brv");
    std::filesystem::create_directory(Dir.File("sub"));
    WriteBase(Other, {MakeUser("Clara"), MakeUser("Dmitri"), MakeUser("Emma")});
    TMainForm &Main = Start();
    Main.SelectRow(1);

    Script.OpenAnswers.push_back(Q(Other));
    Action("Open1")->trigger();
    ExpectState(true, Other, false);
    EXPECT_TRUE(Script.Questions.isEmpty());
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/3]"));
    EXPECT_EQ(Main.UserOfRow(3)->Name.View(), "Emma");
    ASSERT_EQ(Script.OpenRequests.size(), 1);
    const TPrompts::TFileRequest &Request = Script.OpenRequests[0];
    EXPECT_EQ(Request.Title, QString());
    // The dialog starts beside the base that was open before the choice, here users.brv.
    EXPECT_EQ(Request.Directory, Q(Dir.Path()));
    // Open lists every *.brv too; users.brv stays the first choice, as in Save As.
    EXPECT_EQ(Request.Filters,
              (QStringList {Filters[0], QStringLiteral("User bases (*.brv)"), Filters[1]}));
    EXPECT_EQ(Request.DefaultSuffix, QStringLiteral("brv"));

    // The row number stays, limited to the rows of the next base.
    Main.SelectRow(3);
    Script.OpenAnswers.push_back(Q(BasePath()));
    Action("Open1")->trigger();
    // other.brv is now the current file, so the second dialog starts in its directory.
    EXPECT_EQ(Script.OpenRequests[1].Directory, Q(Dir.File("sub")));
    // Row 3 was selected, but the next base has one user, so the selection falls back to row 1.
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/1]"));
    EXPECT_EQ(Main.SelectedUser()->Name.View(), "Anna");
}

TEST_F(FileCommandsTest, OpenOfAnUnreadableFileGivesAnEmptyUntitledBase)
{
    WriteUsers({MakeUser("Anna")});
    // The file exists but its content is no valid base, so the failure comes from reading it and
    // not from a missing file.
    WriteFileBytes(Dir.File("broken.brv"), std::string(625, 'x'));
    TMainForm &Main = Start();
    Script.OpenAnswers.push_back(Q(Dir.File("broken.brv")));
    Action("Open1")->trigger();
    EXPECT_EQ(Script.Messages,
              QStringList {Q("Error while opening the file " + Dir.File("broken.brv"))});
    // Anna's base is gone as well, and unlike after New the empty base counts as unchanged, so
    // Save stays disabled.
    ExpectState(false, "<No Name>", false);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [0/0]"));
    EXPECT_EQ(Main.UserOfRow(1), nullptr);
    // The one grid row left has no user to remove.
    EXPECT_FALSE(Action("Removeuser1")->isEnabled());
}

TEST_F(FileCommandsTest, OpenCancelledChangesNothing)
{
    WriteUsers({MakeUser("Anna")});
    WriteBase(Dir.File("other.brv"), {MakeUser("Clara")});
    TMainForm &Main = Start();
    SetCalls(Main, 0, 5);

    // Cancelling the dialog asks no question.
    Script.OpenAnswers.push_back(std::nullopt);
    Action("Open1")->trigger();
    EXPECT_TRUE(Script.Questions.isEmpty());
    ExpectState(true, BasePath(), true);

    // Cancelling the question keeps the old base, still changed.
    Script.OpenAnswers.push_back(Q(Dir.File("other.brv")));
    // The file is chosen first and the question comes after it, so both answers are needed for
    // this one command.
    Script.Answers.push_back(TPrompts::TAnswer::Cancel);
    Action("Open1")->trigger();
    EXPECT_EQ(Script.Questions.size(), 1);
    ExpectState(true, BasePath(), true);
    EXPECT_EQ(Main.UserOfRow(1)->Name.View(), "Anna");
}

TEST_F(FileCommandsTest, SaveRightAfterNewAsksForANameInTheProgramDirectory)
{
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = Start();
    // The base is unchanged, so New asks nothing and needs no answer.
    Action("New1")->trigger();
    Script.SaveAnswers.push_back(std::nullopt);
    QTest::keyClick(&Main, Qt::Key_F2);
    Action("Save1")->trigger();
    ASSERT_EQ(Script.SaveRequests.size(), 1);
    const TPrompts::TFileRequest &Request = Script.SaveRequests[0];
    EXPECT_EQ(Request.Title, QStringLiteral("Save <No Name> As"));
    // An untitled base has no directory of its own, so the dialog falls back to the program's.
    EXPECT_EQ(Request.Directory, Q(Dir.Path()));
    EXPECT_EQ(Request.Filters, Filters);
    EXPECT_EQ(Request.DefaultSuffix, QStringLiteral("brv"));
    // Cancelling the dialog leaves the base without a file and still changed.
    ExpectState(false, "<No Name>", true);
}

TEST_F(FileCommandsTest, SaveAsWritesTheBaseAndLaterSavesGoThereWithoutADialog)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    const std::string Original = ReadFileBytes(BasePath());
    TMainForm &Main = Start();
    const std::string Copy = Dir.File("copy.brv");
    Script.SaveAnswers.push_back(Q(Copy));
    Action("SaveAs1")->trigger();
    EXPECT_EQ(Script.SaveRequests[0].Title, Q("Save " + BasePath() + " As"));
    EXPECT_EQ(Script.SaveRequests[0].Directory, Q(Dir.Path()));
    ExpectState(true, Copy, false);
    // Nothing was edited, so the copy must match the source byte for byte.
    EXPECT_EQ(ReadFileBytes(Copy), Original);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/2]"));

    // Save is disabled while nothing changed; after a change it writes the new name.
    Action("Save1")->trigger();
    SetCalls(Main, 1, 31);
    Action("Save1")->trigger();
    // Still the one request of Save As: the later save went to the copy without asking.
    EXPECT_EQ(Script.SaveRequests.size(), 1);
    ExpectState(true, Copy, false);
    EXPECT_NE(ReadFileBytes(Copy), Original);
    // Once the base has moved to the copy, a save must not touch the file it was loaded from.
    EXPECT_EQ(ReadFileBytes(BasePath()), Original);

    // Destroying the window comes before the options file is read, since the remembered name is
    // checked as it stands after the program ends.
    Form.reset();
    EXPECT_EQ(IniValue("startup", "UsersFileName"), Copy);
}

TEST_F(FileCommandsTest, DialogsStartInTheDirectoryOfTheCurrentFile)
{
    WriteUsers({});
    TMainForm &Main = Start();
    // The directory is cut from the name as text; sub is never created here. A file in the root
    // keeps the slash, a bare name gives an empty directory, and an untitled base ignores the path
    // in its name. That case comes last because nothing in the loop gives the base a file again.
    const struct
    {
        bool HasFileName;
        std::string FileName;
        std::string Directory;
    } Cases[] = {{true, Dir.File("sub/a.brv"), Dir.File("sub")},
                 {true, "/users.brv", "/"},
                 {true, "users.brv", ""},
                 {false, "/somewhere/else.brv", Dir.Path()}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.FileName);
        // The name a failed Save As leaves, which an untitled base only proposes.
        if (!Case.HasFileName)
            Main.UserBase.Untitle();
        // Changes the name alone; the assertion below confirms that having a file is unaffected.
        Main.UserBase.Rename(Case.FileName);
        ASSERT_EQ(Main.UserBase.HasFileName(), Case.HasFileName);
        Script.OpenAnswers.push_back(std::nullopt);
        Action("Open1")->trigger();
        Script.SaveAnswers.push_back(std::nullopt);
        Action("SaveAs1")->trigger();
        // Requests pile up over the cases, so the last one belongs to this round.
        EXPECT_EQ(Script.OpenRequests.last().Directory, Q(Case.Directory));
        EXPECT_EQ(Script.SaveRequests.last().Directory, Q(Case.Directory));
        EXPECT_EQ(Script.SaveRequests.last().Title, Q("Save " + Case.FileName + " As"));
    }
}

// A failed write leaves HasFileName as it was, also for a base that has no name yet; the chosen
// name is taken before the write fails.
TEST_F(FileCommandsTest, AFailedSaveKeepsTheBaseChanged)
{
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = Start();
    // The directory missing does not exist, so the write cannot succeed.
    const std::string Nowhere = Dir.File("missing/copy.brv");
    SetCalls(Main, 0, 5);
    for (const bool Untitled : {false, true}) {
        SCOPED_TRACE(Untitled ? "untitled" : "titled");
        // New leaves a changed base of its own.
        if (Untitled) {
            Script.Answers.push_back(TPrompts::TAnswer::No); // the changes of the first round
            Action("New1")->trigger();
        }
        // Each round expects exactly one message, so the first round's must go.
        Script.Messages.clear();
        Script.SaveAnswers.push_back(Q(Nowhere));
        Action("SaveAs1")->trigger();
        ASSERT_EQ(Script.Messages.size(), 1);
        // Round one expects a base with a file and round two one without, both named after the
        // path that failed and both still changed.
        ExpectState(!Untitled, Nowhere, true);
        EXPECT_FALSE(std::filesystem::exists(Nowhere));
    }
}

} // namespace
