// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/optionsdialog1.h"
#include "fields/catalogue.h"
#include "fields/options.h"
#include "platform/codepages.h"
#include "support/scriptedprompts.h"

inline void PrintTo(const QString &Text, std::ostream *Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

namespace {

const QString None = QStringLiteral("None");

QStringList Texts(std::initializer_list<const char *> Items)
{
    QStringList Result;
    for (const char *Item : Items)
        Result.append(QString::fromUtf8(Item));
    return Result;
}

QString Name(int Id)
{
    return QString::fromStdString(FieldCatalogue.Name(Id));
}

QStringList Names(std::initializer_list<int> Ids)
{
    QStringList Result;
    for (int Id : Ids)
        Result.append(Name(Id));
    return Result;
}

// The catalogue names not among Ids, in catalogue order.
QStringList NamesExcept(std::initializer_list<int> Ids)
{
    QStringList Result;
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        if (std::find(Ids.begin(), Ids.end(), Id) == Ids.end())
            Result.append(Name(Id));
    return Result;
}

// Shows Ids as the grid's columns, keeping the catalogue's marks in step.
void Display(std::initializer_list<int> Ids)
{
    Options.DisplayFields.clear();
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        FieldCatalogue.Entry(Id).Available = 1;
    for (int Id : Ids) {
        Options.DisplayFields.push_back({FieldCatalogue.Name(Id), &FieldCatalogue.Entry(Id)});
        FieldCatalogue.Entry(Id).Available = 0;
    }
}

class OptionsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SelectCodePages({437, 1252});
        FieldCatalogue.Reset();
        Options.Reset();
        Options.SortDirection = 1;
        Display({fiName});
        Dialog = std::make_unique<TOptionsDialog1>();
    }

    void TearDown() override
    {
        Dialog.reset();
        FieldCatalogue.Reset();
        Options.Reset();
    }

public:
    void Show()
    {
        Dialog->show();
        Dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get()));
    }

    template<class T = QWidget> T *Find(const char *ObjectName) const
    {
        T *Found = Dialog->findChild<T *>(QString::fromLatin1(ObjectName));
        EXPECT_NE(Found, nullptr) << ObjectName;
        return Found;
    }
    QListWidget *ListBox1() const { return Find<QListWidget>("ListBox1"); }
    QListWidget *ListBox2() const { return Find<QListWidget>("ListBox2"); }
    QComboBox *SortBy() const { return Find<QComboBox>("SortBy"); }
    QTabWidget *Notebook() const { return Find<QTabWidget>("Options1"); }

    static QStringList Items(const QListWidget *List)
    {
        QStringList Result;
        for (int Row = 0; Row < List->count(); ++Row)
            Result.append(List->item(Row)->text());
        return Result;
    }
    QStringList SortItems() const
    {
        QStringList Result;
        for (int I = 0; I < SortBy()->count(); ++I)
            Result.append(SortBy()->itemText(I));
        return Result;
    }
    // The sort field as the combo shows it; "(no selection)" when nothing is selected.
    QString SortField() const
    {
        return SortBy()->currentIndex() < 0 ? QStringLiteral("(no selection)")
                                            : SortBy()->currentText();
    }
    static QString Selected(const QListWidget *List)
    {
        const QList<QListWidgetItem *> Items = List->selectedItems();
        return Items.isEmpty() ? QString() : Items.first()->text();
    }

    void OpenSortingPage()
    {
        Notebook()->setCurrentIndex(1);
        QApplication::processEvents();
    }

    // The centre of the row in List's viewport, or a point below the last row.
    static QPoint RowPoint(const QListWidget *List, int Row)
    {
        if (Row >= List->count())
            return QPoint(5, List->viewport()->height() - 2);
        return List->visualItemRect(List->item(Row)).center();
    }

    // A click on the field, as the sysop selects it.
    void Pick(QListWidget *List, const QString &Text)
    {
        OpenSortingPage();
        const QList<QListWidgetItem *> Found = List->findItems(Text, Qt::MatchExactly);
        ASSERT_EQ(Found.size(), 1) << Text.toStdString();
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {},
                          List->visualItemRect(Found.first()).center());
        ASSERT_EQ(Selected(List), Text);
    }

    // A click on the button, on its page.
    void Click(const char *ObjectName)
    {
        auto *Button = Find<QAbstractButton>(ObjectName);
        for (QWidget *Page = Button; Page; Page = Page->parentWidget())
            if (Notebook()->indexOf(Page) >= 0 && Notebook()->currentWidget() != Page) {
                Notebook()->setCurrentWidget(Page);
                QApplication::processEvents();
            }
        // Near the left edge: a check box reacts only on its box and its text.
        QTest::mouseClick(Button, Qt::LeftButton, {},
                          QPoint(std::min(8, Button->width() / 2), Button->height() / 2));
    }

    void Ok()
    {
        Click("Button2");
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    }

    // The display fields Options holds, as catalogue ids; -1 for an entry outside it.
    static std::vector<int> DisplayedIds()
    {
        std::vector<int> Ids;
        for (const TDisplayField &Field : Options.DisplayFields)
            Ids.push_back(FieldCatalogue.IndexOfEntry(Field.Entry));
        return Ids;
    }
    static std::vector<int> AvailableMarks()
    {
        std::vector<int> Marks;
        for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
            Marks.push_back(FieldCatalogue.Entry(Id).Available);
        return Marks;
    }
    // The marks of a catalogue that displays exactly Ids.
    static std::vector<int> MarksFor(std::initializer_list<int> Ids)
    {
        std::vector<int> Marks(static_cast<std::size_t>(FieldCatalogue.Count()), 1);
        for (int Id : Ids)
            Marks[static_cast<std::size_t>(Id)] = 0;
        return Marks;
    }

    TScriptedPrompts Prompts;
    std::unique_ptr<TOptionsDialog1> Dialog;
};

