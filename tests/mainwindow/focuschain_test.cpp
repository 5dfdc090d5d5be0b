// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Every form's focus chain: one cycle that holds every control Tab can reach. A form whose tab
// stops name a container before its own children splits the chain into separate cycles, and
// Tab then stops moving.
#include "mainformfixture.h"

#include <QSet>

#include "dialogs/aboutbox.h"
#include "dialogs/infodialog1.h"
#include "dialogs/optionsdialog1.h"

namespace {

// The widgets of Form's own window that take the focus by Tab.
QSet<QWidget *> TabStops(QWidget &Form)
{
    QSet<QWidget *> Result;
    for (QWidget *Child : Form.findChildren<QWidget *>())
        if (Child->window() == &Form && (Child->focusPolicy() & Qt::TabFocus)
            && !Child->focusProxy())
            Result.insert(Child);
    return Result;
}

QString Names(const QSet<QWidget *> &Widgets)
{
    QStringList Result;
    for (const QWidget *Widget : Widgets)
        Result.append(Widget->objectName().isEmpty()
                          ? QString::fromUtf8(Widget->metaObject()->className())
                          : Widget->objectName());
    Result.sort();
    return Result.join(QStringLiteral(", "));
}

void ExpectOneCycle(QWidget &Form)
{
    SCOPED_TRACE(Form.objectName().toStdString());
    const auto Total = Form.findChildren<QWidget *>().size() + 1;
    QSet<QWidget *> Visited;
    QWidget *At = &Form;
    for (qsizetype Step = 0; Step <= Total; ++Step) {
        QWidget *Next = At->nextInFocusChain();
        ASSERT_NE(Next, nullptr);
        EXPECT_EQ(Next->previousInFocusChain(), At) << "links differ at " << Step;
        if (Next == &Form)
            break;
        EXPECT_FALSE(Visited.contains(Next))
            << "a cycle without the form, at " << Next->objectName().toStdString();
        if (Visited.contains(Next))
            return;
        Visited.insert(Next);
        At = Next;
    }
    EXPECT_EQ(At->nextInFocusChain(), &Form) << "the chain never comes back to the form";
    const QSet<QWidget *> Missing = TabStops(Form) - Visited;
    EXPECT_TRUE(Missing.isEmpty()) << "outside the chain: " << Names(Missing).toStdString();
}

class FocusChainTest : public TMainFormTest
{
};

TEST_F(FocusChainTest, EveryFormIsOneCycle)
{
    TMainForm &Main = StartShown();
    ExpectOneCycle(Main);
    ExpectOneCycle(*Main.FindDialog1());
    ExpectOneCycle(*SmallEditBox);
    ExpectOneCycle(*LargeEditBox);
    TOptionsDialog1 Options1;
    ExpectOneCycle(Options1);
    TAboutBox About;
    ExpectOneCycle(About);
    TInfoDialog1 Info;
    ExpectOneCycle(Info);
}

} // namespace
