// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

// What every main window test starts from: the program's directory in a fresh temporary
// directory, the options and the catalogue as new, the US code pages and date format, the
// core's notices and every dialog answered by script, and the program's clipboard object.

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/editbinding.h"
#include "dialogs/forms.h"
#include "dialogs/largeeditbox.h"
#include "dialogs/smalleditbox.h"
#include "fields/catalogue.h"
#include "fields/options.h"
#include "mainwindow/finddialog1.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/nurvelclipboard.h"
#include "mainwindow/usergrid.h"
#include "mainwindow/usergridmodel.h"
#include "platform/codepages.h"
#include "platform/dateformat.h"
#include "platform/inifile.h"
#include "platform/messages.h"
#include "platform/programdir.h"
#include "support/editdialogs.h"
#include "support/scriptedprompts.h"
#include "support/tempdir.h"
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

// A user whose bytes outside the edited fields are set too, so that a restore that rebuilt the
// record instead of putting its bytes back shows.
inline TUserRecord Marked(std::string_view Name, unsigned char Mark)
{
    TUserRecord User = MakeUser(Name, "Kyiv", Mark);
    std::memset(User.Reserved2, Mark, sizeof User.Reserved2);
    std::memset(User.Reserved1, Mark ^ 0x5A, sizeof User.Reserved1);
    return User;
}

inline QByteArray BytesOf(const TUserRecord &User)
{
    return {reinterpret_cast<const char *>(&User), sizeof User};
}

// Every record of the list, in list order.
inline std::vector<QByteArray> Records(const TUsers &Users)
{
    std::vector<QByteArray> Result;
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        Result.push_back(BytesOf(*Users.Get(I)));
    return Result;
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

// The sysop's change of the user at Index, made through the window as the edit dialog makes
// it: one undo step, the base modified.
inline void ChangeUser(TMainForm &Main, std::int16_t Index,
                       const std::function<void(TUserRecord &)> &Change)
{
    TUserRecord After = *Main.Users.Get(Index);
    Change(After);
    ASSERT_TRUE(Main.ChangeUser(Index, After));
}

// The change most tests make: the user's number of calls.
inline void SetCalls(TMainForm &Main, std::int16_t Index, std::int32_t Calls)
{
    ChangeUser(Main, Index, [Calls](TUserRecord &User) { User.NoCalls = Calls; });
}

// The names of the users the grid shows, top to bottom; "-" for a row without a user.
inline std::vector<std::string> RowNames(const TMainForm &Main)
{
    std::vector<std::string> Names;
    for (int Row = 1; Row <= Main.RowCount(); ++Row)
        Names.emplace_back(Main.UserOfRow(Row) ? Main.UserOfRow(Row)->Name.View() : "-");
    return Names;
}

// The selected user's name, or "<none>".
inline std::string SelectedName(const TMainForm &Main)
{
    return Main.SelectedUser() ? std::string(Main.SelectedUser()->Name.View()) : "<none>";
}

inline QString Q(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// A script for one showing of a modal dialog: drives the real dialog and closes it.
using TDialogScript = std::function<void(QDialog &)>;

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
        if (!SmallEditBox)
            SmallEditBox = new TSmallEditBox;
        if (!LargeEditBox)
            LargeEditBox = new TLargeEditBox;
        SetEditBoxRunner([this](QDialog &Shown) { return RunScripted(Shown, EditScripts); });
        SetDialogRunner([this](QDialog &Shown) { return RunScripted(Shown, DialogScripts); });
        QGuiApplication::clipboard()->clear();
        PrivateClipboard = new TNurvelClipboard;
    }

    ~TMainFormTest() override
    {
        Form.reset();
        delete PrivateClipboard;
        PrivateClipboard = nullptr;
        SetDialogRunner(nullptr);
        SetEditBoxRunner(nullptr);
        SetMessageHook({});
        EXPECT_TRUE(EditScripts.empty()) << "edit dialog scripts left unused";
        EXPECT_TRUE(DialogScripts.empty()) << "dialog scripts left unused";
    }

public:
    static void ClickButton(QDialog &Dialog, const char *Name)
    {
        QWidget *Button = Dialog.findChild<QWidget *>(QString::fromUtf8(Name));
        ASSERT_NE(Button, nullptr) << Name;
        QTest::mouseClick(Button, Qt::LeftButton);
    }
    // The edit dialogs' Cancel.
    static void Cancel(QDialog &Dialog) { ClickButton(Dialog, "Button2"); }

protected:
    // Shows the dialog, lets the next script drive it and returns how it was closed. An
    // unscripted showing fails the test and is cancelled.
    int RunScripted(QDialog &Shown, std::deque<TDialogScript> &Scripts)
    {
        // As the window system does, the window that opened the dialog is active again after it.
        QWidget *Opener = QApplication::activeWindow();
        Shown.setResult(QDialog::Rejected);
        Shown.show();
        Shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Shown));
        Captions.append(Shown.windowTitle());
        if (Scripts.empty()) {
            ADD_FAILURE() << "unscripted dialog: " << Shown.windowTitle().toStdString();
        } else {
            const TDialogScript Next = std::move(Scripts.front());
            Scripts.pop_front();
            Next(Shown);
        }
        if (Shown.isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            Shown.reject();
        }
        if (Opener) {
            Opener->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(Opener));
        }
        return Shown.result();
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

    // The window active and the grid holding the keyboard focus, as for keys typed there.
    void Activate()
    {
        Form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Form->Grid()->setFocus();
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
    std::deque<TDialogScript> EditScripts; // the edit dialogs, one script a showing
    std::deque<TDialogScript> DialogScripts; // the options, information and about dialogs
    QStringList Captions; // of every scripted dialog, in order
    std::unique_ptr<TMainForm> Form;
};

// Types Name over the name of the shown edit dialog and presses OK.
inline TDialogScript TypeNameAndOk(QString Name)
{
    return [Name](QDialog &Box) {
        if (auto *Tabs = Box.findChild<QTabWidget *>(QStringLiteral("Notebook")))
            Tabs->setCurrentIndex(0);
        auto *Edit = Box.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        ASSERT_NE(Edit, nullptr);
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Name);
        TMainFormTest::ClickButton(Box, "Button1");
    };
}