// Every control carries its caption; nothing is narrower than its text needs; the client
// area is the designed one or larger, and fixed.
TEST_F(OptionsDialog, ControlsAndCaptions)
{
    Show();
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(Dialog->minimumSize(), Dialog->maximumSize());
    EXPECT_GE(Dialog->width(), 425);
    EXPECT_GE(Dialog->height(), 310);
    ASSERT_EQ(Notebook()->count(), 2);
    EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("&View"));
    EXPECT_EQ(Notebook()->tabText(1), QStringLiteral("Sorting/&Displaying"));

    struct TCaption
    {
        const char *Object;
        const char *Text;
    };
    const TCaption Captions[] = {
        {"CheckBox1", "Exchange emp&ty with (none)"},
        {"CheckBox2", "Show &vertical  separator"},
        {"CheckBox3", "Show &horizontal  separator"},
        {"CheckBox4", "F&ull screen EditUser dialog"},
        {"Button7", "&Font..."},
        {"AscendingButton", "Ascending"},
        {"DescendingButton", "Descending"},
        {"OneLeft", "<"},
        {"AllLeft", "<<"},
        {"OneRight", ">"},
        {"AllRight", ">>"},
        {"Button2", "OK"},
        {"Button1", "Cancel"},
    };
    for (int Page = 0; Page < 2; ++Page) {
        Notebook()->setCurrentIndex(Page);
        QApplication::processEvents();
        for (const TCaption &C : Captions) {
            auto *Button = Find<QAbstractButton>(C.Object);
            if (!Button || !Button->isVisible())
                continue;
            EXPECT_EQ(Button->text(), QString::fromUtf8(C.Text)) << C.Object;
            // Push buttons have a style minimum above what their text needs.
            const int Needed = qobject_cast<QPushButton *>(Button)
                ? Button->fontMetrics().horizontalAdvance(Button->text().remove(QLatin1Char('&')))
                    + 8
                : Button->sizeHint().width();
            EXPECT_GE(Button->width(), Needed) << C.Object;
            EXPECT_GE(Button->height(), Button->sizeHint().height()) << C.Object;
        }
    }
    EXPECT_TRUE(Find<QPushButton>("Button2")->isDefault());
    EXPECT_FALSE(Find<QPushButton>("Button1")->isDefault());
    EXPECT_EQ(Find<QGroupBox>("DirectionGroup")->title(), QStringLiteral("Sort D&irection:"));

    const struct
    {
        const char *Label;
        const char *Text;
        const char *Buddy;
    } Labels[] = {
        {"SortByLabel", "Sort &by:", "SortBy"},
        {"DisplayLabel", "Dis&play fields:", "ListBox1"},
        {"AvailableLabel", "&Available fileds:", "ListBox2"},
    };
    for (const auto &L : Labels) {
        auto *Label = Find<QLabel>(L.Label);
        EXPECT_EQ(Label->text(), QString::fromUtf8(L.Text));
        EXPECT_EQ(Label->buddy(), Find(L.Buddy));
        EXPECT_GE(Label->width(), Label->sizeHint().width()) << L.Label;
    }
    // The display list at the left, the available one at the right, the buttons between.
    EXPECT_LT(ListBox1()->x(), Find("OneLeft")->x());
    EXPECT_LT(Find("OneLeft")->x(), ListBox2()->x());
    EXPECT_LT(Find("OneLeft")->y(), Find("AllLeft")->y());
    EXPECT_LT(Find("AllLeft")->y(), Find("OneRight")->y());
    EXPECT_LT(Find("OneRight")->y(), Find("AllRight")->y());
}

