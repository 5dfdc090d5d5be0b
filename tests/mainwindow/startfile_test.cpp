// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// A user base named on the command line: opened at start instead of the remembered one, which
// the options file keeps until a file command replaces the document.
#include "mainformfixture.h"

#include <functional>

namespace {

// Starts the main window with a user base named by the caller and checks which base is opened and
// which one the options file names afterwards. Each test writes its bases and options first, then
// calls StartWith, runs a file command if it has one, and closes the window. The options file is
// read back only after the close and the end of the form. Form, Script and the temporary files
// come from the fixture, so the test that runs several cases has to clear them between rounds.
class StartFileTest : public TMainFormTest
{
protected:
    TMainForm &StartWith(const std::string &FileName)
    {
        Form = std::make_unique<TMainForm>(nullptr, FileName);
        return *Form;
    }
    std::string Remembered() const { return Dir.File("remembered.brv"); }
    std::string Given() const { return Dir.File("given.brv"); }
};

TEST_F(StartFileTest, OpensTheGivenBaseInsteadOfTheRemembered)
{
    WriteBase(Remembered(), {MakeUser("Anna")});
    WriteBase(Given(), {MakeUser("Boris"), MakeUser("Clara")});
    WriteIni("[startup]\nUsersFileName=" + Remembered() + "\n");
    TMainForm &Main = StartWith(Given());
    EXPECT_TRUE(Script.Messages.isEmpty());
    // The remembered base has one user and the given one two, so the total of 2 already tells
    // which was opened.
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/2]"));
    EXPECT_EQ(Main.UserBase.FileName(), Given());
    EXPECT_TRUE(Main.UserBase.HasFileName());
    EXPECT_FALSE(Main.Modified());
    ASSERT_NE(Main.SelectedUser(), nullptr);
    EXPECT_EQ(Main.SelectedUser()->Name.View(), "Boris");
}

TEST_F(StartFileTest, TheOptionsRememberItOnlyAfterAFileCommand)
{
    const std::string Opened = Dir.File("opened.brv");
    const std::string SavedAs = Dir.File("saved.brv");
    struct TCase
    {
        const char *Name;
        // Empty means that no options file exists at the start, not that an empty one is written.
        std::string Ini; // the options file before the start
        bool GivenExists;
        // Null for the cases in which the window is closed straight after opening.
        std::function<void()> Command;
        std::string Expected; // UsersFileName after the close
    };
    const std::string Before = "[startup]\nUsersFileName=" + Remembered() + "\n";
    const TCase Cases[] = {
        {"only looked at", Before, true, nullptr, Remembered()},
        {"default base stays unnamed", "", true, nullptr, ""},
        {"given base unreadable", Before, false, nullptr, Remembered()},
        {"saved under a new name", Before, true,
         [&] {
             Script.SaveAnswers.push_back(Q(SavedAs));
             Action("SaveAs1")->trigger();
         },
         SavedAs},
        {"another base opened", Before, true,
         [&] {
             Script.OpenAnswers.push_back(Q(Opened));
             Action("Open1")->trigger();
         },
         Opened},
        {"saved after a change", Before, true,
         [&] {
             // Saving the given base under its own name is enough to have it remembered.
             SetCalls(*Form, 0, 5);
             Action("Save1")->trigger();
         },
         Given()},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The catalogue and the options outlive the form, so what the last case loaded would
        // otherwise carry over into this one.
        FieldCatalogue.Reset();
        Options.Reset();
        // Removing a file that is not there is no error, so the first round passes too. The given
        // base must go because an earlier case may have written it, and one case needs it absent.
        std::filesystem::remove(IniPath());
        std::filesystem::remove(Given());
        if (!Case.Ini.empty())
            WriteIni(Case.Ini);
        WriteBase(Remembered(), {MakeUser("Anna")});
        WriteBase(Opened, {MakeUser("Dora")});
        if (Case.GivenExists)
            WriteBase(Given(), {MakeUser("Boris")});
        StartWith(Given());
        if (!Case.GivenExists) {
            // value(0) gives an empty string when there was no message, so that case fails the
            // check instead of reading past the end.
            EXPECT_EQ(Script.Messages.value(0), Q("Error while opening the file " + Given()));
        }
        if (Case.Command)
            Case.Command();
        // The close must go through without being refused: by now each case has either changed
        // nothing or saved its change.
        EXPECT_TRUE(Form->close());
        Form.reset();
        EXPECT_EQ(IniValue("startup", "UsersFileName"), Case.Expected);
        Script.Messages.clear();
    }
}

TEST_F(StartFileTest, NewForgetsTheRememberedBaseAsWithoutAGivenOne)
{
    WriteBase(Given(), {MakeUser("Boris")});
    WriteIni("[startup]\nUsersFileName=" + Remembered() + "\n");
    StartWith(Given());
    Action("New1")->trigger();
    // Queued after New, so it is there for a question asked by the close, and nothing is saved.
    Script.Answers.push_back(TPrompts::TAnswer::No);
    EXPECT_TRUE(Form->close());
    Form.reset();
    EXPECT_EQ(IniValue("startup", "UsersFileName"), "");
}

} // namespace
