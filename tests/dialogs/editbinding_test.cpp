// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "editboxtesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <string>

#include "platform/errors.h"
#include "widgets/dateedit.h"

namespace {

using K = TEditControlKind;

// The class a kind requires, and whether a widget is one (a date edit is no plain edit).
bool IsOfKind(QWidget *W, TEditControlKind Kind)
{
    // With no default in the switch, a kind it does not list drops to the false at the end, so a
    // row of such a kind fails the table test.
    switch (Kind) {
    case K::Edit:
    case K::MaskEdit:
    case K::ReadOnlyEdit:
        // A cast to QLineEdit also succeeds for classes derived from it, the date edit among them,
        // so the second test has to exclude that class.
        return qobject_cast<QLineEdit *>(W) && !qobject_cast<TDateEdit *>(W);
    case K::DateEdit:
        return qobject_cast<TDateEdit *>(W);
    case K::SpinEdit:
        return qobject_cast<QSpinBox *>(W);
    case K::ComboText:
    case K::ComboIndex:
        // Both combo kinds pass on the class alone; whether the combo is editable is not looked at
        // here.
        return qobject_cast<QComboBox *>(W);
    case K::CheckBox:
        return qobject_cast<QCheckBox *>(W);
    case K::Memo:
        return qobject_cast<QPlainTextEdit *>(W);
    }
    return false;
}

// Changes a control the way a program would, to see its change signal reach the handler.
void Poke(QWidget *W)
{
    // Combo is declared in the if and stays in scope in the later branches, so a combo that is not
    // editable falls through to the index step. That step wraps: with 4 items, index 3 goes to 0,
    // and -1 (nothing selected) also goes to 0. The combo needs at least one item for the
    // remainder, and two for a selected index to move. A spin box must stand below its maximum,
    // since setValue would otherwise be clamped to the old value and signal nothing.
    if (auto *Edit = qobject_cast<QLineEdit *>(W))
        Edit->setText(Edit->text() + QStringLiteral("x"));
    else if (auto *Spin = qobject_cast<QSpinBox *>(W))
        Spin->setValue(Spin->value() + 1);
    else if (auto *Combo = qobject_cast<QComboBox *>(W); Combo && Combo->isEditable())
        Combo->setEditText(Combo->currentText() + QStringLiteral("x"));
    else if (Combo)
        Combo->setCurrentIndex((Combo->currentIndex() + 1) % Combo->count());
    else if (auto *Check = qobject_cast<QCheckBox *>(W))
        Check->toggle();
    else if (auto *Memo = qobject_cast<QPlainTextEdit *>(W))
        Memo->insertPlainText(QStringLiteral("x"));
}

// The parameter chooses the form, true for the large dialog and false for the small one, and is
// handed on to Box, Edited and the Tall argument of EditUser and NewUser.
class EditBinding : public TEditBoxTest, public ::testing::WithParamInterface<bool>
{
};

// The table against both forms: every row names a control of the right class; every input
// control of a form is bound (the date edit's drop-down button and Qt's inner editors aside);
// every control but the date edit and the read-only edits reports its changes as edits.
TEST_P(EditBinding, TableMatchesTheForm)
{
    // This is the global form that SetUp creates once and later tests reuse. It is examined
    // without being run, so the runner and Script play no part here.
    QDialog &Dialog = Box(GetParam());
    const auto Rows = EditBoxControls();
    QStringList Bound;
    for (const TEditControlRow &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // A name without a control is expected to throw, as FindEditControlIgnoresLetterCase
        // checks, so W is used without a null test.
        QWidget *W = FindEditControl(Dialog, QString::fromLatin1(Row.Name));
        // The lookup ignores letter case, so this comparison is what holds the table to the exact
        // spelling. The searches in Bound further down are case-sensitive and rely on it.
        EXPECT_EQ(W->objectName(), QString::fromLatin1(Row.Name));
        EXPECT_TRUE(IsOfKind(W, Row.Kind));
        Bound.append(W->objectName());
        // Such an edit takes no focus by Tab and has the background colour of its parent, so it
        // reads as text on the form.
        if (Row.Kind == K::ReadOnlyEdit) {
            EXPECT_TRUE(qobject_cast<QLineEdit *>(W)->isReadOnly());
            EXPECT_FALSE(W->focusPolicy() & Qt::TabFocus);
            EXPECT_EQ(W->palette().color(QPalette::Base),
                      W->parentWidget()->palette().color(QPalette::Window));
        }
        // setText works on a read-only edit too, so Poke does change those rows; what is checked
        // for them is that the change leaves the flag down.
        const bool Edits = Row.Kind != K::ReadOnlyEdit && Row.Kind != K::DateEdit;
        // The flag is lowered before each poke, or the edit of an earlier row would still be seen
        // in this one.
        if (GetParam())
            LargeEditBox->Edited = false;
        else
            SmallEditBox->Edited = false;
        Poke(W);
        EXPECT_EQ(Edited(GetParam()), Edits);
    }
    // findChildren searches the whole tree, so controls on notebook pages are found, and so are
    // the line edits that Qt creates inside spin boxes and editable combos.
    for (QWidget *W : Dialog.findChildren<QWidget *>()) {
        const bool Input = qobject_cast<QLineEdit *>(W) || qobject_cast<QSpinBox *>(W)
            || qobject_cast<QComboBox *>(W) || qobject_cast<QCheckBox *>(W)
            || qobject_cast<QPlainTextEdit *>(W);
        // The inner editor is a direct child of its spin box or combo, so looking at the parent is
        // enough to leave it out.
        const bool Inner = qobject_cast<QSpinBox *>(W->parentWidget())
            || qobject_cast<QComboBox *>(W->parentWidget());
        if (Input && !Inner) {
            EXPECT_TRUE(Bound.contains(W->objectName())) << W->objectName().toStdString();
        }
    }
    // A label that moves the focus moves it to a bound control.
    for (QLabel *Label : Dialog.findChildren<QLabel *>()) {
        if (Label->buddy()) {
            EXPECT_TRUE(Bound.contains(Label->buddy()->objectName()))
                << Label->text().toStdString();
        }
    }
}

// Opening and closing without an edit changes nothing, nor does Cancel after edits, in any of
// its three forms.
TEST_P(EditBinding, WithoutOkTheRecordStaysByteForByte)
{
    const bool Tall = GetParam();
    const TUserRecord Original = SampleUser();
    // The first closing is an OK with no edit; the others edit a field and then leave by the
    // Cancel button, by Escape and by closing the window, which QDialog treats as a rejection.
    const std::vector<std::function<void(QDialog &)>> Closings = {
        [](QDialog &D) { ClickOk(D); },
        [](QDialog &D) {
            Type(D, "Edit2", QStringLiteral("Elsewhere"));
            ClickCancel(D);
        },
        [](QDialog &D) {
            Type(D, "Edit1", QStringLiteral("someone else"));
            QTest::keyClick(&D, Qt::Key_Escape);
        },
        [](QDialog &D) {
            Type(D, "DataEdit", QStringLiteral("0"));
            D.close();
        },
    };
    for (std::size_t I = 0; I < Closings.size(); ++I) {
        SCOPED_TRACE(I);
        // A fresh copy for each closing keeps a stray write in one round from showing up in the
        // next.
        TUserRecord User = Original;
        Script = Closings[I];
        // False is expected for the plain OK as well: accepting the dialog is not enough,
        // something must have been edited.
        EXPECT_FALSE(EditUser(&User, Tall));
        EXPECT_EQ(Differences(User, Original), std::vector<std::size_t> {});
    }
}

// One row of the edit table. Prepare and Expect may be null and are then skipped; Edit is called
// unconditionally and must be set. Edit leaves the dialog open, because the test clicks OK after
// it.
struct TEditCase
{
    // Names the row in the trace of a failure.
    const char *What;
    std::function<void(TUserRecord &)> Prepare; // on the sample before the dialog opens
    std::function<void(QDialog &)> Edit;
    std::function<void(TUserRecord &)>
        Expect; // on the sample, none for no change: every other byte stays
};

// Typing goes through the spin box's own range check, which setValue would bypass by clamping. The
// range must therefore admit the wide values in the table, which are cut when stored: 300 lines
// become 300 - 256 = 44, and security 70000 becomes 70000 - 65536 = 4464.
void TypeSpin(QDialog &D, const char *Name, const QString &Value)
{
    auto *Spin = TEditBoxTest::Shown<QSpinBox>(D, Name);
    Spin->setFocus();
    Spin->selectAll();
    QTest::keyClicks(Spin, Value);
}

// A check box takes clicks on its box and caption only, at its left.
void ClickCheck(QDialog &D, const char *Name)
{
    QWidget *Check = TEditBoxTest::Shown(D, Name);
    // The centre of a wide check box can lie beyond its caption, where a click would not toggle
    // it.
    QTest::mouseClick(Check, Qt::LeftButton, {}, QPoint(6, Check->height() / 2));
}

// Replaces the whole comment by keystrokes, so the memo's own handling of Return is exercised as
// well.
void TypeMemo(QDialog &D, const QStringList &Lines)
{
    auto *Memo = TEditBoxTest::Shown<QPlainTextEdit>(D, "CommentEdit");
    Memo->setFocus();
    Memo->selectAll();
    QTest::keyClick(Memo, Qt::Key_Delete);
    for (qsizetype I = 0; I < Lines.size(); ++I) {
        // Return goes between lines and not after the last, so two lines give one break and no
        // empty line at the end.
        if (I > 0)
            QTest::keyClick(Memo, Qt::Key_Return);
        // TypeText delivers letters beyond ASCII, such as the one in "naïve", which keyClicks
        // could not type.
        TypeText(Memo, Lines[I]);
    }
    EXPECT_TRUE(D.isVisible()) << "Enter in the memo must not press OK";
}

// The table is built on the first call and shared by the runs for both forms, so its functions
// must keep no state of their own. Expected texts are given as bytes of code page 1252, which
// SetUp selects.
const std::vector<TEditCase> &EditCases()
{
    static const std::vector<TEditCase> Cases = {
        {"name collapsed and capitalised", nullptr,
         [](QDialog &D) { TEditBoxTest::Type(D, "Edit1", QStringLiteral("john  smith")); },
         [](TUserRecord &U) { U.Name.Assign("John Smith"); }},
        {"name of 40 characters cut to 36", nullptr,
         [](QDialog &D) {
             // Seven groups of four letters with a space after each make 35 characters, so the cut
             // at 36 leaves just the first letter of the last word, capitalised.
             TEditBoxTest::Type(D, "Edit1",
                                QStringLiteral("abcd efgh ijkl mnop qrst uvwx yzab cdefg"));
         },
         [](TUserRecord &U) { U.Name.Assign("Abcd Efgh Ijkl Mnop Qrst Uvwx Yzab C"); }},
        {"name through the code page", nullptr,
         [](QDialog &D) { TEditBoxTest::Type(D, "Edit1", QStringLiteral("élise")); },
         [](TUserRecord &U) { U.Name.Assign("\xC9lise"); }},
        {"location through the code page, not capitalised", nullptr,
         [](QDialog &D) { TEditBoxTest::Type(D, "Edit2", QStringLiteral("café")); },
         [](TUserRecord &U) { U.Location.Assign("caf\xE9"); }},
        {"a character the code page lacks", nullptr,
         [](QDialog &D) { TEditBoxTest::Type(D, "Edit3", QStringLiteral("Ω plant")); },
         [](TUserRecord &U) { U.Organization.Assign("? plant"); }},
        {"address cut to 50", nullptr,
         [](QDialog &D) { TEditBoxTest::Type(D, "Edit6", QString(60, QLatin1Char('z'))); },
         [](TUserRecord &U) { U.Address3.Assign(std::string(50, 'z')); }},
        {"password as typed, cut to 15", nullptr,
         [](QDialog &D) {
             // Of these 18 characters the first 15 are stored, up to the "e", and the letters keep
             // their case.
             TEditBoxTest::Type(D, "PassEdit", QStringLiteral("0123456789abcdefgh"));
         },
         [](TUserRecord &U) { U.Password.Assign("0123456789abcde"); }},
        {"voice phone", nullptr,
         [](QDialog &D) { TEditBoxTest::Type(D, "VoiceEdit", QStringLiteral("+1 555 0000")); },
         [](TUserRecord &U) { U.HPhone.Assign("+1 555 0000"); }},
        {"language cut to 8", nullptr,
         [](QDialog &D) {
             // The text goes to the combo's inner line edit, since Type looks up a line edit by
             // name and would not find the combo. Ten letters are typed and eight stored.
             auto *Combo = TEditBoxTest::Shown<QComboBox>(D, "LangCombo");
             Combo->lineEdit()->selectAll();
             QTest::keyClicks(Combo->lineEdit(), QStringLiteral("GERMANISCH"));
         },
         [](TUserRecord &U) { U.Lang.Assign("GERMANIS"); }},
        {"lines keep their low 8 bits", nullptr,
         [](QDialog &D) { TypeSpin(D, "LinesSpin", QStringLiteral("300")); },
         [](TUserRecord &U) { U.Lines = 44; }},
        {"security keeps its low 16 bits", nullptr,
         [](QDialog &D) { TypeSpin(D, "SecuritySpin", QStringLiteral("70000")); },
         [](TUserRecord &U) { U.Security = 70000 & 0xFFFF; }},
        {"negative downloads", nullptr,
         [](QDialog &D) { TypeSpin(D, "DownSpin", QStringLiteral("-5")); },
         [](TUserRecord &U) { U.Downloads = -5; }},
        {"the largest upload count", nullptr,
         [](QDialog &D) { TypeSpin(D, "UploadKbSpin", QStringLiteral("2147483647")); },
         [](TUserRecord &U) { U.UploadsK = 2147483647; }},
        {"time in minutes, stored in seconds", nullptr,
         [](QDialog &D) { TypeSpin(D, "TotalSpin", QStringLiteral("3")); },
         [](TUserRecord &U) { U.TotalTime = 180; }},
        {"times left alone keep their seconds",
         [](TUserRecord &U) {
             // 125 seconds show as 2 minutes and 2019 as 33. Writing the shown minutes back would
             // give 120 and 1980, so an edit elsewhere must leave both fields alone.
             U.TimeUsedToday = 125;
             U.TotalTime = 2019;
         },
         [](QDialog &D) { TypeSpin(D, "TodayKbSpin", QStringLiteral("13")); },
         [](TUserRecord &U) { U.TodayK = 13; }},
        {"a time typed over with the minutes it showed keeps its seconds",
         [](TUserRecord &U) { U.TotalTime = 2019; },
         [](QDialog &D) { TypeSpin(D, "TotalSpin", QStringLiteral("33")); }, nullptr},
        {"an edited time is stored in whole minutes, the other keeps its seconds",
         [](TUserRecord &U) {
             // The edited field becomes 3 * 60 = 180, while the untouched total stays 2019 and is
             // not rounded to 1980.
             U.TimeUsedToday = 125;
             U.TotalTime = 2019;
         },
         [](QDialog &D) { TypeSpin(D, "TimeTodaySpin", QStringLiteral("3")); },
         [](TUserRecord &U) { U.TimeUsedToday = 180; }},
        {"a negative time left alone keeps its seconds",
         [](TUserRecord &U) { U.TimeUsedToday = -125; },
         [](QDialog &D) { TypeSpin(D, "DownSpin", QStringLiteral("4")); },
         [](TUserRecord &U) { U.Downloads = 4; }},
        {"Zmodem is protocol 6", nullptr,
         [](QDialog &D) {
             auto *Combo = TEditBoxTest::Shown<QComboBox>(D, "ProtocolCombo");
             // The sample's protocol 3 must show as this item first; End then selects the last
             // item of the closed combo, which is stored as 6.
             EXPECT_EQ(Combo->currentText(), QStringLiteral("Xm-1KG"));
             QTest::keyClick(Combo, Qt::Key_End);
         },
         [](TUserRecord &U) { U.Protocol = 6; }},
        {"emulation by its item", nullptr,
         [](QDialog &D) {
             auto *Combo = TEditBoxTest::Shown<QComboBox>(D, "EmuCombo");
             // The sample's emulation 1 shows as this item, and one step down is stored as 2.
             EXPECT_EQ(Combo->currentText(), QStringLiteral("TTY"));
             QTest::keyClick(Combo, Qt::Key_Down);
         },
         [](TUserRecord &U) { U.Emulation = 2; }},
        {"a protocol with no item keeps its byte", [](TUserRecord &U) { U.Protocol = 7; },
         [](QDialog &D) {
             // Value 7 leaves the combo without a selection. The alias edit gives OK something to
             // store, and storing must then skip the combo, or the 7 would be lost.
             EXPECT_EQ(TEditBoxTest::Find<QComboBox>(D, "ProtocolCombo")->currentIndex(), -1);
             TEditBoxTest::Type(D, "AliasEdit", QStringLiteral("Johnny"));
         },
         [](TUserRecord &U) {
             // Expect works on the prepared copy, so this is 7 already; the alias is the real
             // change.
             U.Protocol = 7;
             U.Alias.Assign("Johnny");
         }},
        {"check boxes store 1 and 0", [](TUserRecord &U) { U.More = 5; },
         [](QDialog &D) {
             // Three boxes are toggled, yet four fields are expected to change. More is the one
             // not clicked: its 5 shows as checked and is stored as 1, so check boxes are written
             // even when left alone, unlike the times.
             ClickCheck(D, "CheckBox3");
             ClickCheck(D, "CheckBox4");
             ClickCheck(D, "CheckBox2");
         },
         [](TUserRecord &U) {
             U.More = 1;
             U.HotKeys = 1;
             U.Frames = 0;
             U.Guest = 1;
         }},
        {"comment on two lines with CR LF", nullptr,
         [](QDialog &D) {
             // The memo separates lines by a bare line feed; the carriage return is added on
             // storing.
             TypeMemo(D, {QStringLiteral("Line one"), QStringLiteral("Line two")});
         },
         [](TUserRecord &U) { U.Comment.Assign("Line one\r\nLine two"); }},
        {"comment through the code page", nullptr,
         [](QDialog &D) { TypeMemo(D, {QStringLiteral("naïve")}); },
         [](TUserRecord &U) { U.Comment.Assign("na\xEFve"); }},
        {"birth date typed into the mask", nullptr,
         [](QDialog &D) {
             auto *Birth = TEditBoxTest::Shown<TDateEdit>(D, "BirthEdit");
             Birth->setFocus();
             // Home puts the cursor on the first digit. The six digits then fill month, day and
             // year, the mask supplying the separators, and 80 is read as 1980.
             QTest::keyClick(Birth, Qt::Key_Home);
             QTest::keyClicks(Birth, QStringLiteral("061580"));
         },
         [](TUserRecord &U) { U.BirthDate = DateToStored(EncodeDate(1980, 6, 15)); }},
    };
    return Cases;
}

// Each edit of one control stores exactly its own bytes; every other byte, the fields no dialog
// changes and the slack of the texts included, stays as it was.
TEST_P(EditBinding, SingleEditsStoreTheirBytes)
{
    const bool Tall = GetParam();
    for (const TEditCase &Case : EditCases()) {
        SCOPED_TRACE(Case.What);
        TUserRecord User = SampleUser();
        if (Case.Prepare)
            Case.Prepare(User);
        // Copied after Prepare, so the prepared values count as the starting state and just the
        // effect of the edit is compared.
        TUserRecord Expected = User;
        if (Case.Expect)
            Case.Expect(Expected);
        // Case is captured by reference, which holds because EditUser runs the script before this
        // iteration ends.
        Script = [&](QDialog &D) {
            Case.Edit(D);
            ClickOk(D);
        };
        // True is expected even for the row whose Expect is null: typing 33 over 33 counts as an
        // edit although no byte changes.
        EXPECT_TRUE(EditUser(&User, Tall));
        EXPECT_EQ(Differences(User, Expected), std::vector<std::size_t> {});
    }
}

TEST_P(EditBinding, CaptionsNameTheUser)
{
    TUserRecord User = SampleUser();
    // The runner records the window title before it calls the script, so cancelling at once is
    // enough. The same script serves the NewUser call below.
    Script = [](QDialog &D) { ClickCancel(D); };
    EditUser(&User, GetParam());
    EXPECT_EQ(Caption, QStringLiteral("Edit user: John Smith"));
    InitNewUser(User);
    NewUser(&User, GetParam());
    EXPECT_EQ(Caption, QStringLiteral("New user"));
}

// A birth date of 1900 has no stored form: the message is shown and no field is written, not
// even those stored before the birth date.
TEST_P(EditBinding, UnstorableBirthDateLeavesTheRecordUntouched)
{
    const TUserRecord Original = SampleUser();
    TUserRecord User = Original;
    Script = [](QDialog &D) {
        Type(D, "Edit2", QStringLiteral("Elsewhere"));
        // Set by a call because the mask shows a two-digit year, which cannot spell out the
        // century.
        Find<TDateEdit>(D, "BirthEdit")->SetDate(EncodeDate(1900, 6, 1));
        // The runner reports a failure if the form is still visible after the script, so OK must
        // close it even though the store is refused.
        ClickOk(D);
    };
    EXPECT_FALSE(EditUser(&User, GetParam()));
    EXPECT_EQ(Prompts.Messages, QStringList {QStringLiteral("Invalid argument to date encode")});
    EXPECT_EQ(Differences(User, Original), std::vector<std::size_t> {});
}

// A stored date without a calendar day (a cleared birth date is stored as 364) still opens:
// the birth date and the age are empty, the other dates show zero parts, and nothing is said.
TEST_P(EditBinding, DateWithoutCalendarDayOpensEmpty)
{
    TUserRecord User = SampleUser();
    User.BirthDate = 364;
    User.LastDate = 0;
    User.FirstDate = -7;
    // Taken after the three odd dates are set, so they are part of what must survive the store.
    const TUserRecord Original = User;
    Script = [](QDialog &D) {
        EXPECT_EQ(Find<TDateEdit>(D, "BirthEdit")->Date(), 0);
        EXPECT_EQ(Find<QLineEdit>(D, "AgeEdit")->text(), QString());
        EXPECT_EQ(Find<QLineEdit>(D, "LastDateEdit")->text(), QStringLiteral("0/0/00"));
        EXPECT_EQ(Find<QLineEdit>(D, "FirstDateEdit")->text(), QStringLiteral("0/0/00"));
        Type(D, "Edit2", QStringLiteral("Elsewhere"));
        ClickOk(D);
    };
    EXPECT_TRUE(EditUser(&User, GetParam()));
    // The dialog ran exactly once; without this count, a run that never opened would skip the
    // checks inside the script.
    EXPECT_EQ(Runs, 1);
    EXPECT_EQ(Prompts.Messages, QStringList {});
    // The empty birth date is stored as it was; only the edited field changed.
    EXPECT_EQ(std::int32_t {User.BirthDate}, 364);
    TUserRecord Expected = Original;
    Expected.Location.Assign("Elsewhere");
    EXPECT_EQ(Differences(User, Expected), std::vector<std::size_t> {});
}

// What the read-only edits and the spin edits show after loading.
TEST_P(EditBinding, LoadShowsTheStoredValues)
{
    TUserRecord User = SampleUser();
    // Minutes are cut towards zero, so 125 seconds show as 2 and -125 as -2, not -3.
    User.TimeUsedToday = 125;
    User.TotalTime = -125;
    // A value above 127 shows whether the byte is read as unsigned; as a signed byte, 200 would
    // appear as -56.
    User.Lines = 200;
    Script = [](QDialog &D) {
        EXPECT_EQ(Find<QLineEdit>(D, "LastDateEdit")->text(), QStringLiteral("3/1/24"));
        EXPECT_EQ(Find<QLineEdit>(D, "FirstDateEdit")->text(), QStringLiteral("7/14/95"));
        EXPECT_EQ(Find<QLineEdit>(D, "CallsEdit")->text(), QStringLiteral("77"));
        // text() returns the real password whatever the echo mode, so the masking needs the
        // separate check that follows.
        EXPECT_EQ(Find<QLineEdit>(D, "PassEdit")->text(), QStringLiteral("secret"));
        EXPECT_EQ(Find<QLineEdit>(D, "PassEdit")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(Find<QSpinBox>(D, "TimeTodaySpin")->value(), 2);
        EXPECT_EQ(Find<QSpinBox>(D, "TotalSpin")->value(), -2);
        // The sample stores 0xFF9C, that is 65436, and 65436 - 65536 = -100: the 16 bits are shown
        // as a signed number.
        EXPECT_EQ(Find<QSpinBox>(D, "SecuritySpin")->value(), -100);
        EXPECT_EQ(Find<QSpinBox>(D, "LinesSpin")->value(), 200);
        // Compared as text to make sure that no thousands separator is shown.
        EXPECT_EQ(Find<QSpinBox>(D, "DownSpin")->text(), QStringLiteral("100000"));
        EXPECT_EQ(Find<QSpinBox>(D, "UploadKbSpin")->value(), -5);
        EXPECT_EQ(Find<QComboBox>(D, "LangCombo")->currentText(), QStringLiteral("English"));
        EXPECT_EQ(Find<QPlainTextEdit>(D, "CommentEdit")->toPlainText(),
                  QStringLiteral("First line\nSecond line"));
        // The mask pads month and day to two digits, unlike the read-only dates above, which
        // follow the short format m/d/yy.
        EXPECT_EQ(Find<TDateEdit>(D, "BirthEdit")->displayText(), QStringLiteral("05/09/77"));
        ClickCancel(D);
    };
    EditUser(&User, GetParam());
    EXPECT_EQ(Runs, 1);
}

// Bool() yields false and true, and the lambda turns them into the test name endings Small and
// Large.
INSTANTIATE_TEST_SUITE_P(BothDialogs, EditBinding, ::testing::Bool(),
                         [](const auto &Info) { return Info.param ? "Large" : "Small"; });

// A form that lacks a control, or has it in another class, stops the binding.
TEST(EditBindingErrors, MissingAndMistypedControls)
{
    // Tests without the fixture get no SetUp, so they select the code pages themselves.
    SelectCodePages({437, 1252});
    TUserRecord User = SampleUser();
    QWidget Empty;
    // Caught by hand instead of with EXPECT_THROW, so that the message can be compared too.
    try {
        LoadEditBox(Empty, User);
        ADD_FAILURE() << "no error";
    } catch (const EEditControlError &E) {
        EXPECT_STREQ(E.what(), "Internal error: control missed from edit box");
    }
    QWidget Wrong;
    (new QCheckBox(&Wrong))->setObjectName(QStringLiteral("Edit1"));
    // Edit1 is the sole control here, so the class error can appear only if the binding reaches
    // Edit1 before it misses another control. The message tells the two errors apart.
    try {
        LoadEditBox(Wrong, User);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &E) {
        EXPECT_STREQ(E.what(), "Invalid class typecast");
    }
    // The date edit is a line edit, but no plain one.
    QWidget DateAsEdit;
    (new TDateEdit(&DateAsEdit))->setObjectName(QStringLiteral("EDIT1"));
    // The upper-case name is still found, since lookup ignores case, so it is the class that is
    // refused. This also covers the storing direction; the checks above cover loading.
    EXPECT_THROW(StoreEditBox(DateAsEdit, User), std::runtime_error);
}

TEST(EditBindingNames, FindEditControlIgnoresLetterCase)
{
    QWidget Box;
    auto *Edit = new QLineEdit(&Box);
    Edit->setObjectName(QStringLiteral("VoiceEdit"));
    EXPECT_EQ(FindEditControl(Box, QStringLiteral("voiceEDIT")), Edit);
    // A longer name must not match a control whose name is merely its beginning.
    EXPECT_THROW(FindEditControl(Box, QStringLiteral("VoiceEdit2")), EEditControlError);
}

TEST(EditBindingNames, CapitalizeName)
{
    SelectCodePages({437, 1252});
    // A capital follows a space or a full stop but not a hyphen; capitals already present stay,
    // and outer blanks shrink to one without being trimmed. The accented literals are split
    // because the "e" after \xF1 is a hex digit and would be read as part of the escape.
    const std::pair<std::string, std::string> Cases[] = {
        {"john  smith", "John Smith"},
        {"john SMITH", "John SMITH"},
        {"anna-maria van.dyke", "Anna-maria Van.Dyke"},
        {"  leading   and trailing  ", " Leading And Trailing "},
        {"x", "X"},
        {"", ""},
        {"\xE9lise \xF1u\xF1"
         "ez",
         "\xC9lise \xD1u\xF1"
         "ez"}, // accented letters of 1252
        {"1st. 2nd", "1st. 2nd"},
    };
    for (const auto &[In, Out] : Cases)
        EXPECT_EQ(CapitalizeName(In), Out) << In;
    // The same function must now follow the newly selected page, where the capital of \xE8 is \xC8
    // and that of \xEF is \xCF.
    SelectCodePages({866, 1251});
    EXPECT_EQ(CapitalizeName("\xE8\xE2\xE0\xED \xEF\xE5\xF2\xF0\xEE\xE2"),
              "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2"); // Cyrillic of 1251
    // The selection is global and outlives this test, so the usual pair is put back.
    SelectCodePages({437, 1252});
}

TEST(EditBindingNames, CollapseSpaces)
{
    // A run shrinks to one space wherever it stands, at the ends too: four blanks alone leave one,
    // and nothing is trimmed away.
    const std::pair<const char *, const char *> Cases[] = {
        {"a  b   c", "a b c"}, {"  a", " a"}, {"a  ", "a "}, {" ", " "}, {"    ", " "}, {"", ""},
    };
    for (const auto &[In, Out] : Cases)
        EXPECT_EQ(CollapseSpaces(QString::fromLatin1(In)), QString::fromLatin1(Out)) << In;
}

} // namespace