// Tab and Shift+Tab go round one cycle from where the dialog opens: the page in its own order,
// then OK, Cancel and the notebook's tabs. The direction group's accelerator reaches its
// checked button from the start.
TEST_F(OptionsDialog, TabOrderOfTheSortingPage)
{
    Show();
    ASSERT_EQ(Notebook()->currentIndex(), 1);
    auto Walk = [](Qt::KeyboardModifiers Modifiers) {
        QWidget *Start = QApplication::focusWidget();
        QStringList Order;
        for (int I = 0; I < 30 && QApplication::focusWidget(); ++I) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Modifiers);
            Order.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                     : QStringLiteral("(none)"));
            if (QApplication::focusWidget() == Start)
                break;
        }
        // From SortBy on, whichever control the cycle started at.
        const qsizetype First = Order.indexOf(QStringLiteral("SortBy"));
        return First < 0 ? Order : Order.mid(First) + Order.mid(0, First);
    };
    const QStringList Cycle
        = Texts({"SortBy", "AscendingButton", "ListBox1", "OneLeft", "AllLeft", "OneRight",
                 "AllRight", "ListBox2", "Button2", "Button1", "qt_tabwidget_tabbar"});
    EXPECT_EQ(Walk(Qt::NoModifier), Cycle);
    QStringList Backwards(Cycle.rbegin(), Cycle.rend() - 1);
    Backwards.prepend(Cycle.front());
    EXPECT_EQ(Walk(Qt::ShiftModifier), Backwards);

    Dialog->hide();
    Dialog = std::make_unique<TOptionsDialog1>();
    Show();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Find("AscendingButton"));
}

// The first showing opens on the sorting page; later ones on the page last open.
TEST_F(OptionsDialog, NotebookKeepsItsPage)
{
    Show();
    EXPECT_EQ(Notebook()->currentIndex(), 1);
    Notebook()->setCurrentIndex(0);
    Click("Button1");
    Show();
    EXPECT_EQ(Notebook()->currentIndex(), 0);
}

TEST_F(OptionsDialog, FillsFromOptions)
{
    Options.ExchangeEmptyWithNone = true;
    Options.ShowVerticalSeparator = false;
    Options.ShowHorizontalSeparator = true;
    Options.TallEditUser = true;
    Options.SortDirection = 0; // anything but 1 is descending
    Display({fiLocation, fiName});
    Options.DisplayFields[0].Text = "location"; // as the INI file wrote it
    Options.SortingBy = 1 + fiLocation;
    Show();
    EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("CheckBox3")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("CheckBox4")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("DescendingButton")->isChecked());
    EXPECT_EQ(Items(ListBox1()), Texts({"location", "Name"}));
    EXPECT_EQ(Items(ListBox2()), NamesExcept({fiName, fiLocation}));
    EXPECT_EQ(SortItems(), Texts({"None", "location", "Name"}));
    EXPECT_EQ(SortField(), QStringLiteral("location")); // names match in any letter case
    EXPECT_EQ(Selected(ListBox1()), QString());
    EXPECT_EQ(Selected(ListBox2()), QString());

    // OK keeps the header as it was and the entry it belongs to.
    Ok();
    ASSERT_EQ(Options.DisplayFields.size(), 2U);
    EXPECT_EQ(Options.DisplayFields[0].Text, "location");
    EXPECT_EQ(DisplayedIds(), (std::vector<int> {fiLocation, fiName}));
    EXPECT_EQ(Options.SortingBy, 1 + fiLocation);
    EXPECT_EQ(Options.SortDirection, -1);
}

// The sort field the dialog opens with, and what OK stores when it is left alone.
TEST_F(OptionsDialog, SortFieldOnOpening)
{
    const struct
    {
        std::int16_t SortingBy;
        QString Shown;
        std::int16_t Stored;
    } Cases[] = {
        {0, None, 0},
        {1 + fiName, Name(fiName), 1 + fiName},
        {1 + fiCalls, Name(fiCalls), 1 + fiCalls},
        {1 + fiOrganization, QStringLiteral("(no selection)"), 0}, // not displayed
        {23, QStringLiteral("(no selection)"), 0}, // beyond the catalogue
        {-1, QStringLiteral("(no selection)"), 0},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.SortingBy);
        Display({fiName, fiCalls});
        Options.SortingBy = C.SortingBy;
        Show();
        EXPECT_EQ(SortField(), C.Shown);
        Ok();
        EXPECT_EQ(Options.SortingBy, C.Stored);
    }
}

