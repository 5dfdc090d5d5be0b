// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The names the file commands offer: File > Recent Files, and the current name in Save As.
#include "mainformfixture.h"

#include <QMenu>
#include <QUndoStack>
#include <filesystem>

#include "fields/recentfiles.h"

namespace {

class FileHistoryTest : public TMainFormTest
{
protected:
    // A base of one user named after the file, beside the program.
    std::string MakeBase(const std::string &Name)
    {
        const std::string Path = Dir.File(Name);
        WriteBase(Path, {MakeUser(Name)});
        return Path;
    }

    void Open(const std::string &Path)
    {
        Script.OpenAnswers.push_back(Q(Path));
        Action("Open1")->trigger();
    }

    // The menu's items as shown: the text, and whether they can be chosen.
    std::vector<std::pair<QString, bool>> RecentItems() const
    {
        std::vector<std::pair<QString, bool>> Items;
        for (QAction *Item : Child<QMenu>("RecentFiles1")->actions())
            Items.emplace_back(Item->text(), Item->isEnabled());
        return Items;
    }
};

TEST_F(FileHistoryTest, TheLastEightBasesOpenedOrSavedLatestFirst)
{
    WriteUsers({MakeUser("Start")});
    TMainForm &Main = Start();
    EXPECT_EQ(Main.RecentFiles().Files(), std::vector<std::string> {BasePath()})
        << "the base opened at start";
    std::vector<std::string> Bases;
    for (int I = 1; I <= 9; ++I)
        Bases.push_back(MakeBase("base" + std::to_string(I) + ".brv"));
    for (const std::string &Base : Bases)
        Open(Base);
    // Opened again, base4 moves to the front; saved under a new name, that name leads.
    Open(Bases[3]);
    const std::string Copy = Dir.File("copy & more.brv");
    Script.SaveAnswers.push_back(Q(Copy));
    Action("SaveAs1")->trigger();
    const std::vector<std::string> Expected {Copy,     Bases[3], Bases[8], Bases[7],
                                             Bases[6], Bases[5], Bases[4], Bases[2]};
    EXPECT_EQ(Main.RecentFiles().Files(), Expected);
    const auto Items = RecentItems();
    ASSERT_EQ(Items.size(), 8u);
    EXPECT_EQ(Items[0].first, QStringLiteral("&1 ") + Q(Dir.File("copy && more.brv")));
    EXPECT_EQ(Items[7].first, QStringLiteral("&8 ") + Q(Bases[2]));

    // The list lives in a section of its own; UsersFileName keeps naming the last base.
    Form.reset();
    for (std::size_t I = 0; I < Expected.size(); ++I)
        EXPECT_EQ(IniValue("recent", ("File" + std::to_string(I + 1)).c_str()), Expected[I]);
    EXPECT_EQ(IniValue("recent", "File9"), "<missing>");
    EXPECT_EQ(IniValue("startup", "UsersFileName"), Copy);

    // The next start reads it back, and puts the base it opens first.
    TMainForm &Again = Start();
    EXPECT_EQ(Again.RecentFiles().Files(), Expected);
}

TEST_F(FileHistoryTest, AMissingFileIsShownDisabled)
{
    const std::string Kept = MakeBase("kept.brv");
    const std::string Gone = MakeBase("gone.brv");
    WriteIni("[recent]\nFile1=" + Gone + "\nFile2=" + Kept + "\nFile3=\nFile4=" + Gone + "\n");
    Start();
    EXPECT_EQ(RecentItems(),
              (std::vector<std::pair<QString, bool>> {{QStringLiteral("&1 ") + Q(Gone), true},
                                                      {QStringLiteral("&2 ") + Q(Kept), true}}))
        << "empty and repeated names are skipped";
    std::filesystem::remove(Gone);
    Open(Kept); // the start found no users.brv
    EXPECT_EQ(RecentItems(),
              (std::vector<std::pair<QString, bool>> {{QStringLiteral("&1 ") + Q(Kept), true},
                                                      {QStringLiteral("&2 ") + Q(Gone), false}}));
    // Opening the menu looks again.
    WriteBase(Gone, {MakeUser("Back")});
    emit Child<QMenu>("RecentFiles1")->aboutToShow();
    EXPECT_TRUE(RecentItems()[1].second);
}

// A recent base is opened as Open opens the chosen file, after the same question.
TEST_F(FileHistoryTest, OpeningOneAsksAboutChangesFirst)
{
    const std::string Other = MakeBase("other.brv");
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    WriteIni("[recent]\nFile1=" + Other + "\n");
    TMainForm &Main = Start();
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Action("Removeuser1")->trigger();
    ASSERT_TRUE(Main.Modified());
    QAction *OtherItem = Action("RecentFile2");
    ASSERT_EQ(OtherItem->text(), QStringLiteral("&2 ") + Q(Other));

    Script.Answers.push_back(TPrompts::TAnswer::Cancel);
    OtherItem->trigger();
    EXPECT_EQ(Script.Questions.last(), Q("Save changes to file " + BasePath() + "?"));
    EXPECT_EQ(Main.UserBase.FileName(), BasePath());
    EXPECT_EQ(Main.Users.Count(), 1);
    EXPECT_TRUE(Main.Modified());

    Script.Answers.push_back(TPrompts::TAnswer::No);
    Action("RecentFile2")->trigger();
    EXPECT_EQ(Main.UserBase.FileName(), Other);
    EXPECT_TRUE(Main.UserBase.HasFileName());
    EXPECT_FALSE(Main.Modified());
    ASSERT_EQ(Main.Users.Count(), 1);
    EXPECT_EQ(Main.Users.Get(0)->Name.View(), "other.brv");
    EXPECT_EQ(Main.UndoStack()->count(), 0);
    EXPECT_EQ(Main.RecentFiles().Files(), (std::vector<std::string> {Other, BasePath()}));
    EXPECT_TRUE(Script.OpenRequests.isEmpty()) << "no file dialog";
}

// Save As offers the base's own name, selected, in its directory; an untitled base none.
TEST_F(FileHistoryTest, SaveAsOffersTheCurrentName)
{
    const std::string Sub = Dir.File("sub");
    std::filesystem::create_directory(Sub);
    const std::string Base = Sub + "/club.brv";
    WriteBase(Base, {MakeUser("Anna")});
    Start();
    Open(Base);
    Script.SaveAnswers = {std::nullopt, std::nullopt};
    Action("SaveAs1")->trigger();
    ASSERT_EQ(Script.SaveRequests.size(), 1);
    EXPECT_EQ(Script.SaveRequests[0].FileName, QStringLiteral("club.brv"));
    EXPECT_EQ(Script.SaveRequests[0].Directory, Q(Sub));
    EXPECT_EQ(Script.SaveRequests[0].DefaultSuffix, QStringLiteral("brv"));

    Action("New1")->trigger();
    Action("SaveAs1")->trigger();
    EXPECT_EQ(Script.SaveRequests[1].FileName, QString());
}

} // namespace
