// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/infodialog1.h"
#include "userbase/brevandusers.h"

namespace {

// Checks a dialog that sums up a user base in five labels and puts the file name in its title. The
// fixture owns the user list, the document state and the dialog, and hands the dialog the
// addresses of the other two once, before each test body. From then on a test only changes that
// data in memory and shows the dialog again, because the totals and the title are taken at each
// showing. Widgets are reached by object name, so renaming one in the form breaks these tests.
struct TCounters
{
    // Initialised by position in the tables below, so the order here must stay.
    std::int32_t Calls, Messages, Downloads, Uploads;
};

// In the order calls, users, messages, downloads, uploads; Shown() returns its texts in this order
// and the expected lists rely on it.
const char *const ValueNames[] = {"Label6", "Label7", "Label8", "Label9", "Label10"};

class InfoDialog : public ::testing::Test
{
protected:
    // Users and Document stand before Dialog so that they are destroyed after it, as it has been
    // given pointers to them.
    TBrevandUsers Users;
    TDocumentState Document;
    TInfoDialog1 Dialog;

    void SetUp() override { Dialog.SetSource(&Users, &Document); }

    void AddUser(const std::string &Name, const TCounters &Counters)
    {
        auto User = std::make_unique<TUserRecord>();
        User->Name.Assign(Name);
        User->NoCalls = Counters.Calls;
        User->MsgsPosted = Counters.Messages;
        User->Downloads = Counters.Downloads;
        User->Uploads = Counters.Uploads;
        // Kilobytes sit beside the file counts and must not be added in.
        User->DownloadsK = 1000000;
        User->UploadsK = 1000000;
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Users.Add(User)) << Name;
    }

    QLabel *Label(const char *Name) const
    {
        return Dialog.findChild<QLabel *>(QString::fromUtf8(Name));
    }

    // The five values as shown, after a fresh showing.
    std::vector<std::string> Shown()
    {
        // Showing a visible dialog again would do nothing, so it is hidden first to make every
        // call a real showing.
        Dialog.hide();
        Dialog.show();
        std::vector<std::string> Texts;
        for (const char *Name : ValueNames)
            Texts.push_back(Label(Name)->text().toStdString());
        return Texts;
    }
};