// The move buttons, each from a small starting point, with the lists and the sort field after.
TEST_F(OptionsDialog, MoveButtons)
{
    struct TCase
    {
        const char *What;
        std::vector<int> Displayed;
        std::int16_t SortingBy;
        std::function<void(OptionsDialog &)> Act;
        QStringList ListBox1;
        QStringList ListBox2;
        QStringList SortItems;
        QString SortField;
    };
    const QString NoSelection = QStringLiteral("(no selection)");
    const auto Press = [](const char *Button, int List = 0, const QString &Item = {}) {
        return [=](OptionsDialog &T) {
            if (List == 1)
                T.Pick(T.ListBox1(), Item);
            if (List == 2)
                T.Pick(T.ListBox2(), Item);
            T.Click(Button);
        };
    };
    const QStringList Rest = NamesExcept({fiName, fiLocation});
    const TCase Cases[] = {
        {"< into an empty list makes the field the sort field",
         {},
         0,
         Press("OneLeft", 2, Name(fiCalls)),
         Names({fiCalls}),
         NamesExcept({fiCalls}),
         {None, Name(fiCalls)},
         Name(fiCalls)},
        {"< into a list keeps None",
         {fiName},
         0,
         Press("OneLeft", 2, Name(fiCalls)),
         Names({fiName, fiCalls}),
         NamesExcept({fiName, fiCalls}),
         {None, Name(fiName), Name(fiCalls)},
         None},
        {"< into a list keeps the sort field",
         {fiName},
         1 + fiName,
         Press("OneLeft", 2, Name(fiAlias)),
         Names({fiName, fiAlias}),
         NamesExcept({fiName, fiAlias}),
         {None, Name(fiName), Name(fiAlias)},
         Name(fiName)},
        {"< without a selection does nothing",
         {fiName},
         1 + fiName,
         Press("OneLeft"),
         Names({fiName}),
         NamesExcept({fiName}),
         {None, Name(fiName)},
         Name(fiName)},
        {"> of the sort field leaves none",
         {fiName, fiLocation},
         1 + fiLocation,
         Press("OneRight", 1, Name(fiLocation)),
         Names({fiName}),
         Rest + Names({fiLocation}),
         {None, Name(fiName)},
         NoSelection},
        {"> of another field keeps the sort field",
         {fiName, fiLocation},
         1 + fiLocation,
         Press("OneRight", 1, Name(fiName)),
         Names({fiLocation}),
         Rest + Names({fiName}),
         {None, Name(fiLocation)},
         Name(fiLocation)},
        {"> of the last field leaves none, not even None",
         {fiName},
         0,
         Press("OneRight", 1, Name(fiName)),
         {},
         NamesExcept({fiName}) + Names({fiName}),
         {None},
         NoSelection},
        {"> without a selection does nothing",
         {fiName},
         0,
         Press("OneRight"),
         Names({fiName}),
         NamesExcept({fiName}),
         {None, Name(fiName)},
         None},
        {"<< selects the first display field",
         {fiLocation, fiName},
         1 + fiName,
         Press("AllLeft"),
         Names({fiLocation, fiName}) + Rest,
         {},
         QStringList {None} + Names({fiLocation, fiName}) + Rest,
         Name(fiLocation)},
        {">> leaves only None, unselected",
         {fiName, fiLocation},
         1 + fiName,
         Press("AllRight"),
         {},
         Rest + Names({fiName, fiLocation}),
         {None},
         NoSelection},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.What);
        Display({});
        for (int Id : C.Displayed) {
            Options.DisplayFields.push_back({FieldCatalogue.Name(Id), &FieldCatalogue.Entry(Id)});
            FieldCatalogue.Entry(Id).Available = 0;
        }
        Options.SortingBy = C.SortingBy;
        Show();
        C.Act(*this);
        EXPECT_EQ(Items(ListBox1()), C.ListBox1);
        EXPECT_EQ(Items(ListBox2()), C.ListBox2);
        EXPECT_EQ(SortItems(), C.SortItems);
        EXPECT_EQ(SortField(), C.SortField);
        // A moved field is not selected where it lands, and nothing stays selected where it
        // was.
        EXPECT_EQ(Selected(ListBox1()), QString());
        EXPECT_EQ(Selected(ListBox2()), QString());
        Click("Button1");
    }
}

