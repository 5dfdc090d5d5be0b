// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/aboutbox.h"
#include "widgets/secretpanel.h"

namespace {

class AboutBox : public ::testing::Test
{
protected:
    // Box is declared before the pointers because they are looked up in it, by object name; the
    // children are Box's to delete.
    TAboutBox Box;
    QLabel *Icon = Box.findChild<QLabel *>(QStringLiteral("ProgramIcon"));
    TSecretPanel *Panel = Box.findChild<TSecretPanel *>(QStringLiteral("SecretPanel1"));
    QPushButton *Ok = Box.findChild<QPushButton *>(QStringLiteral("Button1"));

    void SetUp() override
    {
        // findChild returns null for a missing name; a failed assertion here keeps the test body
        // from running and using it.
        ASSERT_NE(Icon, nullptr);
        ASSERT_NE(Panel, nullptr);
        ASSERT_NE(Ok, nullptr);
    }
    void DoubleClickIcon() { QTest::mouseDClick(Icon, Qt::LeftButton); }
    void RunToTheEnd()
    {
        // Stepping by hand spares the wait for the scroll. Guard ends the loop if the panel never
        // finishes, and the caller's check of IsPlaying then fails instead of the test hanging.
        for (int Guard = 0; Panel->IsPlaying() && Guard < 100000; ++Guard)
            Panel->Step();
    }
};

TEST_F(AboutBox, FormAsDesigned)
{
    EXPECT_EQ(Box.windowTitle(), QStringLiteral("About Nurvel"));
    const std::pair<const char *, const char *> Labels[] = {
        {"ProductName", "Nurvel"},
        {"Version", "Version 1.1.1"},
        {"Copyright", "Copyright © 2026 Nurvel developers"},
    };
    for (const auto &[Name, Text] : Labels) {
        const auto *Label = Box.findChild<QLabel *>(QString::fromUtf8(Name));
        ASSERT_NE(Label, nullptr) << Name;
        EXPECT_EQ(Label->text(), QString::fromUtf8(Text)) << Name;
        EXPECT_TRUE(Label->font().bold()) << Name;
    }
    const QFont NameFont = Box.findChild<QLabel *>(QStringLiteral("ProductName"))->font();
    EXPECT_EQ(NameFont.family(), QStringLiteral("Arial"));
    EXPECT_EQ(NameFont.pixelSize(), 21);

    // The size without the device pixel ratio, so the check also holds on a scaled screen.
    EXPECT_EQ(Icon->size(), Icon->pixmap().deviceIndependentSize().toSize());
    EXPECT_EQ(Panel->size(), QSize(241, 97));
    EXPECT_EQ(Panel->Lines(), CreditLines());
    EXPECT_EQ(Ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(Ok->isDefault());
    // Fixed border: the box cannot be resized, and holds at least the designed client area.
    EXPECT_EQ(Box.minimumSize(), Box.maximumSize());
    EXPECT_GE(Box.width(), 255);
    EXPECT_GE(Box.height(), 223);
}

TEST(CreditLines, SeventeenInTheirOrder)
{
    const QStringList Lines = CreditLines();
    // Asserted, as the lines are indexed up to 16 below. The 8 empty lines, the 3 with fixed text
    // and the 6 that need only hold something make up the 17.
    ASSERT_EQ(Lines.size(), 17);
    for (int Empty : {0, 1, 2, 3, 4, 7, 10, 12})
        EXPECT_TRUE(Lines[Empty].isEmpty()) << Empty;
    EXPECT_EQ(Lines[5], QStringLiteral("Nurvel"));
    EXPECT_EQ(Lines[6], QStringLiteral("Version 1.1.1"));
    EXPECT_EQ(Lines[11], QStringLiteral("Thanks to:"));
    for (int Named : {8, 9, 13, 14, 15, 16})
        EXPECT_FALSE(Lines[Named].isEmpty()) << Named;
}

TEST_F(AboutBox, TheCreditsAreHiddenUntilTheIconIsDoubleClicked)
{
    // A child of a hidden window is never visible, so the box must be shown for these checks to
    // mean anything.
    Box.show();
    EXPECT_FALSE(Panel->isVisible());
    QTest::mouseClick(Icon, Qt::LeftButton);
    EXPECT_FALSE(Panel->isVisible());
    DoubleClickIcon();
    EXPECT_TRUE(Panel->isVisible());
    EXPECT_TRUE(Panel->IsPlaying());
    EXPECT_EQ(Panel->Offset(), 0);
}

TEST_F(AboutBox, ClosingWhileTheCreditsScrollHidesThemForTheNextShowing)
{
    using TClose = std::function<void(TAboutBox &, QPushButton &)>;
    const std::pair<const char *, TClose> Closes[] = {
        {"OK",
         [](TAboutBox &, QPushButton &Button) { QTest::mouseClick(&Button, Qt::LeftButton); }},
        {"Esc", [](TAboutBox &B, QPushButton &) { QTest::keyClick(&B, Qt::Key_Escape); }},
        {"close box", [](TAboutBox &B, QPushButton &) { B.close(); }},
    };
    for (const auto &[Name, Close] : Closes) {
        // The same box goes through all three rounds, so what one way of closing leaves behind
        // would show in the next.
        Box.show();
        DoubleClickIcon();
        for (int I = 0; I < 10; ++I)
            Panel->Step();
        ASSERT_TRUE(Panel->IsPlaying()) << Name;
        Close(Box, *Ok);
        EXPECT_FALSE(Box.isVisible()) << Name;
        EXPECT_FALSE(Panel->IsPlaying()) << Name;
        // While the box is closed the panel is invisible anyway; showing it again tells whether
        // the panel itself was hidden.
        Box.show();
        EXPECT_FALSE(Panel->isVisible()) << Name;
        Box.hide();
    }
}

TEST_F(AboutBox, OkAndEscCloseWithTheOkResult)
{
    for (bool Esc : {false, true}) {
        // The result outlasts a showing, so it is reset; otherwise the Accepted of the first round
        // could hide a failure in the second. QDialog by itself answers Esc with Rejected.
        Box.setResult(QDialog::Rejected);
        Box.show();
        if (Esc)
            QTest::keyClick(&Box, Qt::Key_Escape);
        else
            QTest::mouseClick(Ok, Qt::LeftButton);
        EXPECT_FALSE(Box.isVisible()) << Esc;
        EXPECT_EQ(Box.result(), QDialog::Accepted) << Esc;
    }
}

TEST_F(AboutBox, FinishedCreditsHideAndADoubleClickReplaysThemFromTheTop)
{
    Box.show();
    DoubleClickIcon();
    RunToTheEnd();
    EXPECT_FALSE(Panel->IsPlaying());
    EXPECT_FALSE(Panel->isVisible());
    EXPECT_TRUE(Box.isVisible());

    DoubleClickIcon();
    EXPECT_TRUE(Panel->isVisible());
    EXPECT_TRUE(Panel->IsPlaying());
    EXPECT_EQ(Panel->Offset(), 0);
}

TEST_F(AboutBox, ADoubleClickWhileTheCreditsRunChangesNothing)
{
    Box.show();
    DoubleClickIcon();
    for (int I = 0; I < 5; ++I)
        Panel->Step();
    DoubleClickIcon();
    EXPECT_TRUE(Panel->isVisible());
    EXPECT_TRUE(Panel->IsPlaying());
    // Each Step moves the offset by 1; a restart would have put it back to 0.
    EXPECT_EQ(Panel->Offset(), 5);
}

} // namespace
