// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The texts follow the locale's language: Russian from the built-in catalogue, and for C or a
// language without one the program's English texts exactly.
#include "mainformfixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "dialogs/optionsdialog1.h"
#include "gui/fieldnames.h"
#include "gui/translations.h"

#include <span>

namespace {

// The letter after the "&" of a menu text, upper-cased; none for a text without one.
QChar Mnemonic(const QString &Text)
{
    // Stops one short of the end so that the next character can be read; a lone "&" at the very
    // end therefore gives no letter.
    for (qsizetype I = 0; I + 1 < Text.size(); ++I) {
        if (Text[I] != u'&')
            continue;
        if (Text[I + 1] != u'&')
            return Text[I + 1].toUpper();
        // A doubled "&" stands for the character itself, so both are passed over: "R&&D" has no
        // letter, while "R&&D &Lab" gives L.
        ++I;
    }
    return {};
}

class TranslationsTest : public TMainFormTest
{
protected:
    // The translations belong to the whole program, not to one window. Going back to C here
    // restores the English texts for later tests, even when an assertion has ended this one early.
    ~TranslationsTest() override { InstallTranslations(QLocale::c()); }
};

TEST_F(TranslationsTest, TheWindowSpeaksTheLocalesLanguage)
{
    struct TTexts
    {
        // The titles in the order of the menu bar, with their "&" marks.
        QStringList Menus;
        const char *Caption, *Exit, *Question, *Undo, *Message;
    };
    const TTexts Russian {{QStringLiteral("&Файл"), QStringLiteral("&Правка"),
                           QStringLiteral("П&оиск"), QStringLiteral("По&льзователи"),
                           QStringLiteral("&Справка")},
                          "Список пользователей [1/2]",
                          "&Выход",
                          "Удалить пользователя Anna?",
                          "&Отменить: удаление «Anna»",
                          "Ошибка при открытии файла %1"};
    const TTexts English {{QStringLiteral("&File"), QStringLiteral("&Edit"),
                           QStringLiteral("&Search"), QStringLiteral("&Users"),
                           QStringLiteral("&Help")},
                          "User list [1/2]",
                          "E&xit",
                          "Remove user Anna?",
                          "&Undo Remove Anna",
                          "Error while opening the file %1"};
    const struct
    {
        const char *Locale;
        bool Catalogue;
        // A reference, so the two sets of texts must be declared before the table and outlive it;
        // C and en_GB share the English one.
        const TTexts &Texts;
    } Cases[] = {{"ru_RU", true, Russian}, {"C", false, English}, {"en_GB", false, English}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Locale);
        // Installed before the window is made, so that its texts come out in this language. The
        // result tells whether a catalogue was found. C runs after ru_RU and so also shows that
        // the Russian texts are taken away again.
        EXPECT_EQ(InstallTranslations(QLocale(Q(Case.Locale))), Case.Catalogue);
        WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
        TMainForm &Main = Start();
        QStringList Menus;
        for (QAction *Item : Child<QMenuBar>("MainMenu1")->actions())
            Menus.append(Item->text());
        EXPECT_EQ(Menus, Case.Texts.Menus);
        EXPECT_EQ(Main.windowTitle(), Q(Case.Texts.Caption));
        EXPECT_EQ(Action("Exit1")->text(), Q(Case.Texts.Exit));

        // The answer has to be queued before the command that asks for it.
        Script.Answers.push_back(TPrompts::TAnswer::Yes);
        Action("Removeuser1")->trigger();
        EXPECT_EQ(Script.Questions.takeLast(), Q(Case.Texts.Question));
        EXPECT_EQ(Action("Undo1")->text(), Q(Case.Texts.Undo));

        // In every menu, and in the menu bar, each underlined letter picks one item.
        std::vector<const QWidget *> Lists {Child<QMenuBar>("MainMenu1")};
        // Submenus are found as well, since the search goes through all descendants.
        for (const QMenu *Menu : Main.findChildren<QMenu *>())
            Lists.push_back(Menu);
        // The letters are collected afresh for each list: two menus may use the same letter, but
        // one menu may not use it twice.
        for (const QWidget *Menu : Lists) {
            QList<QChar> Letters;
            for (const QAction *Item : Menu->actions())
                if (const QChar Letter = Mnemonic(Item->text()); !Letter.isNull()) {
                    EXPECT_FALSE(Letters.contains(Letter))
                        << Item->text().toStdString() << " in " << Menu->objectName().toStdString();
                    Letters.append(Letter);
                }
        }

        // The core's notices keep their file name.
        Script.Answers.push_back(TPrompts::TAnswer::No);
        // The removal above left an unsaved change, so the No already queued answers the question
        // about saving it, and this answer then names the file to open. No such file was written,
        // which brings up the error message.
        Script.OpenAnswers.push_back(Q(Dir.File("missing.brv")));
        Action("Open1")->trigger();
        EXPECT_EQ(Script.Messages.takeLast(),
                  Q(Case.Texts.Message).arg(Q(Dir.File("missing.brv"))));
        Form.reset();
    }
}