// ">>" then OK: no sort field, no display field, every mark Available.
TEST_F(OptionsDialog, AllRightThenOk)
{
    Display({fiName, fiCalls});
    Options.SortingBy = 1 + fiCalls;
    Show();
    Click("AllRight");
    Ok();
    EXPECT_EQ(Options.SortingBy, 0);
    EXPECT_TRUE(Options.DisplayFields.empty());
    EXPECT_EQ(AvailableMarks(), MarksFor({}));
}

// Reordering by a drop within the display list; the sort items keep the order of adding.
TEST_F(OptionsDialog, ReorderWithinTheDisplayList)
{
    const struct
    {
        int From;
        int Onto; // 5: below the last item
        std::vector<int> Order; // 1-based, as the fields stood
    } Cases[] = {
        {0, 3, {2, 3, 4, 1, 5}}, {3, 0, {4, 1, 2, 3, 5}}, {1, 5, {1, 3, 4, 5, 2}},
        {4, 5, {1, 2, 3, 4, 5}}, {2, 2, {1, 2, 3, 4, 5}}, {4, 0, {5, 1, 2, 3, 4}},
    };
    const std::initializer_list<int> Five
        = {fiName, fiLocation, fiOrganization, fiAddress1, fiAddress2};
    for (const auto &C : Cases) {
        SCOPED_TRACE(testing::Message() << C.From << " onto " << C.Onto);
        Display(Five);
        Options.SortingBy = 1 + fiOrganization;
        Show();
        const QStringList Before = Items(ListBox1());
        Pick(ListBox1(), Before[C.From]);
        Dialog->ListBox1DragDrop(ListBox1(), RowPoint(ListBox1(), C.Onto));
        QStringList Expected;
        for (int N : C.Order)
            Expected.append(Before[N - 1]);
        EXPECT_EQ(Items(ListBox1()), Expected);
        EXPECT_EQ(SortItems(), QStringList {None} + Before);
        EXPECT_EQ(SortField(), Name(fiOrganization));
        EXPECT_TRUE(Items(ListBox2()) == NamesExcept(Five));
        Ok();
        std::vector<int> Ids;
        for (int N : C.Order)
            Ids.push_back(FieldCatalogue.IndexOfName(Before[N - 1].toStdString()));
        EXPECT_EQ(DisplayedIds(), Ids);
    }
}

TEST_F(OptionsDialog, ReorderWithinTheAvailableList)
{
    Show();
    const QStringList Before = Items(ListBox2());
    Pick(ListBox2(), Before[0]);
    Dialog->ListBox2DragDrop(ListBox2(), RowPoint(ListBox2(), 2));
    EXPECT_EQ(Items(ListBox2()).mid(0, 4),
              (QStringList {Before[1], Before[2], Before[0], Before[3]}));
    EXPECT_EQ(Selected(ListBox2()), QString()); // moved like any other removal
    EXPECT_EQ(SortItems(), (QStringList {None, Name(fiName)}));
}

// Drops from one list onto the other move the field to the drop position.
TEST_F(OptionsDialog, DropsBetweenTheLists)
{
    Display({fiName, fiLocation, fiCalls});
    Options.SortingBy = 1 + fiLocation;
    Show();

    // Display to Available, onto the first item.
    Pick(ListBox1(), Name(fiCalls));
    Dialog->ListBox2DragDrop(ListBox1(), RowPoint(ListBox2(), 0));
    EXPECT_EQ(Items(ListBox1()), Names({fiName, fiLocation}));
    EXPECT_EQ(Items(ListBox2()).first(), Name(fiCalls));
    EXPECT_EQ(SortItems(), (QStringList {None, Name(fiName), Name(fiLocation)}));
    EXPECT_EQ(SortField(), Name(fiLocation));

    // The sort field dropped on Available leaves none.
    Pick(ListBox1(), Name(fiLocation));
    Dialog->ListBox2DragDrop(ListBox1(), RowPoint(ListBox2(), 1));
    EXPECT_EQ(Items(ListBox2()).mid(0, 2), Names({fiCalls, fiLocation}));
    EXPECT_EQ(SortField(), QStringLiteral("(no selection)"));

    // Available to Display, onto the first item; the sort items grow at the end.
    Pick(ListBox2(), Name(fiAlias));
    Dialog->ListBox1DragDrop(ListBox2(), RowPoint(ListBox1(), 0));
    EXPECT_EQ(Items(ListBox1()), Names({fiAlias, fiName}));
    EXPECT_EQ(SortItems(), (QStringList {None, Name(fiName), Name(fiAlias)}));
    EXPECT_EQ(Selected(ListBox1()), QString());
    EXPECT_EQ(Selected(ListBox2()), QString());

    // The last display field away, then one back into the empty list: it becomes the sort
    // field.
    Click("AllRight");
    Pick(ListBox2(), Name(fiBirthday));
    Dialog->ListBox1DragDrop(ListBox2(), RowPoint(ListBox1(), 0));
    EXPECT_EQ(Items(ListBox1()), Names({fiBirthday}));
    EXPECT_EQ(SortField(), Name(fiBirthday));

    Ok();
    EXPECT_EQ(DisplayedIds(), (std::vector<int> {fiBirthday}));
    EXPECT_EQ(Options.SortingBy, 1 + fiBirthday);
    EXPECT_EQ(AvailableMarks(), MarksFor({fiBirthday}));
}

