// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "editboxtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "widgets/dateedit.h"

namespace {

// Drives the two user edit dialogs, the tabbed one and the single-page one, with real key presses
// and clicks, then checks focus, prompts, results and the stored record. A fixture test puts a
// lambda into Script and calls EditUser; the runner installed by the fixture shows the dialog,
// hands it to the lambda and returns its result. The lambda has to close the dialog itself, or the
// runner reports a failure. Both dialogs outlive a single test, so a later run can see what an
// earlier one left behind, and some tests depend on that. The EditBoxLabels tests instead build
// their own dialogs and inspect them without loading a user.
bool HasFocusIn(const QDialog &D, const QWidget *W)
{
    const QWidget *Focus = D.focusWidget();
    return Focus && (Focus == W || W->isAncestorOf(Focus));
}

// Gives the exact name of the focused widget, for comparisons and failure messages. Unlike
// HasFocusIn it does not look at parents, so it suits controls that take the focus themselves.
QString FocusName(const QDialog &D)
{
    return D.focusWidget() ? D.focusWidget()->objectName() : QStringLiteral("(none)");
}

// The parameter is the Tall flag handed to EditUser: false runs the tabbed dialog, true the large
// one.
class EditBoxes : public TEditBoxTest, public ::testing::WithParamInterface<bool>
{
};

// OK without an edit closes like Cancel; one edit anywhere makes it OK.
TEST_P(EditBoxes, OkNeedsAnEdit)
{
    TUserRecord User = SampleUser();
    Script = [](QDialog &D) {
        ClickOk(D);
        // The runner presets the result to Rejected, so this line alone would also hold if OK did
        // nothing. The runner's check that the dialog is closed covers that case.
        EXPECT_EQ(D.result(), QDialog::Rejected);
    };
    EXPECT_FALSE(EditUser(&User, GetParam()));
    // The second run loads the same record, so it also relies on the first having left DownloadsK
    // at 123456.
    Script = [](QDialog &D) {
        auto *Spin = Shown<QSpinBox>(D, "DownKbSpin");
        Spin->setFocus();
        // One step up turns 123456 into 123457, the value expected in the record after OK.
        QTest::keyClick(Spin, Qt::Key_Up);
        ClickOk(D);
        EXPECT_EQ(D.result(), QDialog::Accepted);
    };
    EXPECT_TRUE(EditUser(&User, GetParam()));
    // EXPECT_EQ takes its arguments by reference; the braces give it a copy instead of the
    // record's own field.
    EXPECT_EQ(std::int32_t {User.DownloadsK}, 123457);
}

// An empty name keeps the dialog open, on the first page, with the focus on the name.
TEST_P(EditBoxes, EmptyNameIsRefused)
{
    const bool Tall = GetParam();
    TUserRecord User = SampleUser();
    Script = [Tall, this](QDialog &D) {
        Type(D, "Edit1", QString());
        // Leaving the first page makes the later check for index 0 prove that the refusal brought
        // the page back.
        if (!Tall)
            Notebook()->setCurrentIndex(2);
        // Typing left the focus on the name. Moving it away first means the refusal has to return
        // it.
        Find(D, "Button1")->setFocus();
        ClickOk(D);
        EXPECT_TRUE(D.isVisible());
        EXPECT_EQ(Prompts.Messages, QStringList {QStringLiteral("User name should be filled")});
        if (!Tall) {
            EXPECT_EQ(Notebook()->currentIndex(), 0);
        }
        EXPECT_EQ(FocusName(D), QStringLiteral("Edit1"));
        // Spaces alone are a name: they collapse to one.
        Type(D, "Edit1", QStringLiteral("   "));
        // The dialog is still open from the refusal, so this click continues the same run and ends
        // it with Accepted.
        ClickOk(D);
        EXPECT_FALSE(D.isVisible());
    };
    EXPECT_TRUE(EditUser(&User, Tall));
    EXPECT_EQ(User.Name.View(), " ");
}

// Enter in the memo starts a new line; the memo holds 80 characters, a line break as two.
TEST_P(EditBoxes, CommentMemo)
{
    TUserRecord User = SampleUser();
    Script = [](QDialog &D) {
        auto *Memo = Shown<QPlainTextEdit>(D, "CommentEdit");
        Memo->setFocus();
        // The sample comment already holds two lines; without clearing, it would use up part of
        // the limit.
        Memo->clear();
        QTest::keyClicks(Memo, QString(79, QLatin1Char('a')));
        QTest::keyClick(Memo, Qt::Key_Return); // would make 81
        // A Return that the memo passed on would reach the dialog, where it could press the
        // default button.
        EXPECT_TRUE(D.isVisible());
        EXPECT_EQ(Memo->toPlainText(), QString(79, QLatin1Char('a')));
        Memo->clear();
        QTest::keyClicks(Memo, QString(40, QLatin1Char('a')));
        QTest::keyClick(Memo, Qt::Key_Return);
        // The 40 letters and the break count as 42, so only 38 of these 50 fit.
        QTest::keyClicks(Memo, QString(50, QLatin1Char('b')));
        EXPECT_EQ(Memo->toPlainText(),
                  QString(40, QLatin1Char('a')) + u'\n' + QString(38, QLatin1Char('b')));
        // A paste beyond the limit keeps what fits, at the cursor.
        Memo->clear();
        QTest::keyClicks(Memo, QString(70, QLatin1Char('c')));
        // Puts the cursor before the text, so the check can tell an insertion at the cursor from
        // one at the end.
        QTest::keyClick(Memo, Qt::Key_Home, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral("0123456789ABCDEFGHIJ"));
        Memo->paste();
        // The 70 letters leave room for 10, so the paste is cut after "9" and none of the old text
        // is pushed out.
        EXPECT_EQ(Memo->toPlainText(),
                  QStringLiteral("0123456789") + QString(70, QLatin1Char('c')));
        ClickOk(D);
    };
    EXPECT_TRUE(EditUser(&User, GetParam()));
    EXPECT_EQ(User.Comment.View(), "0123456789" + std::string(70, 'c'));
}

// The age follows the birth date, counting the birthday itself as reached.
TEST_P(EditBoxes, AgeAroundABirthday)
{
    const TDateParts Today = DecodeDate(Now());
    const TDateTime TwentyYearsAgo = EncodeDate(
        Today.Year - 20, Today.Month, Today.Month == 2 && Today.Day == 29 ? 28 : Today.Day);
    // If today is 10 June 2024, births on 9 and 10 June 2004 give 20, while 11 June 2004 gives 19
    // because that birthday is still to come. The last case shows that the age stops at 0 instead
    // of going negative.
    const std::pair<TDateTime, const char *> Cases[] = {
        {TwentyYearsAgo - 1, "20"},
        {TwentyYearsAgo, "20"},
        {TwentyYearsAgo + 1, "19"},
        {Now() + 400, "0"}, // a birth date in the future
    };
    for (const auto &[Birth, Age] : Cases) {
        SCOPED_TRACE(Age);
        TUserRecord User = SampleUser();
        User.BirthDate = DateToStored(Birth);
        // The init captures copy the structured bindings, which a lambda cannot capture by name
        // before C++20.
        Script = [Age = Age, Birth = Birth](QDialog &D) {
            auto *AgeEdit = Find<QLineEdit>(D, "AgeEdit");
            EXPECT_EQ(AgeEdit->text(), QString::fromLatin1(Age)) << "after loading";
            auto *BirthEdit = Find<TDateEdit>(D, "BirthEdit");
            // Goes to another date and back, so the second check sees an age worked out from a
            // change and not the one left from loading.
            BirthEdit->SetDate(EncodeDate(1977, 5, 9));
            BirthEdit->SetDate(Birth);
            EXPECT_EQ(AgeEdit->text(), QString::fromLatin1(Age)) << "after a change";
            ClickCancel(D);
        };
        EditUser(&User, GetParam());
    }
    // Checked once after the loop: none of the four dates, not even the future one, may raise a
    // prompt.
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

// A birth date that cannot be read shows the encode error, keeps the age, and counts as an edit.
TEST_P(EditBoxes, UnreadableBirthDate)
{
    TUserRecord User = SampleUser();
    Script = [this](QDialog &D) {
        // Read before any key is sent, as the value that both failed edits must leave in place.
        const QString Age = Find<QLineEdit>(D, "AgeEdit")->text();
        auto *Birth = Shown<TDateEdit>(D, "BirthEdit");
        Birth->setFocus();
        // With the m/d/yy format of the fixture, Home puts the cursor before the month. The sample
        // date has month 5, so typing 1 there makes 15.
        QTest::keyClick(Birth, Qt::Key_Home);
        QTest::keyClick(Birth, Qt::Key_1); // month 15
        Birth->selectAll();
        QTest::keyClick(Birth, Qt::Key_Delete); // cleared
        const QString Error = QStringLiteral("Invalid argument to date encode");
        // One message for each unreadable state: first the month 15, then the empty field.
        EXPECT_EQ(Prompts.Messages, (QStringList {Error, Error}));
        EXPECT_EQ(Find<QLineEdit>(D, "AgeEdit")->text(), Age);
        EXPECT_TRUE(Edited(GetParam()));
        EXPECT_TRUE(D.isVisible());
        ClickCancel(D);
    };
    // Cancel wins over the edited state, so EditUser still reports false.
    EXPECT_FALSE(EditUser(&User, GetParam()));
}

// One Alt+key press and the control that should hold the focus afterwards.
struct TAccelerator
{
    // Ignored for the large dialog, which has no pages; its cases pass 0.
    int Page; // of the tabbed dialog
    Qt::Key Key;
    const char *Target; // nullptr: the focus stays where it is
};

// Runs each case from a known starting control, so that one case's result does not depend on where
// the previous one left the focus. The keys go to the real dialog, which must be visible and
// active for its shortcuts to work.
void CheckAccelerators(QDialog &D, std::initializer_list<TAccelerator> Cases, bool Tall)
{
    for (const TAccelerator &Case : Cases) {
        // Names the key in any failure, since all cases share the same check.
        SCOPED_TRACE(QKeySequence(Case.Key).toString().toStdString());
        if (!Tall)
            TEditBoxTest::Notebook()->setCurrentIndex(Case.Page);
        // The starting control must lie on the page under test, because Shown would otherwise
        // switch to the page that holds it.
        QWidget *Start = TEditBoxTest::Shown(D,
                                             Tall                 ? "Edit6"
                                                 : Case.Page == 0 ? "Edit6"
                                                 : Case.Page == 1 ? "AliasEdit"
                                                                  : "DownSpin");
        Start->setFocus();
        QTest::keyClick(D.focusWidget(), Case.Key, Qt::AltModifier);
        // Without a target the starting control is expected to keep the focus, which shows that
        // the key moved nothing.
        QWidget *Expected = Case.Target ? TEditBoxTest::Find(D, Case.Target) : Start;
        EXPECT_TRUE(HasFocusIn(D, Expected)) << FocusName(D).toStdString();
    }
}

TEST_F(TEditBoxTest, SmallAccelerators)
{
    TUserRecord User = SampleUser();
    Script = [](QDialog &D) {
        // A letter may serve several pages, as only the controls of the open page answer: Alt+A
        // reaches Edit1 on page 0, AliasEdit on page 1 and TimeTodaySpin on page 2.
        CheckAccelerators(D,
                          {
                              {0, Qt::Key_A, "Edit1"},         {0, Qt::Key_N, "Edit2"},
                              {0, Qt::Key_Z, "Edit3"},         {0, Qt::Key_1, "Edit4"},
                              {0, Qt::Key_2, "Edit5"},         {0, Qt::Key_3, "Edit6"},
                              {0, Qt::Key_P, "VoiceEdit"},     {0, Qt::Key_H, "DataEdit"},
                              {0, Qt::Key_M, "CommentEdit"},   {0, Qt::Key_D, nullptr},
                              {1, Qt::Key_R, "PassEdit"},      {1, Qt::Key_A, "AliasEdit"},
                              {1, Qt::Key_E, "SecuritySpin"},  {1, Qt::Key_G, "LangCombo"},
                              {1, Qt::Key_I, nullptr},         {1, Qt::Key_C, nullptr},
                              {1, Qt::Key_U, nullptr},         {2, Qt::Key_W, "DownSpin"},
                              {2, Qt::Key_K, "DownKbSpin"},    {2, Qt::Key_Y, "TodayKbSpin"},
                              {2, Qt::Key_L, "UploadSpin"},    {2, Qt::Key_S, "UploadKbSpin"},
                              {2, Qt::Key_A, "TimeTodaySpin"}, {2, Qt::Key_T, "TotalSpin"},
                          },
                          false);
        // The page captions carry accelerators of their own.
        QTest::keyClick(D.focusWidget(), Qt::Key_B, Qt::AltModifier);
        // The last case above left page 2 open, so B, F and O lead to pages 1, 2 and 0 and each
        // key has to change the page.
        EXPECT_EQ(Notebook()->currentIndex(), 1);
        QTest::keyClick(D.focusWidget(), Qt::Key_F, Qt::AltModifier);
        EXPECT_EQ(Notebook()->currentIndex(), 2);
        QTest::keyClick(D.focusWidget(), Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(Notebook()->currentIndex(), 0);
        ClickCancel(D);
    };
    EditUser(&User, false);
}

TEST_F(TEditBoxTest, LargeAccelerators)
{
    TUserRecord User = SampleUser();
    Script = [](QDialog &D) {
        // Everything is on one surface here, so each case starts from Edit6. W, E and G, which
        // move the focus in the tabbed dialog, are expected to do nothing.
        CheckAccelerators(D,
                          {
                              {0, Qt::Key_N, "Edit2"},
                              {0, Qt::Key_Z, "Edit3"},
                              {0, Qt::Key_P, "VoiceEdit"},
                              {0, Qt::Key_H, "DataEdit"},
                              {0, Qt::Key_R, "PassEdit"},
                              {0, Qt::Key_M, "CommentEdit"},
                              {0, Qt::Key_D, nullptr},
                              {0, Qt::Key_W, nullptr},
                              {0, Qt::Key_E, nullptr},
                              {0, Qt::Key_G, nullptr},
                          },
                          true);
        // "N&ame" and "&Alias" share their letter: the key goes to one, then the other.
        Find(D, "Edit6")->setFocus();
        QTest::keyClick(D.focusWidget(), Qt::Key_A, Qt::AltModifier);
        const QString First = FocusName(D);
        QTest::keyClick(D.focusWidget(), Qt::Key_A, Qt::AltModifier);
        QStringList Both {First, FocusName(D)};
        // Which of the two comes first is left open; sorting makes either order pass, while
        // landing twice on the same control still fails.
        Both.sort();
        EXPECT_EQ(Both, (QStringList {QStringLiteral("AliasEdit"), QStringLiteral("Edit1")}));
        ClickCancel(D);
    };
    EditUser(&User, true);
}

// The tabbed dialog opens on the page it was closed on; only the first page moves the focus to
// the name.
TEST_F(TEditBoxTest, SmallKeepsItsPageAndFocus)
{
    TUserRecord User = SampleUser();
    Script = [](QDialog &D) {
        EXPECT_EQ(FocusName(D), QStringLiteral("Edit1"));
        // Shown also turns to the second page, so Escape closes the dialog with page 1 open.
        Shown(D, "AliasEdit")->setFocus();
        QTest::keyClick(D.focusWidget(), Qt::Key_Escape);
    };
    EditUser(&User, false);
    Script = [](QDialog &D) {
        EXPECT_EQ(Notebook()->currentIndex(), 1);
        EXPECT_EQ(FocusName(D), QStringLiteral("AliasEdit"));
        // Loading the record and coming back to the old page must not count as an edit.
        EXPECT_FALSE(SmallEditBox->Edited);
        Notebook()->setCurrentIndex(0);
        // Closes on the first page with the focus away from the name, so that the third run can
        // show it being moved back to Edit1.
        Shown(D, "Edit4")->setFocus();
        QTest::keyClick(D.focusWidget(), Qt::Key_Escape);
    };
    EditUser(&User, false);
    Script = [](QDialog &D) {
        EXPECT_EQ(FocusName(D), QStringLiteral("Edit1"));
        ClickCancel(D);
    };
    EditUser(&User, false);
}

TEST_F(TEditBoxTest, LargeFocusesTheNameWhenFirstShown)
{
    TLargeEditBox Fresh;
    // The shared dialog may have been shown by an earlier test, so a new one takes its place in
    // the global that EditUser works with.
    TLargeEditBox *const Reused = std::exchange(LargeEditBox, &Fresh);
    TUserRecord User = SampleUser();
    Script = [](QDialog &D) {
        EXPECT_EQ(FocusName(D), QStringLiteral("Edit1"));
        EXPECT_FALSE(LargeEditBox->Edited);
        ClickCancel(D);
    };
    EditUser(&User, true);
    // Has to happen before Fresh goes out of scope, or the global would point to a destroyed
    // dialog for the tests that follow.
    LargeEditBox = Reused;
}

// Tab walks the controls in the order of the forms; the read-only edits are skipped.
TEST_P(EditBoxes, TabOrder)
{
    const bool Tall = GetParam();
    // Covers the first page and the two buttons only, since Tab does not enter the controls of
    // pages that are not open.
    const QStringList Small = {
        QStringLiteral("Edit1"),       QStringLiteral("Edit2"),    QStringLiteral("Edit3"),
        QStringLiteral("Edit4"),       QStringLiteral("Edit5"),    QStringLiteral("Edit6"),
        QStringLiteral("VoiceEdit"),   QStringLiteral("DataEdit"), QStringLiteral("BirthEdit"),
        QStringLiteral("CommentEdit"), QStringLiteral("Button1"),  QStringLiteral("Button2"),
    };
    const QStringList Large = {
        QStringLiteral("Edit1"),         QStringLiteral("Edit2"),
        QStringLiteral("Edit3"),         QStringLiteral("Edit4"),
        QStringLiteral("Edit5"),         QStringLiteral("Edit6"),
        QStringLiteral("VoiceEdit"),     QStringLiteral("DataEdit"),
        QStringLiteral("BirthEdit"),     QStringLiteral("PassEdit"),
        QStringLiteral("AliasEdit"),     QStringLiteral("CommentEdit"),
        QStringLiteral("ProtocolCombo"), QStringLiteral("EmuCombo"),
        QStringLiteral("CheckBox1"),     QStringLiteral("CheckBox2"),
        QStringLiteral("CheckBox3"),     QStringLiteral("CheckBox4"),
        QStringLiteral("LinesSpin"),     QStringLiteral("LangCombo"),
        QStringLiteral("SecuritySpin"),  QStringLiteral("DownSpin"),
        QStringLiteral("DownKbSpin"),    QStringLiteral("TodayKbSpin"),
        QStringLiteral("UploadSpin"),    QStringLiteral("UploadKbSpin"),
        QStringLiteral("TotalSpin"),     QStringLiteral("TimeTodaySpin"),
        QStringLiteral("Button1"),       QStringLiteral("Button2"),
    };
    const QStringList &Order = Tall ? Large : Small;
    TUserRecord User = SampleUser();
    // Capturing Order by reference works because the script runs inside EditUser, while the list
    // still exists.
    Script = [&Order](QDialog &D) {
        Find(D, "Edit1")->setFocus();
        // The first entry is the starting point, so 12 names take 11 Tabs and 30 names take 29.
        for (qsizetype I = 1; I < Order.size(); ++I) {
            QTest::keyClick(D.focusWidget(), Qt::Key_Tab);
            // The temporary byte array lives until the end of the full expression, long enough for
            // Find to read the name.
            QWidget *Expected = Find(D, Order[I].toLatin1().constData());
            EXPECT_TRUE(HasFocusIn(D, Expected))
                << Order[I].toStdString() << " got " << FocusName(D).toStdString();
        }
        ClickCancel(D);
    };
    EditUser(&User, Tall);
}

// The suffix replaces the default index, so a failure shows which dialog it came from.
INSTANTIATE_TEST_SUITE_P(BothDialogs, EditBoxes, ::testing::Bool(),
                         [](const auto &Info) { return Info.param ? "Large" : "Small"; });

TEST(EditBoxLabels, CaptionsAndBuddies)
{
    TSmallEditBox Small;
    TLargeEditBox Large;
    // label caption -> the control it moves the focus to ("" for none), per dialog
    const std::vector<std::pair<const char *, const char *>> SmallLabels = {
        {"N&ame", "Edit1"},
        {"Locatio&n", "Edit2"},
        {"Organi&zation", "Edit3"},
        {"&1th adrdress", "Edit4"},
        {"&2nd address", "Edit5"},
        {"&3rd address", "Edit6"},
        {"Voice &phone", "VoiceEdit"},
        {"Data p&hone", "DataEdit"},
        {"Birth&day", ""},
        {"Co&mment", "CommentEdit"},
        {"Age", ""},
        {"Passwo&rd", "PassEdit"},
        {"&Alias", "AliasEdit"},
        {"L&ines", ""},
        {"Proto&col", ""},
        {"Em&ulation", ""},
        {"S&ecurity", "SecuritySpin"},
        {"Lan&guage", "LangCombo"},
        {"Do&wnloads", "DownSpin"},
        {"Downloads (&Kb)", "DownKbSpin"},
        {"Toda&y (Kb)", "TodayKbSpin"},
        {"Up&loads", "UploadSpin"},
        {"Upload&s (Kb)", "UploadKbSpin"},
        {"Time used tod&ay", "TimeTodaySpin"},
        {"&Total time", "TotalSpin"},
        {"Last date", ""},
        {"First date", ""},
        {"Calls", ""},
    };
    // The large dialog's table is derived from the small one: the captions are the same but for
    // one, and several labels lose their buddy.
    std::vector<std::pair<const char *, const char *>> LargeLabels;
    for (auto [Text, Buddy] : SmallLabels) {
        const std::string Caption = Text;
        // These labels have no buddy in the large dialog. The search for "Kb" covers three
        // captions: both download and upload amounts and today's.
        const bool Unstarred = Caption == "S&ecurity" || Caption == "Lan&guage"
            || Caption.find("Kb") != std::string::npos || Caption == "Do&wnloads"
            || Caption == "Up&loads" || Caption == "&Total time";
        // The only caption that differs: its marked letter moves from "a" to "o", and the label
        // has no buddy.
        if (Caption == "Time used tod&ay")
            LargeLabels.emplace_back("Time used t&oday", "");
        else
            LargeLabels.emplace_back(Text, Unstarred ? "" : Buddy);
    }
    for (auto [Dialog, Labels] :
         {std::pair<QDialog *, const std::vector<std::pair<const char *, const char *>> *> {
              &Small, &SmallLabels},
          {&Large, &LargeLabels}}) {
        const auto Found = Dialog->findChildren<QLabel *>();
        // Together with the search for each distinct caption, the equal count rules out labels
        // that the table does not list.
        EXPECT_EQ(Found.size(), static_cast<qsizetype>(Labels->size()));
        for (auto [Text, Buddy] : *Labels) {
            const auto Match = std::find_if(Found.begin(), Found.end(), [Text = Text](QLabel *L) {
                return L->text() == QString::fromLatin1(Text);
            });
            // Fatal, because the next check dereferences Match.
            ASSERT_NE(Match, Found.end()) << Text;
            const QString Expected = QString::fromLatin1(Buddy);
            // A label without a buddy yields a null string, which Qt treats as equal to the empty
            // one in the table.
            EXPECT_EQ((*Match)->buddy() ? (*Match)->buddy()->objectName() : QString(), Expected)
                << Text;
        }
    }
    // Looked up in the local dialog, as the fixture's Notebook() would return the one in the
    // global.
    auto *Notebook = Small.findChild<QTabWidget *>(QStringLiteral("Notebook"));
    EXPECT_EQ(Notebook->tabText(0), QStringLiteral("Ab&out User"));
    EXPECT_EQ(Notebook->tabText(1), QStringLiteral("&BBS Info"));
    EXPECT_EQ(Notebook->tabText(2), QStringLiteral("Tra&ffic"));
    EXPECT_EQ(Small.windowTitle(), QStringLiteral("Edit User"));
    EXPECT_EQ(Large.windowTitle(), QStringLiteral("LargeEditBox"));
}

// The forms keep their designed client areas unless the font needs more, and cannot be resized.
TEST(EditBoxLabels, FixedSizes)
{
    TSmallEditBox Small;
    TLargeEditBox Large;
    // Lower bounds only, because a larger font may make the forms grow.
    for (auto [Dialog, W, H] :
         {std::tuple<QDialog *, int, int> {&Small, 468, 336}, {&Large, 628, 389}}) {
        EXPECT_GE(Dialog->width(), W);
        EXPECT_GE(Dialog->height(), H);
        // Equal minimum and maximum sizes are what keeps a Qt window from being resized.
        EXPECT_EQ(Dialog->minimumSize(), Dialog->maximumSize());
        // The fixed size must also hold what the layout needs, or controls would be squeezed with
        // no way to enlarge the window.
        EXPECT_GE(Dialog->width(), Dialog->minimumSizeHint().width());
        EXPECT_GE(Dialog->height(), Dialog->minimumSizeHint().height());
    }
}

// OK and Cancel stand apart at the lower right of either dialog, neither touching the other.
TEST(EditBoxLabels, ButtonsStandApart)
{
    TSmallEditBox Small;
    TLargeEditBox Large;
    // The casts give both list entries the same type, which the braced list needs.
    for (QDialog *Dialog : {static_cast<QDialog *>(&Small), static_cast<QDialog *>(&Large)}) {
        // Showing the dialog runs its layout; before that the buttons have no final positions.
        Dialog->show();
        const auto *Ok = Dialog->findChild<QWidget *>(QStringLiteral("Button1"));
        const auto *Cancel = Dialog->findChild<QWidget *>(QStringLiteral("Button2"));
        ASSERT_TRUE(Ok && Cancel);
        // Measures from the right edge of OK to the left edge of Cancel, both in dialog
        // coordinates whatever their parents are. With OK at 300 and 75 wide, and Cancel at 381,
        // the gap is 6. Overlapping or swapped buttons give a negative gap, so the check also
        // fixes their order.
        const int Gap = Cancel->mapTo(Dialog, QPoint(0, 0)).x()
            - Ok->mapTo(Dialog, QPoint(Ok->width(), 0)).x();
        EXPECT_GE(Gap, 4) << Dialog->objectName().toStdString();
        Dialog->hide();
    }
}

} // namespace