// The grid's headers and the Options field lists name the fields in the language of the texts,
// whatever their spelling in the options file, which keeps that spelling.
TEST_F(TranslationsTest, FieldsAreNamedInTheLanguageOfTheTexts)
{
    const struct
    {
        const char *Locale;
        // Headers are the columns of the grid, Available the first two entries of the other list
        // in Options. For "name" the Russian header is "Имя", while under C the file's own
        // spelling shows unchanged.
        QStringList Headers, Available;
    } Cases[] = {
        {"ru_RU",
         {QStringLiteral("Имя"), QStringLiteral("Получено (Кб)"), QStringLiteral("Последний вход")},
         {QStringLiteral("Город"), QStringLiteral("Организация")}},
        {"C",
         {QStringLiteral("name"), QStringLiteral("DOWNLOADS (KB)"), QStringLiteral("Last date")},
         {QStringLiteral("Location"), QStringLiteral("Organization")}},
    };
    // Four fields are listed, but "Shoe size" is not a field of the program, so three columns are
    // expected.
    const std::string Ini = "[Sorting]\nCount=4\nField1=name\nField2=DOWNLOADS (KB)\n"
                            "Field3=Last date\nField4=Shoe size\n";
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Locale);
        InstallTranslations(QLocale(Q(Case.Locale)));
        // The catalogue and the options are emptied before the file is written and the window
        // started, so that no names remain from the round in the other language.
        FieldCatalogue.Reset();
        Options.Reset();
        WriteIni(Ini);
        WriteUsers({MakeUser("Anna")});
        TMainForm &Main = Start();
        QStringList Headers;
        // All columns are gathered and compared as one list, so a column too many fails as well as
        // a wrong name.
        for (int Column = 0; Column < Main.GridModel()->columnCount(); ++Column)
            Headers.append(Main.GridModel()->headerData(Column, Qt::Horizontal).toString());
        EXPECT_EQ(Headers, Case.Headers);

        // OK in Options writes back the names as the file spells them.
        TOptionsDialog1 Dialog;
        // The dialog is not shown; its handlers are called directly. This one has to come first,
        // as the lists are checked next and then written back by Button2Click.
        Dialog.FormActivate();
        auto *Available = Dialog.findChild<QListWidget *>(QStringLiteral("ListBox2"));
        auto *Shown = Dialog.findChild<QListWidget *>(QStringLiteral("ListBox1"));
        ASSERT_NE(Available, nullptr);
        ASSERT_NE(Shown, nullptr);
        EXPECT_EQ(Available->item(0)->text(), Case.Available[0]);
        EXPECT_EQ(Available->item(1)->text(), Case.Available[1]);
        EXPECT_EQ(Shown->item(0)->text(), Case.Headers[0]);
        Script.Messages.clear();
        Dialog.Button2Click();
        ASSERT_EQ(Options.DisplayFields.size(), 3u); // an unknown field is left out at loading
        // In the Russian round the list showed "Имя", yet the option must hold "name" again; the
        // translated text must not find its way into the options.
        EXPECT_EQ(Options.DisplayFields[0].Text, "name");
        EXPECT_EQ(Options.DisplayFields[1].Text, "DOWNLOADS (KB)");
        Form.reset();
        // Saved and read back, so the spelling is checked in the file too and not only in memory.
        Options.SaveToIni(IniPath(), false);
        EXPECT_EQ(IniValue("Sorting", "Field2"), "DOWNLOADS (KB)");
    }
}