TEST_F(OptionsDialog, DropsOnSortBy)
{
    Display({fiName, fiLocation});
    Show();
    // A display field becomes the sort field.
    Pick(ListBox1(), Name(fiLocation));
    Dialog->SortByDragDrop(ListBox1());
    EXPECT_EQ(SortField(), Name(fiLocation));
    EXPECT_EQ(Items(ListBox1()), Names({fiName, fiLocation}));
    // An available field is displayed at the end and made the sort field in one step.
    Pick(ListBox2(), Name(fiCalls));
    Dialog->SortByDragDrop(ListBox2());
    EXPECT_EQ(Items(ListBox1()), Names({fiName, fiLocation, fiCalls}));
    EXPECT_EQ(SortItems(), (QStringList {None, Name(fiName), Name(fiLocation), Name(fiCalls)}));
    EXPECT_EQ(SortField(), Name(fiCalls));
    EXPECT_EQ(Items(ListBox2()), NamesExcept({fiName, fiLocation, fiCalls}));
    Ok();
    EXPECT_EQ(Options.SortingBy, 1 + fiCalls);
    EXPECT_EQ(DisplayedIds(), (std::vector<int> {fiName, fiLocation, fiCalls}));
}

TEST_F(OptionsDialog, WhatADragMayDropOn)
{
    Display({fiName});
    Show();
    EXPECT_TRUE(Dialog->ListBox1DragOver(ListBox1()));
    EXPECT_TRUE(Dialog->ListBox1DragOver(ListBox2()));
    EXPECT_FALSE(Dialog->ListBox1DragOver(SortBy()));
    EXPECT_FALSE(Dialog->ListBox1DragOver(nullptr));
    EXPECT_FALSE(Dialog->ListBox1DragOver(Find("Button2")));
    Click("AllRight");
    EXPECT_FALSE(Dialog->ListBox1DragOver(ListBox1()));
    Click("AllLeft");
    EXPECT_FALSE(Dialog->ListBox1DragOver(ListBox2()));
}

// Real drags with the mouse: press on a field, move, release over the target. The drag runs a
// nested loop, so the rest of the gesture comes from a timer.
TEST_F(OptionsDialog, MouseDrags)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "the offscreen platform has no drag and drop; run under xcb";
    const QString NoSelection = QStringLiteral("(no selection)");
    const struct
    {
        const char *What;
        const char *Source;
        int Row;
        const char *Target;
        int TargetRow;
        QStringList ListBox1;
        QString FirstAvailable;
        QString SortField;
    } Cases[] = {
        {"the sort field onto Available", "ListBox1", 1, "ListBox2", 0, Names({fiName}),
         Name(fiLocation), NoSelection},
        {"a display field onto the sort field", "ListBox1", 0, "SortBy", 0,
         Names({fiName, fiLocation}), Name(fiOrganization), Name(fiName)},
        {"an available field onto Display", "ListBox2", 0, "ListBox1", 0,
         Names({fiOrganization, fiName, fiLocation}), Name(fiAddress1), Name(fiLocation)},
        {"a display field onto another", "ListBox1", 1, "ListBox1", 0, Names({fiLocation, fiName}),
         Name(fiOrganization), Name(fiLocation)},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.What);
        Display({fiName, fiLocation});
        Options.SortingBy = 1 + fiLocation;
        Show();
        OpenSortingPage();
        auto *Source = Find<QListWidget>(C.Source);
        QWidget *Target = Find(C.Target);
        if (auto *List = qobject_cast<QListWidget *>(Target))
            Target = List->viewport();
        const QPoint Start = RowPoint(Source, C.Row);
        const QPoint Point = Target == Find("SortBy")
            ? Target->rect().center()
            : RowPoint(qobject_cast<QListWidget *>(Target->parentWidget()), C.TargetRow);
        bool Dropped = false;
        QTimer::singleShot(0, [&] {
            QTest::mouseMove(Target, Point);
            QTest::mouseMove(Target, Point + QPoint(1, 0));
            QTest::mouseRelease(Target, Qt::LeftButton, {}, Point);
            Dropped = true;
        });
        QTest::mousePress(Source->viewport(), Qt::LeftButton, {}, Start);
        const int Far = QApplication::startDragDistance() + 5;
        QTest::mouseMove(Source->viewport(), Start + QPoint(0, Far / 2));
        QTest::mouseMove(Source->viewport(), Start + QPoint(Far, Far));
        QTRY_VERIFY(Dropped);
        EXPECT_EQ(Items(ListBox1()), C.ListBox1);
        EXPECT_EQ(Items(ListBox2()).value(0), C.FirstAvailable);
        EXPECT_EQ(SortField(), C.SortField);
        Click("Button1");
    }
}

