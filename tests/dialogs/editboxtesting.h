// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

// The fixture of the edit dialog tests: both dialogs live as the program's globals for the
// whole run (reused, as in the program), and the modal run is replaced by a script that drives
// the real dialog and then must have closed it.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "dialogs/editbinding.h"
#include "dialogs/forms.h"
#include "dialogs/largeeditbox.h"
#include "dialogs/smalleditbox.h"
#include "platform/codepages.h"
#include "platform/dateformat.h"
#include "support/editdialogs.h"
#include "support/scriptedprompts.h"
#include "userbase/dates.h"

inline void PrintTo(const QString &Text, std::ostream *Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

// Types Text into W; characters beyond ASCII, which QTest cannot type, arrive as key events
// carrying their text, as an input method delivers them.
inline void TypeText(QWidget *W, const QString &Text)
{
    for (QChar C : Text) {
        if (C.unicode() < 0x80) {
            QTest::keyClicks(W, QString(C));
            continue;
        }
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(C));
        QKeyEvent Release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(C));
        QApplication::sendEvent(W, &Press);
        QApplication::sendEvent(W, &Release);
    }
}

class TEditBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SelectCodePages({437, 1252});
        SetShortDateFormat("m/d/yy");
        if (!SmallEditBox)
            SmallEditBox = new TSmallEditBox;
        if (!LargeEditBox)
            LargeEditBox = new TLargeEditBox;
        Notebook()->setCurrentIndex(0);
        SetEditBoxRunner([this](QDialog &Shown) {
            ++Runs;
            Caption = Shown.windowTitle();
            Shown.setResult(QDialog::Rejected);
            Shown.show();
            Shown.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Shown));
            if (Script)
                Script(Shown);
            if (Shown.isVisible()) {
                ADD_FAILURE() << "the script left the dialog open";
                Shown.reject();
            }
            return Shown.result();
        });
    }

    void TearDown() override { SetEditBoxRunner(nullptr); }

public:
    static QDialog &Box(bool Tall)
    {
        return Tall ? static_cast<QDialog &>(*LargeEditBox) : *SmallEditBox;
    }
    static bool Edited(bool Tall) { return Tall ? LargeEditBox->Edited : SmallEditBox->Edited; }
    static QTabWidget *Notebook()
    {
        return SmallEditBox->findChild<QTabWidget *>(QStringLiteral("Notebook"));
    }

    template<class T = QWidget> static T *Find(const QDialog &Dialog, const char *Name)
    {
        T *Found = Dialog.findChild<T *>(QString::fromLatin1(Name));
        EXPECT_NE(Found, nullptr) << Name;
        return Found;
    }

    // The control, on the open page of the tabbed dialog.
    template<class T = QWidget> static T *Shown(const QDialog &Dialog, const char *Name)
    {
        T *Found = Find<T>(Dialog, Name);
        for (QWidget *Page = Found; Page; Page = Page->parentWidget()) {
            auto *Tabs = Page->parentWidget()
                ? qobject_cast<QTabWidget *>(Page->parentWidget()->parentWidget())
                : nullptr;
            if (Tabs && Tabs->indexOf(Page) >= 0 && Tabs->currentWidget() != Page) {
                Tabs->setCurrentWidget(Page);
                QApplication::processEvents(); // lays the page out before it is clicked
            }
        }
        return Found;
    }

    static void ClickOk(QDialog &Dialog)
    {
        QTest::mouseClick(Find(Dialog, "Button1"), Qt::LeftButton);
    }
    static void ClickCancel(QDialog &Dialog)
    {
        QTest::mouseClick(Find(Dialog, "Button2"), Qt::LeftButton);
    }
    // Replaces the whole text of a line edit by typing.
    static void Type(QDialog &Dialog, const char *Name, const QString &Text)
    {
        auto *Edit = Shown<QLineEdit>(Dialog, Name);
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        TypeText(Edit, Text);
    }

protected:
    std::function<void(QDialog &)> Script;
    QString Caption;
    int Runs = 0;
    TScriptedPrompts Prompts;
};

// A user with every field set and the slack of the texts filled, whose values survive a load
// and a store unchanged.
inline TUserRecord SampleUser()
{
    TUserRecord U;
    std::memset(&U, 0xA5, sizeof U);
    U.Name.Assign("John Smith");
    U.Location.Assign("Springfield");
    U.Organization.Assign("Power Plant");
    U.Address1.Assign("742 Evergreen Terrace");
    U.Address2.Assign("Apt. 3");
    U.Address3.Assign("");
    U.Comment.Assign("First line\r\nSecond line");
    U.Password.Assign("secret");
    U.HPhone.Assign("555-1234");
    U.BPhone.Assign("555-9876");
    U.Lang.Assign("English");
    U.LastRead = 0x11223344;
    U.NoCalls = 77;
    U.Uploads = 5;
    U.Downloads = 100000;
    U.UploadsK = -5;
    U.DownloadsK = 123456;
    U.TodayK = 12;
    U.MsgsPosted = 999;
    U.LastDate = DateToStored(EncodeDate(2024, 3, 1));
    U.FirstDate = DateToStored(EncodeDate(1995, 7, 14));
    U.BirthDate = DateToStored(EncodeDate(1977, 5, 9));
    U.TimeUsedToday = 600;
    U.TotalTime = 36000;
    U.MsgArea = 0xBEEF;
    U.FileArea = 0xCAFE;
    U.TimeCount = 3;
    U.More = 1;
    U.HotKeys = 0;
    U.Protocol = 3;
    U.Lines = 24;
    U.Reserved1[0] = 0x12;
    U.Reserved1[1] = 0x34;
    U.Security = 0xFF9C; // -100
    U.Emulation = 1;
    U.ReReadLimit = 9;
    U.Frames = 1;
    U.Flags.Assign("ABCD");
    U.Alias.Assign("Jo");
    U.Guest = 0;
    for (std::size_t I = 0; I < sizeof U.Reserved2; ++I)
        U.Reserved2[I] = static_cast<std::uint8_t>(I * 7);
    return U;
}

// The offsets at which two records differ: empty when they are byte for byte the same.
inline std::vector<std::size_t> Differences(const TUserRecord &A, const TUserRecord &B)
{
    std::vector<std::size_t> Offsets;
    const auto *PA = reinterpret_cast<const unsigned char *>(&A);
    const auto *PB = reinterpret_cast<const unsigned char *>(&B);
    for (std::size_t I = 0; I < sizeof(TUserRecord); ++I) {
        if (PA[I] != PB[I])
            Offsets.push_back(I);
    }
    return Offsets;
}