// The filter's count takes the Russian plural of its total: "из 21 пользователя".
TEST_F(TranslationsTest, TheFilterCountTakesTheRussianPlural)
{
    // The singular form goes with totals that end in 1 but not in 11. So 1 and 21 take
    // "пользователя", while 11 and 111 take "пользователей", as do 2, 5 and 22.
    InstallTranslations(QLocale(QStringLiteral("ru_RU")));
    const struct
    {
        int Users;
        const char *Count;
    } Cases[] = {
        {1, "1 из 1 пользователя"},        {2, "2 из 2 пользователей"},
        {5, "5 из 5 пользователей"},       {11, "11 из 11 пользователей"},
        {21, "21 из 21 пользователя"},     {22, "22 из 22 пользователей"},
        {111, "111 из 111 пользователей"},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Users);
        std::vector<TUserRecord> Users;
        // Each name begins with "user", so the filter typed below keeps everyone and both numbers
        // are the total, as in "21 из 21".
        for (int I = 0; I < Case.Users; ++I)
            Users.push_back(MakeUser("user " + std::to_string(I)));
        WriteUsers(Users);
        TMainForm &Main = StartShown();
        Main.activateWindow();
        // focusWidget() below gives null while no window of the program is active, so the test
        // waits for that first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
        Main.Grid()->setFocus();
        // Ctrl+K moves the focus from the grid to the filter field, and the next keys go to
        // whatever holds the focus.
        QTest::keyClick(Main.Grid(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("user"));
        EXPECT_EQ(Child<QLabel>("FilterCount")->text(), Q(Case.Count));
        Form.reset();
    }
}

// Every catalogue field has its name in the translations' table.
TEST_F(TranslationsTest, EveryFieldHasATranslatableName)
{
    const std::span<const char *const> Names = TranslatedFieldNames();
    // Must hold before the loop, which reads the table by field number, and a span does not check
    // its bounds.
    ASSERT_EQ(static_cast<int>(Names.size()), FieldCatalogue.Count());
    // The table is matched by position: the entry at each number must be the catalogue's name for
    // that number, so a new field needs its entry in the same place.
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        EXPECT_EQ(FieldCatalogue.Name(Id), Names[static_cast<std::size_t>(Id)]);
    // With Russian installed, a name that comes back unchanged has no translation.
    InstallTranslations(QLocale(QStringLiteral("ru_RU")));
    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        EXPECT_NE(FieldDisplayName(Q(FieldCatalogue.Name(Id))), Q(FieldCatalogue.Name(Id)))
            << FieldCatalogue.Name(Id);
}

// In Russian each underlined letter of the full-screen edit dialog reaches one control.
TEST_F(TranslationsTest, TheFullScreenEditDialogsAcceleratorsAreUniqueInRussian)
{
    InstallTranslations(QLocale(QStringLiteral("ru_RU")));
    TLargeEditBox Box;
    QStringList Texts;
    // Labels, buttons and group titles go into one list, because within one dialog they compete
    // for the same letters.
    for (const QLabel *Label : Box.findChildren<QLabel *>())
        Texts.append(Label->text());
    for (const QAbstractButton *Button : Box.findChildren<QAbstractButton *>())
        Texts.append(Button->text());
    for (const QGroupBox *Group : Box.findChildren<QGroupBox *>())
        Texts.append(Group->title());
    // Keeps the text along with its letter, so that a failure can name both controls.
    QMap<QChar, QString> Owners;
    int Marked = 0;
    for (const QString &Text : Texts) {
        const QChar Letter = Mnemonic(Text);
        if (Letter.isNull())
            continue;
        // Counts the marked texts, clashes included. Without the minimum below, a dialog in which
        // no texts were found would pass.
        ++Marked;
        EXPECT_FALSE(Owners.contains(Letter))
            << Text.toStdString() << " and " << Owners.value(Letter).toStdString();
        Owners.insert(Letter, Text);
    }
    EXPECT_GE(Marked, 28); // the labels and groups were found, in Russian
    EXPECT_TRUE(Owners.contains(QChar(u'Ж'))) << "not the Russian texts";
}

} // namespace