// OK writes every option; the display fields are the catalogue's own entries, so their widths
// carry over.
TEST_F(OptionsDialog, OkWritesEveryOption)
{
    Display({fiName, fiLocation});
    FieldCatalogue.Entry(fiCalls).Width = 77;
    Options.Font = {"Courier", 10, TFontSpec::Italic, 0x336699};
    Show();
    Click("CheckBox1");
    Click("CheckBox2");
    Click("CheckBox4");
    Click("DescendingButton");
    Pick(ListBox2(), Name(fiCalls));
    Click("OneLeft");
    Pick(ListBox1(), Name(fiName));
    Click("OneRight");
    SortBy()->setCurrentIndex(SortBy()->findText(Name(fiCalls)));
    Ok();
    EXPECT_TRUE(Options.ExchangeEmptyWithNone);
    EXPECT_TRUE(Options.ShowVerticalSeparator);
    EXPECT_FALSE(Options.ShowHorizontalSeparator);
    EXPECT_TRUE(Options.TallEditUser);
    EXPECT_EQ(Options.Font, (TFontSpec {"Courier", 10, TFontSpec::Italic, 0x336699}));
    EXPECT_EQ(Options.SortDirection, -1);
    EXPECT_EQ(Options.SortingBy, 1 + fiCalls);
    ASSERT_EQ(DisplayedIds(), (std::vector<int> {fiLocation, fiCalls}));
    EXPECT_EQ(Options.DisplayFields[1].Entry, &FieldCatalogue.Entry(fiCalls));
    EXPECT_EQ(Options.DisplayFields[1].Entry->Width, 77);
    EXPECT_EQ(Options.DisplayFields[1].Text, "Calls");
    EXPECT_EQ(AvailableMarks(), MarksFor({fiLocation, fiCalls}));
    EXPECT_TRUE(Prompts.Messages.isEmpty());

    // Ascending and "None" the other way; Return in a list presses the default button.
    Show();
    Click("AscendingButton");
    SortBy()->setCurrentIndex(0);
    ListBox1()->setFocus();
    QTest::keyClick(ListBox1(), Qt::Key_Return);
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Options.SortDirection, 1);
    EXPECT_EQ(Options.SortingBy, 0);
}

// A field name the catalogue lacks is reported once for each, skipped, and OK still closes.
TEST_F(OptionsDialog, ErrorInFields)
{
    Display({fiName});
    Show();
    ListBox2()->addItem(QStringLiteral("Shoe size"));
    ListBox2()->addItem(QStringLiteral("Hat size"));
    ListBox1()->addItem(QStringLiteral("Favourite colour"));
    Ok();
    EXPECT_EQ(Prompts.Messages, QStringList(3, QStringLiteral("Error in Fields")));
    EXPECT_EQ(DisplayedIds(), (std::vector<int> {fiName}));
    EXPECT_EQ(AvailableMarks(), MarksFor({fiName}));
}

