// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/dateformat.h"
#include "userbase/dates.h"
#include "widgets/dateedit.h"

namespace {

// Checks the date field against the short date format, a global setting that governs the shown
// text and the reading of typed text. The fixture sets it to m/d/yy before and after each test, so
// a test may select another format without disturbing its neighbours. The tests go both ways, from
// SetDate to the text and from the text back to Date, where 0 stands for no date, and then cover
// the changed signal, the calendar and the width.
class DateEdit : public ::testing::Test
{
protected:
    void SetUp() override { SetShortDateFormat("m/d/yy"); }
    void TearDown() override { SetShortDateFormat("m/d/yy"); }
};

TEST_F(DateEdit, MaskFollowsTheFormat)
{
    // A single d, m or y still gets two places, and only yyyy gets four. In a Qt mask 9 is a digit
    // that may stay blank, which lets the field be empty.
    const std::pair<const char *, const char *> Cases[] = {
        {"m/d/yy", "99/99/99"},       {"dd.mm.yy", "99.99.99"},
        {"dd#mm#yy", "99\\#99\\#99"}, // a mask character as separator is escaped
        {"yyyy-mm-dd", "9999-99-99"}, {"d/m/y", "99/99/99"},
    };
    for (const auto &[Format, Mask] : Cases)
        EXPECT_EQ(DateInputMask(Format), QString::fromLatin1(Mask)) << Format;
}

TEST_F(DateEdit, EmptyAndNullDatesShowTheBlankMask)
{
    SetShortDateFormat("dd.mm.yy");
    TDateEdit Edit;
    EXPECT_EQ(Edit.displayText(), QStringLiteral("  .  .  "));
    EXPECT_EQ(Edit.Date(), 0);
    Edit.SetDate(EncodeDate(1997, 5, 9));
    EXPECT_EQ(Edit.displayText(), QStringLiteral("09.05.97"));
    // Zero and a negative number both mean no date. A real date is set before each, so that the
    // blank text is seen to replace it.
    for (TDateTime Null : {0.0, -1.0}) {
        Edit.SetDate(EncodeDate(1997, 5, 9));
        Edit.SetDate(Null);
        EXPECT_EQ(Edit.displayText(), QStringLiteral("  .  .  ")) << Null;
        EXPECT_EQ(Edit.Date(), 0);
    }
}

// Typed text reads in the format; partial or impossible dates read as 0.
TEST_F(DateEdit, TypedTextReadsAsADate)
{
    // The keys are digits alone, as the separators belong to the mask: 050977 becomes 05/09/77.
    // The last row is accepted because 1996 is a leap year.
    const std::pair<const char *, TDateTime> Cases[] = {
        {"050977", EncodeDate(1977, 5, 9)},
        {"1231", 0}, // no year
        {"0", 0}, // a digit of the month
        {"023197", 0}, // 31 February
        {"022996", EncodeDate(1996, 2, 29)},
    };
    TDateEdit Edit;
    for (const auto &[Keys, Expected] : Cases) {
        Edit.SetDate(0);
        Edit.setFocus();
        // Typing starts at the cursor, so it has to stand at the first place for the digits to
        // fill the mask from the left.
        QTest::keyClick(&Edit, Qt::Key_Home);
        QTest::keyClicks(&Edit, QString::fromLatin1(Keys));
        EXPECT_EQ(Edit.Date(), Expected) << Keys << " " << Edit.displayText().toStdString();
    }
}

TEST_F(DateEdit, FourDigitYearsAndOneDigitDays)
{
    SetShortDateFormat("d.m.yyyy");
    TDateEdit Edit;
    Edit.SetDate(EncodeDate(1850, 6, 1));
    EXPECT_EQ(Edit.displayText(), QStringLiteral("01.06.1850"));
    EXPECT_EQ(Edit.Date(), EncodeDate(1850, 6, 1));
    // A blank in the tens place counts as a missing zero: " 3" reads as 3 and " 4" as 4.
    Edit.setText(QStringLiteral(" 3. 4.2001"));
    EXPECT_EQ(Edit.Date(), EncodeDate(2001, 4, 3));
}

// A date shown with a two-digit year reads back whole while its text is untouched; a retyped
// two-digit year reads as the latest such year that is not in the future.
TEST_F(DateEdit, UntouchedTextKeepsItsCentury)
{
    TDateEdit Edit;
    // The added 0.75 is a time of day, 18:00; Date gives back the whole day without it.
    Edit.SetDate(EncodeDate(1920, 3, 4) + 0.75);
    EXPECT_EQ(Edit.displayText(), QStringLiteral("03/04/20"));
    EXPECT_EQ(Edit.Date(), EncodeDate(1920, 3, 4));
    const QString Text = Edit.displayText();
    // Clearing and setting the same characters counts as a new entry: 1920 no longer stands behind
    // the text, and 20 reads as 2020.
    Edit.clear();
    Edit.setText(Text);
    EXPECT_EQ(YearOfDate(Edit.Date()), 2020);
}

TEST_F(DateEdit, EveryTextChangeSignals)
{
    TDateEdit Edit;
    QSignalSpy Changed(&Edit, &TDateEdit::changed);
    Edit.SetDate(EncodeDate(1977, 5, 9));
    EXPECT_EQ(Changed.count(), 1);
    Edit.setFocus();
    QTest::keyClick(&Edit, Qt::Key_Home);
    // Home moved the cursor without altering the text, so the digit alone accounts for the second
    // signal.
    QTest::keyClick(&Edit, Qt::Key_1);
    EXPECT_EQ(Changed.count(), 2);
    Edit.SetDate(0);
    EXPECT_EQ(Changed.count(), 3);
}

// The button drops the calendar down on the edit's date; picking a day closes it and puts the
// day into the text.
TEST_F(DateEdit, CalendarPick)
{
    QWidget Window;
    // Window owns the field as its parent and deletes it at the end of the test, hence no delete
    // here.
    auto *Edit = new TDateEdit(&Window);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Edit->SetDate(EncodeDate(1977, 5, 9));
    // Attached after SetDate, so that the date set above is not counted.
    QSignalSpy Changed(Edit, &TDateEdit::changed);

    auto *Button = Edit->findChild<QToolButton *>(QStringLiteral("DropDownButton"));
    ASSERT_NE(Button, nullptr);
    EXPECT_GE(Button->geometry().left(), Edit->width() / 2) << "the button sits at the right end";
    QTest::mouseClick(Button, Qt::LeftButton);
    QCalendarWidget *Calendar = Edit->Calendar();
    ASSERT_NE(Calendar, nullptr);
    EXPECT_TRUE(Calendar->isVisible());
    EXPECT_EQ(Calendar->selectedDate(), QDate(1977, 5, 9));

    Calendar->setSelectedDate(QDate(1980, 2, 29));
    // Selecting a date by code does not pick it; Return in the calendar's inner view does. Qt
    // gives that view this object name.
    auto *View = Calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(View, nullptr);
    QTest::keyClick(View, Qt::Key_Return);
    EXPECT_FALSE(Calendar->isVisible());
    EXPECT_EQ(Edit->displayText(), QStringLiteral("02/29/80"));
    EXPECT_EQ(Edit->Date(), EncodeDate(1980, 2, 29));
    EXPECT_GE(Changed.count(), 1);
}

TEST_F(DateEdit, WideEnoughForItsDate)
{
    SetShortDateFormat("dd.mm.yyyy");
    TDateEdit Edit;
    Edit.SetDate(EncodeDate(2000, 12, 28));
    const int Text = Edit.fontMetrics().horizontalAdvance(Edit.displayText());
    // The hint must exceed the text by more than its own height less 4 pixels, so a width reckoned
    // for the digits alone fails.
    EXPECT_GT(Edit.minimumSizeHint().width(), Text + Edit.minimumSizeHint().height() - 4);
}

} // namespace
