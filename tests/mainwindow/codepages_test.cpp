// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The code page pair of the open base: guessed when it opens, chosen in Options and in
// Information, remembered for the base.
#include <QComboBox>
#include <QUndoStack>

#include "cli/clifixtures.h"
#include "dialogs/infodialog1.h"
#include "dialogs/optionsdialog1.h"
#include "mainwindow/mainformfixture.h"
#include "userbase/basecodepages.h"

namespace {

constexpr TCodePagePair Us {437, 1252};
constexpr TCodePagePair Cyrillic {866, 1251};
const std::string AnsiIvanPetrov = "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2"; // in 1251

class CodePagesTest : public TMainFormTest
{
protected:
    CodePagesTest()
    {
        OptionsDialog1 = new TOptionsDialog1;
        InfoDialog1 = new TInfoDialog1;
    }
    ~CodePagesTest() override
    {
        Form.reset();
        delete OptionsDialog1;
        OptionsDialog1 = nullptr;
        delete InfoDialog1;
        InfoDialog1 = nullptr;
        SelectCodePages(Us);
    }

    // Иван Петров and Sysop, as a Russian board writes them.
    TMainForm &StartWithCyrillicBase()
    {
        WriteFileBytes(BasePath(), BaseBytes({UserNamed(OemIvanPetrov), UserNamed("Sysop")}));
        TMainForm &Main = StartShown();
        Main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main));
        Main.Grid()->setFocus();
        return Main;
    }

    std::string Remembered() const
    {
        const std::string Section = BaseCodePagesSection(BasePath()).value();
        return IniValue(Section.c_str(), "OemCodePage") + "/"
            + IniValue(Section.c_str(), "AnsiCodePage");
    }

    // A dialog script: the page through its accelerator (none: Qt::Key_unknown), the code page
    // combo through its own, Move pressed on it, then Close pressed on the dialog.
    static TDialogScript ChooseWithKeys(Qt::Key Page, Qt::Key Accelerator, Qt::Key Move,
                                        Qt::Key Close)
    {
        return [=](QDialog &Dialog) {
            auto *Combo = Dialog.findChild<QComboBox *>(QStringLiteral("CodePagesCombo"));
            ASSERT_NE(Combo, nullptr);
            if (Page != Qt::Key_unknown)
                QTest::keyClick(&Dialog, Page, Qt::AltModifier);
            QTest::keyClick(&Dialog, Accelerator, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), Combo);
            QTest::keyClick(Combo, Move);
            QTest::keyClick(QApplication::focusWidget(), Close);
        };
    }
};

TEST_F(CodePagesTest, ABaseOpensUnderTheGuessFromItsBytesAndKeepsIt)
{
    TMainForm &Main = StartWithCyrillicBase();
    EXPECT_EQ(CurrentCodePages(), Cyrillic);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {AnsiIvanPetrov, "Sysop"}));
    EXPECT_EQ(Remembered(), "866/1251");
    EXPECT_FALSE(Main.Modified());
}

TEST_F(CodePagesTest, ChoosingInOptionsAndInformationReconvertsTheUsersAndRemembersThePair)
{
    const std::string Bytes = BaseBytes({UserNamed(OemIvanPetrov), UserNamed("Sysop")});
    TMainForm &Main = StartWithCyrillicBase();
    Main.SelectRow(2);

    // Options, View page (Alt+V): Home picks the first pair, 437/1252; Enter is OK.
    DialogScripts.push_back(ChooseWithKeys(Qt::Key_V, Qt::Key_G, Qt::Key_Home, Qt::Key_Return));
    QTest::keyClick(Main.Grid(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(CurrentCodePages(), Us);
    std::string Western = OemIvanPetrov;
    OemToAnsiBuffer(Western.data(), Western.size());
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {Western, "Sysop"}));
    EXPECT_EQ(SelectedName(Main), "Sysop");
    EXPECT_EQ(Remembered(), "437/1252");
    EXPECT_FALSE(Main.Modified());
    // The base of the next merge reads as the list does: nothing counts as changed here.
    EXPECT_FALSE(Main.UserBase.DiffersFromBase());
    EXPECT_EQ(ReadFileBytes(BasePath()), Bytes);

    // Cancel in Options changes no pair.
    DialogScripts.push_back(ChooseWithKeys(Qt::Key_V, Qt::Key_G, Qt::Key_End, Qt::Key_Escape));
    QTest::keyClick(Main.Grid(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(CurrentCodePages(), Us);

    // Information, with Иван removed: End picks the last pair, 866/1251; Esc closes the
    // dialog. The undo history is converted too: Иван comes back as the new pair reads him.
    Main.SelectRow(1);
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    QTest::keyClick(Main.Grid(), Qt::Key_Delete);
    ASSERT_EQ(RowNames(Main), (std::vector<std::string> {"Sysop"}));
    DialogScripts.push_back(
        ChooseWithKeys(Qt::Key_unknown, Qt::Key_C, Qt::Key_End, Qt::Key_Escape));
    QTest::keyClick(Main.Grid(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(CurrentCodePages(), Cyrillic);
    EXPECT_EQ(Remembered(), "866/1251");
    EXPECT_TRUE(Main.Modified());
    QTest::keyClick(Main.Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {AnsiIvanPetrov, "Sysop"}));
    EXPECT_FALSE(Main.Modified());
    QTest::keyClick(Main.Grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Sysop"}));
    QTest::keyClick(Main.Grid(), Qt::Key_Z, Qt::ControlModifier);

    // A copy saved under another name keeps the pair it was written with.
    const std::string Copy = Dir.File("copy.brv");
    Script.SaveAnswers.push_back(Q(Copy));
    Action("SaveAs1")->trigger();
    EXPECT_EQ(ReadFileBytes(Copy), Bytes);
    EXPECT_EQ(IniValue(BaseCodePagesSection(Copy)->c_str(), "OemCodePage"), "866");

    // The window that opens the base next reads it under the remembered pair.
    Form.reset();
    SelectCodePages(Us);
    WriteFileBytes(BasePath(), Bytes + BaseBytes({UserNamed("Chlo\x82 Hill")}));
    TMainForm &Again = StartShown();
    EXPECT_EQ(CurrentCodePages(), Cyrillic);
    EXPECT_EQ(RowNames(Again)[0], AnsiIvanPetrov);
}

} // namespace
