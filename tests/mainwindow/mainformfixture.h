#pragma once

// What every main window test starts from: the program's directory in a fresh temporary
// directory, the options and the catalogue as new, the US code pages and date format, the
// core's notices and every dialog answered by script.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../support/scriptedprompts.h"
#include "../support/tempdir.h"
#include "fields/catalogue.h"
#include "fields/options.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/usergrid.h"
#include "mainwindow/usergridmodel.h"
#include "platform/codepages.h"
#include "platform/dateformat.h"
#include "platform/inifile.h"
#include "platform/messages.h"
#include "platform/programdir.h"
#include "userbase/brevandusers.h"
#include "userbase/dates.h"

// A user as the grid tests need one: every other field as a new user has it.
inline TUserRecord MakeUser(std::string_view Name, std::string_view Location = "",
                            std::int32_t Calls = 0)
{
    TUserRecord User;
    InitNewUser(User);
    User.Name.Assign(Name);
    User.Location.Assign(Location);
    User.NoCalls = Calls;
    return User;
}

// Writes a user base file with the core's own writer.
inline void WriteBase(const std::string &Path, const std::vector<TUserRecord> &Records)
{
    TBrevandUsers List;
    for (const TUserRecord &Record : Records) {
        auto Copy = std::make_unique<TUserRecord>(Record);
        EXPECT_TRUE(List.Add(Copy));
    }
    List.SaveToFile(Path);
}

inline QString Q(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

class TMainFormTest : public ::testing::Test
{
protected:
    TMainFormTest()
    {
        SetProgramDirForTesting(Dir.Path(), "nurvel");
        FieldCatalogue.Reset();
        Options.Reset();
        SelectCodePages({437, 1252});
        SetShortDateFormat("m/d/yy");
        RouteCoreMessagesToPrompts();
    }

    ~TMainFormTest() override
    {
        Form.reset();
        SetMessageHook({});
    }

    std::string BasePath() const { return Dir.File("users.brv"); }
    std::string IniPath() const { return Dir.File("nurvel.ini"); }
    void WriteIni(std::string_view Text) const { WriteFileBytes(IniPath(), Text); }
    void WriteUsers(const std::vector<TUserRecord> &Records) const
    {
        WriteBase(BasePath(), Records);
    }

    TMainForm &Start()
    {
        Form = std::make_unique<TMainForm>();
        return *Form;
    }

    TMainForm &StartShown()
    {
        Start();
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        return *Form;
    }

    template<class T> T *Child(const char *Name) const
    {
        T *Found = Form->findChild<T *>(QString::fromUtf8(Name));
        EXPECT_NE(Found, nullptr) << Name;
        return Found;
    }
    QAction *Action(const char *Name) const { return Child<QAction>(Name); }
    QToolButton *Button(const char *Name) const { return Child<QToolButton>(Name); }

    // The options file as the last destroyed main window left it.
    std::string IniValue(const char *Section, const char *Key) const
    {
        TIniFile Ini(IniPath());
        return Ini.ReadString(Section, Key, "<missing>");
    }

    TTempDir Dir;
    TScriptedPrompts Script;
    std::unique_ptr<TMainForm> Form;
};
