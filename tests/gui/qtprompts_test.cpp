// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The real question box behind a choice of the program's own buttons: its captions and keys.
#include "gui/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs Act on the box once it is up, from the box's own event loop.
void WhenBoxShows(std::function<void(QMessageBox &)> Act)
{
    // Choose does not return until the box is answered, so the timer is started before that call
    // and fires inside the box's event loop. Ticks that find no active message box do nothing, and
    // the next one tries again 10 ms later.
    auto *Poll = new QTimer;
    QObject::connect(Poll, &QTimer::timeout, [Poll, Act] {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!Box)
            return;
        // Stopped before Act, so that no later tick can act a second time. The timer is still
        // emitting its signal here, hence deleteLater and not delete.
        Poll->stop();
        Poll->deleteLater();
        Act(*Box);
    });
    Poll->start(10);
}

TEST(QtPrompts, ChooseOffersItsButtonsAndDefaultsToTheSafeOne)
{
    const QStringList Buttons {QStringLiteral("&Merge"), QStringLiteral("&Reload"),
                               QStringLiteral("&Save anyway"), QStringLiteral("Cancel")};
    const auto Key = [](Qt::Key Pressed) {
        return [Pressed](QMessageBox &Box) { QTest::keyClick(&Box, Pressed); };
    };
    const struct
    {
        const char *Name;
        // Default and Chosen are indexes into Buttons: Key_S picks "&Save anyway", so 2 is
        // expected. Esc gives 3, the last argument of Choose, even where Default is 0.
        int Default;
        std::function<void(QMessageBox &)> Act;
        int Chosen;
    } Cases[] = {
        {"Enter: the safe default", 3, Key(Qt::Key_Return), 3},
        {"Esc", 3, Key(Qt::Key_Escape), 3},
        {"Enter: a default of its own", 0, Key(Qt::Key_Return), 0},
        {"Esc beside a default of its own", 0, Key(Qt::Key_Escape), 3},
        {"the underlined letter", 0, Key(Qt::Key_S), 2},
        {"a click", 0,
         [](QMessageBox &Box) {
             for (QAbstractButton *Button : Box.buttons())
                 if (Button->text() == QStringLiteral("&Reload"))
                     QTest::mouseClick(Button, Qt::LeftButton);
         },
         1},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QStringList Seen;
        QString Title;
        QString Text;
        bool Question = false;
        // Capturing the locals by reference works because they outlive the call of Choose below,
        // during which this runs.
        WhenBoxShows([&](QMessageBox &Box) {
            Title = Box.windowTitle();
            Text = Box.text();
            Question = Box.icon() == QMessageBox::Question;
            for (QAbstractButton *Button : Box.buttons())
                Seen.append(Button->text());
            // Comes last, since the key or click closes the box that was just read.
            Case.Act(Box);
        });
        EXPECT_EQ(Prompts().Choose(nullptr, QStringLiteral("Changed."), Buttons, Case.Default, 3),
                  Case.Chosen);
        EXPECT_EQ(Title, QStringLiteral("Nurvel"));
        EXPECT_EQ(Text, QStringLiteral("Changed."));
        EXPECT_TRUE(Question);
        // Both lists are sorted because a message box lays out its buttons by role and platform,
        // not in the order given.
        Seen.sort();
        QStringList Expected = Buttons;
        Expected.sort();
        EXPECT_EQ(Seen, Expected);
    }
}

} // namespace
