// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The texts follow the locale's language: Russian from the built-in catalogue, and for C or a
// language without one the program's English texts exactly.
#include "mainformfixture.h"

#include <QMenu>
#include <QMenuBar>

#include "gui/translations.h"

namespace {

// The letter after the "&" of a menu text, upper-cased; none for a text without one.
QChar Mnemonic(const QString &Text)
{
    for (qsizetype I = 0; I + 1 < Text.size(); ++I) {
        if (Text[I] != u'&')
            continue;
        if (Text[I + 1] != u'&')
            return Text[I + 1].toUpper();
        ++I;
    }
    return {};
}

class TranslationsTest : public TMainFormTest
{
protected:
    ~TranslationsTest() override { InstallTranslations(QLocale::c()); }
};

TEST_F(TranslationsTest, TheWindowSpeaksTheLocalesLanguage)
{
    struct TTexts
    {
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
        const TTexts &Texts;
    } Cases[] = {{"ru_RU", true, Russian}, {"C", false, English}, {"en_GB", false, English}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Locale);
        EXPECT_EQ(InstallTranslations(QLocale(Q(Case.Locale))), Case.Catalogue);
        WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
        TMainForm &Main = Start();
        QStringList Menus;
        for (QAction *Item : Child<QMenuBar>("MainMenu1")->actions())
            Menus.append(Item->text());
        EXPECT_EQ(Menus, Case.Texts.Menus);
        EXPECT_EQ(Main.windowTitle(), Q(Case.Texts.Caption));
        EXPECT_EQ(Action("Exit1")->text(), Q(Case.Texts.Exit));

        Script.Answers.push_back(TPrompts::TAnswer::Yes);
        Action("Removeuser1")->trigger();
        EXPECT_EQ(Script.Questions.takeLast(), Q(Case.Texts.Question));
        EXPECT_EQ(Action("Undo1")->text(), Q(Case.Texts.Undo));

        // In every menu, and in the menu bar, each underlined letter picks one item.
        std::vector<const QWidget *> Lists {Child<QMenuBar>("MainMenu1")};
        for (const QMenu *Menu : Main.findChildren<QMenu *>())
            Lists.push_back(Menu);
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
        Script.OpenAnswers.push_back(Q(Dir.File("missing.brv")));
        Action("Open1")->trigger();
        EXPECT_EQ(Script.Messages.takeLast(),
                  Q(Case.Texts.Message).arg(Q(Dir.File("missing.brv"))));
        Form.reset();
    }
}

} // namespace