TEST_F(InfoDialog, FormAsDesigned)
{
    // No showing has happened yet, so the title still lacks the " for ..." part.
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Information"));
    const std::pair<const char *, const char *> Captions[] = {
        {"Label1", "Total Calls"},     {"Label2", "Total Users"},   {"Label3", "Mesages Posted"},
        {"Label4", "Total Downloads"}, {"Label5", "Total Uploads"},
    };
    for (const auto &[Name, Text] : Captions) {
        ASSERT_NE(Label(Name), nullptr) << Name;
        EXPECT_EQ(Label(Name)->text(), QString::fromUtf8(Text)) << Name;
        EXPECT_TRUE(Label(Name)->font().bold()) << Name;
    }
    for (const char *Name : ValueNames) {
        ASSERT_NE(Label(Name), nullptr) << Name;
        EXPECT_TRUE(Label(Name)->font().bold()) << Name;
        EXPECT_TRUE(Label(Name)->alignment() & Qt::AlignRight) << Name;
        // The std::string makes this compare text, not pointers.
        EXPECT_GE(Label(Name)->width(), Name == std::string("Label10") ? 52 : 44) << Name;
    }
    const auto *Ok = Dialog.findChild<QPushButton *>(QStringLiteral("Button1"));
    ASSERT_NE(Ok, nullptr);
    EXPECT_EQ(Ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(Ok->isDefault());
    EXPECT_EQ(Dialog.minimumSize(), Dialog.maximumSize());
    EXPECT_GE(Dialog.width(), 351);
    EXPECT_GE(Dialog.height(), 197);
}

TEST_F(InfoDialog, TotalsOverTheWholeBase)
{
    struct TCase
    {
        const char *Name;
        std::vector<TCounters> Users;
        std::vector<std::string> Expected; // calls, users, messages, downloads, uploads
    };
    const std::int32_t Max = 2147483647;
    // 2147483648 does not fit in 32 bits, so the minimum is reached in two steps.
    const std::int32_t Min = -Max - 1;
    // Totals wrap at 32 bits: Max + 1 gives -2147483648, Min - 1 gives 2147483647, and Min + Min
    // gives 0. The differing magnitudes in the second case expose a column that reads the wrong
    // field.
    const TCase Cases[] = {
        {"empty base", {}, {"0", "0", "0", "0", "0"}},
        {"each column its own field",
         {{1, 20, 300, 4000}, {2, 30, 400, 5000}},
         {"3", "2", "50", "700", "9000"}},
        {"wraps upwards",
         {{Max, Max, Max, Max}, {1, 2, 3, 4}},
         {"-2147483648", "2", "-2147483647", "-2147483646", "-2147483645"}},
        {"wraps downwards",
         {{Min, Min, -5, 0}, {-1, Min, 0, -7}},
         {"2147483647", "2", "0", "-5", "-7"}},
    };
    for (const TCase &Case : Cases) {
        // All cases share one fixture, so users of the previous case must go first.
        Users.Clear();
        int Serial = 0;
        for (const TCounters &Counters : Case.Users)
            AddUser("User " + std::to_string(++Serial), Counters);
        EXPECT_EQ(Shown(), Case.Expected) << Case.Name;
    }
}

TEST_F(InfoDialog, EveryShowingReflectsTheListAndFileNameInMemory)
{
    Document.CurrentFileName = "<No Name>";
    Shown();
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Information for <No Name>"));
    EXPECT_EQ(Label("Label7")->text(), QStringLiteral("0"));

    AddUser("Anna", {5, 0, 0, 0});
    Document.CurrentFileName = "/home/sysop/bäse.brv";
    // Called for the fresh showing alone; the source is not set again.
    Shown();
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Information for /home/sysop/bäse.brv"));
    EXPECT_EQ(Label("Label6")->text(), QStringLiteral("5"));
    EXPECT_EQ(Label("Label7")->text(), QStringLiteral("1"));
}

// A plain TEST, since the fixture would set a source; the suite name differs because TEST and
// TEST_F may not share one.
TEST(InfoDialogWithoutSource, ShowsAnEmptyUntitledBase)
{
    TInfoDialog1 Dialog;
    Dialog.show();
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Information for <No Name>"));
    EXPECT_EQ(Dialog.findChild<QLabel *>(QStringLiteral("Label7"))->text(), QStringLiteral("0"));
}

// The widest total must not be clipped in the bold font.
TEST_F(InfoDialog, TheWidestTotalFits)
{
    const std::int32_t Min = -2147483647 - 1;
    AddUser("Anna", {Min, Min, Min, Min});
    Shown();
    for (const char *Name : ValueNames) {
        // Label7 counts users and reads 1 here, not the minimum.
        if (Name == std::string("Label7"))
            continue;
        const QLabel *Value = Label(Name);
        ASSERT_EQ(Value->text(), QStringLiteral("-2147483648")) << Name;
        EXPECT_GE(Value->contentsRect().width(),
                  Value->fontMetrics().horizontalAdvance(Value->text()))
            << Name;
        EXPECT_TRUE(Dialog.rect().contains(Value->geometry())) << Name;
    }
}

TEST_F(InfoDialog, OkHasTheFocusAndOkOrEscCloseWithTheOkResult)
{
    auto *Ok = Dialog.findChild<QPushButton *>(QStringLiteral("Button1"));
    for (bool Esc : {false, true}) {
        // Without this reset the Esc pass could succeed on the Accepted left by the mouse pass.
        Dialog.setResult(QDialog::Rejected);
        Dialog.show();
        EXPECT_EQ(Dialog.focusWidget(), Ok) << Esc;
        if (Esc)
            QTest::keyClick(&Dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(Ok, Qt::LeftButton);
        EXPECT_FALSE(Dialog.isVisible()) << Esc;
        // Esc rejects a QDialog by default, but here it must give the same result as OK.
        EXPECT_EQ(Dialog.result(), QDialog::Accepted) << Esc;
    }
}

} // namespace