// Cancel after moves and choices leaves Options as it was, and the next showing starts from
// Options again.
TEST_F(OptionsDialog, CancelLeavesOptionsAlone)
{
    Display({fiName, fiLocation});
    Options.SortingBy = 1 + fiLocation;
    Options.ExchangeEmptyWithNone = true;
    const std::vector<int> Marks = AvailableMarks();
    Show();
    const QStringList Display1 = Items(ListBox1());
    const QStringList Available = Items(ListBox2());
    const QStringList Sort = SortItems();

    const auto Meddle = [this] {
        Click("CheckBox1");
        Click("CheckBox3");
        Click("DescendingButton");
        Pick(ListBox1(), Name(fiLocation));
        Click("OneRight");
        Pick(ListBox2(), Name(fiAlias));
        Dialog->SortByDragDrop(ListBox2());
        Click("AllLeft");
    };
    for (const bool ByEscape : {false, true}) {
        SCOPED_TRACE(ByEscape ? "Escape" : "Cancel");
        Meddle();
        if (ByEscape)
            QTest::keyClick(Dialog.get(), Qt::Key_Escape);
        else
            Click("Button1");
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_EQ(Dialog->result(), QDialog::Rejected);
        EXPECT_EQ(DisplayedIds(), (std::vector<int> {fiName, fiLocation}));
        EXPECT_EQ(Options.SortingBy, 1 + fiLocation);
        EXPECT_EQ(Options.SortDirection, 1);
        EXPECT_TRUE(Options.ExchangeEmptyWithNone);
        EXPECT_FALSE(Options.ShowHorizontalSeparator);
        EXPECT_EQ(AvailableMarks(), Marks);

        Show();
        EXPECT_EQ(Items(ListBox1()), Display1);
        EXPECT_EQ(Items(ListBox2()), Available);
        EXPECT_EQ(SortItems(), Sort);
        EXPECT_EQ(SortField(), Name(fiLocation));
        EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
        EXPECT_FALSE(Find<QCheckBox>("CheckBox3")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>("AscendingButton")->isChecked());
    }
    Click("Button1");
}

// The font dialog works on a copy: Cancel in the Options dialog drops the choice, OK keeps it
// with the colour the font had; a cancelled font dialog changes nothing.
TEST_F(OptionsDialog, Font)
{
    Options.Font = {"MS Sans Serif", 8, 0, 0x112233};
    QFont Chosen(QStringLiteral("Nurvel Test Serif"));
    Chosen.setPointSize(13);
    Chosen.setBold(true);
    Chosen.setUnderline(true);

    Show();
    Prompts.FontAnswers.push_back(Chosen);
    Click("Button7");
    ASSERT_EQ(Prompts.FontRequests.size(), 1);
    EXPECT_EQ(Prompts.FontRequests[0].family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Prompts.FontRequests[0].pointSize(), 8);
    Click("Button1");
    EXPECT_EQ(Options.Font, (TFontSpec {"MS Sans Serif", 8, 0, 0x112233}));

    // The next showing starts from Options.Font; a second choice replaces the first.
    Show();
    Prompts.FontAnswers.push_back(QFont(QStringLiteral("Other Face"), 20));
    Prompts.FontAnswers.push_back(Chosen);
    Prompts.FontAnswers.push_back(std::nullopt);
    Click("Button7");
    EXPECT_EQ(Prompts.FontRequests[1].family(), QStringLiteral("MS Sans Serif"));
    Click("Button7");
    EXPECT_EQ(Prompts.FontRequests[2].family(), QStringLiteral("Other Face"));
    Click("Button7");
    EXPECT_EQ(Prompts.FontRequests[3].family(), QStringLiteral("Nurvel Test Serif"));
    EXPECT_TRUE(Prompts.FontRequests[3].bold());
    // Returning from the font dialog does not refill the controls.
    EXPECT_TRUE(Dialog->isVisible());
    Ok();
    EXPECT_EQ(
        Options.Font,
        (TFontSpec {"Nurvel Test Serif", 13, TFontSpec::Bold | TFontSpec::Underline, 0x112233}));
}

// Coming back to the dialog from elsewhere keeps the sysop's unfinished moves.
TEST_F(OptionsDialog, ReactivationKeepsTheMoves)
{
    Display({fiName});
    Show();
    Pick(ListBox2(), Name(fiCalls));
    Click("OneLeft");
    // As when the sysop comes back from the font dialog or from another program.
    QEvent Deactivate(QEvent::WindowDeactivate);
    QEvent Activate(QEvent::WindowActivate);
    QApplication::sendEvent(Dialog.get(), &Deactivate);
    QApplication::sendEvent(Dialog.get(), &Activate);
    EXPECT_EQ(Items(ListBox1()), Names({fiName, fiCalls}));
}

} // namespace
