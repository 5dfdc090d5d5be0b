// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// File > Export Shown Users: the rows the grid shows, in its order and with its columns.
#include "mainformfixture.h"

#include "platform/safefile.h"
#include "userbase/textusers.h"

namespace {

class ExportShownTest : public TMainFormTest
{
protected:
    // Columns Location, Name, Calls; sorted by Calls descending; the filter "a" hides Boris.
    TMainForm &StartFiltered()
    {
        WriteIni("[Sorting]\nSorting By=12\nSort Direction=-1\nCount=3\n"
                 "Field1=Location\nField2=Name\nField3=Calls\n");
        TUserRecord Quoted = MakeUser("Clara \"Cat\"", "Rome, Italy", 7);
        WriteUsers({MakeUser("Anna", "", 3), MakeUser("Boris", "Oslo", 9), Quoted,
                    MakeUser("Dana", "Kyiv", 5)});
        TMainForm &Main = StartShown();
        Activate();
        auto *Filter = Child<QLineEdit>("FilterEdit");
        Filter->setFocus();
        QTest::keyClicks(Filter, QStringLiteral("a"));
        EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Clara \"Cat\"", "Dana", "Anna"}));
        return Main;
    }
};

TEST_F(ExportShownTest, CsvHoldsTheShownRowsInTheGridsOrderAndColumns)
{
    TMainForm &Main = StartFiltered();
    const std::string Path = Dir.File("shown.csv");
    Script.SaveAnswers.push_back(Q(Path));
    Action("ExportShown1")->trigger();
    ASSERT_EQ(Script.SaveRequests.size(), 1);
    EXPECT_EQ(Script.SaveRequests[0].DefaultSuffix, QStringLiteral("csv"));
    // The command line's quoting: only where a field needs it; an empty text stays empty.
    EXPECT_EQ(ReadWholeFile(Path),
              "Location,Name,Calls\r\n"
              "\"Rome, Italy\",\"Clara \"\"Cat\"\"\",7\r\n"
              "Kyiv,Dana,5\r\n"
              ",Anna,3\r\n");
    EXPECT_FALSE(Main.Modified());

    // Cancelled: nothing is written.
    Script.SaveAnswers.push_back(std::nullopt);
    std::filesystem::remove(Path);
    Action("ExportShown1")->trigger();
    EXPECT_FALSE(std::filesystem::exists(Path));
}

// A text user file of the shown users alone, replacing whatever the file held.
TEST_F(ExportShownTest, TextUserFileHoldsTheShownUsersWhole)
{
    StartFiltered();
    const std::string Path = Dir.File("shown.bbs");
    WriteFileBytes(Path, "[Boris]\nName=Boris\n[Info]\nUsers=1\n[Other]\nKey=1\n");
    Script.SaveAnswers.push_back(Q(Path));
    Action("ExportShown1")->trigger();

    TTextUsers Read;
    TDocumentState State;
    State.HasFileName = true;
    Read.LoadFromFile(Path, State);
    ASSERT_EQ(Read.Count(), 3);
    EXPECT_EQ(Read.Get(0)->Name.View(), "Clara \"Cat\"");
    EXPECT_EQ(Read.Get(0)->Location.View(), "Rome, Italy");
    EXPECT_EQ(std::int32_t {Read.Get(0)->NoCalls}, 7);
    EXPECT_EQ(Read.Get(1)->Name.View(), "Dana");
    EXPECT_EQ(Read.Get(2)->Name.View(), "Anna");
    EXPECT_EQ(ReadWholeFile(Path).find("Other"), std::string::npos);
}

} // namespace
