// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The backup "users.brv.bak" written before the first save of each opening.
#include "mainformfixture.h"

#include <filesystem>

#include <sys/stat.h>

#include "platform/backupfile.h"

namespace {

class BackupTest : public TMainFormTest
{
protected:
    std::string Backup() const { return BackupFileName(BasePath()); }

    void EditAndSave(TMainForm &Main, std::int32_t Calls)
    {
        SetCalls(Main, 0, Calls);
        Action("Save1")->trigger();
        EXPECT_FALSE(Main.Modified());
    }

    static mode_t ModeOf(const std::string &Path)
    {
        struct stat Info;
        EXPECT_EQ(stat(Path.c_str(), &Info), 0);
        return Info.st_mode & 07777;
    }
};

TEST_F(BackupTest, TheFirstSaveOfEachOpeningKeepsTheBaseAsItWas)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    ASSERT_EQ(chmod(BasePath().c_str(), 0640), 0);
    const std::string Opened = ReadFileBytes(BasePath());
    WriteFileBytes(Backup(), "an older backup, longer than nothing");
    TMainForm &Main = Start();

    EditAndSave(Main, 1);
    EXPECT_EQ(ReadFileBytes(Backup()), Opened);
    EXPECT_EQ(ModeOf(Backup()), 0640u);
    const std::string FirstSave = ReadFileBytes(BasePath());
    EXPECT_NE(FirstSave, Opened);

    // Later saves of the same opening leave it.
    EditAndSave(Main, 2);
    EXPECT_EQ(ReadFileBytes(Backup()), Opened);

    // Opened again: its first save keeps the base as this opening read it.
    const std::string SecondSave = ReadFileBytes(BasePath());
    Script.OpenAnswers.push_back(Q(BasePath()));
    Action("Open1")->trigger();
    EditAndSave(Main, 3);
    EXPECT_EQ(ReadFileBytes(Backup()), SecondSave);
    EXPECT_TRUE(Script.Questions.isEmpty());
    EXPECT_TRUE(Script.Messages.isEmpty());
}

TEST_F(BackupTest, NoneWhenTurnedOffOrForAnotherFile)
{
    const struct
    {
        const char *Ini;
        bool Backup;
        const char *Kept; // the key in the INI file once the window is gone
    } Cases[] = {{"", true, "<missing>"},
                 {"[startup]\nBackup=1\n", true, "1"},
                 {"[startup]\nBackup=0\n", false, "0"}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Ini);
        FieldCatalogue.Reset();
        Options.Reset();
        std::filesystem::remove(Backup());
        WriteIni(Case.Ini);
        WriteUsers({MakeUser("Anna")});
        const std::string Opened = ReadFileBytes(BasePath());
        TMainForm &Main = Start();
        EditAndSave(Main, 4);
        EXPECT_EQ(std::filesystem::exists(Backup()), Case.Backup);
        if (Case.Backup) {
            EXPECT_EQ(ReadFileBytes(Backup()), Opened);
        }
        Form.reset();
        // The key is read, never written.
        EXPECT_EQ(IniValue("startup", "Backup"), Case.Kept);
    }

    // Save As to another file, and the saves of an untitled base: nothing to keep.
    FieldCatalogue.Reset();
    Options.Reset();
    WriteIni("");
    TMainForm &Main = Start();
    WriteBase(Dir.File("other.brv"), {MakeUser("Zoe")});
    SetCalls(Main, 0, 5);
    Script.SaveAnswers.push_back(Q(Dir.File("other.brv")));
    Action("SaveAs1")->trigger();
    Action("New1")->trigger();
    Script.SaveAnswers.push_back(Q(Dir.File("new.brv")));
    Action("Save1")->trigger();
    EXPECT_FALSE(std::filesystem::exists(Dir.File("other.brv.bak")));
    EXPECT_FALSE(std::filesystem::exists(Dir.File("new.brv.bak")));
}

TEST_F(BackupTest, ABackupThatCannotBeWrittenIsAskedAbout)
{
    WriteUsers({MakeUser("Anna")});
    const std::string Opened = ReadFileBytes(BasePath());
    std::filesystem::create_directory(Backup());
    TMainForm &Main = Start();
    const QString Question = Q("The backup " + Backup()
                               + " could not be written: Is a directory.\n\nSave without a "
                                 "backup?");

    Script.Answers.push_back(TPrompts::TAnswer::No);
    SetCalls(Main, 0, 5);
    Action("Save1")->trigger();
    EXPECT_EQ(Script.Questions, QStringList {Question});
    EXPECT_EQ(ReadFileBytes(BasePath()), Opened);
    EXPECT_TRUE(Main.Modified());

    // The same on closing: No there keeps the window open, as a cancelled save does.
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Script.Answers.push_back(TPrompts::TAnswer::No);
    EXPECT_FALSE(Main.close());
    EXPECT_EQ(ReadFileBytes(BasePath()), Opened);

    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Action("Save1")->trigger();
    EXPECT_EQ(Script.Questions.size(), 4);
    EXPECT_EQ(Script.Questions.back(), Question);
    EXPECT_NE(ReadFileBytes(BasePath()), Opened);
    EXPECT_FALSE(Main.Modified());
    EXPECT_TRUE(std::filesystem::is_empty(Backup()));
}

} // namespace
