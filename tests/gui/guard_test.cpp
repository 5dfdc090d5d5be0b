// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The command guards: a slot lets no exception out and shows its message; a scope's tail runs
// once however the scope ends, and never hides the exception that ended it.
#include "gui/guard.h"

#include <QAction>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "support/scriptedprompts.h"

namespace {

TEST(Guard, CommandDropsTheSignalsArgumentsAndShowsAFailure)
{
    TScriptedPrompts Prompts;
    QAction Item;
    int Runs = 0;
    QObject::connect(&Item, &QAction::triggered, &Item, Command([&] { ++Runs; }));
    QObject::connect(&Item, &QAction::triggered, &Item,
                     Command([] { throw std::runtime_error("Disk full"); }));
    Item.trigger();
    EXPECT_EQ(Runs, 1);
    EXPECT_EQ(Prompts.Messages, QStringList {QStringLiteral("Disk full")});
}

TEST(Guard, FinallyRunsItsTailOnceAndKeepsTheFirstException)
{
    const struct
    {
        const char *Case;
        bool BodyThrows, TailThrows;
        const char *Escaping; // the message that leaves the scope, or nullptr
    } Cases[] = {
        {"a plain end", false, false, nullptr},
        {"the body fails", true, false, "body"},
        {"the tail fails after a plain end", false, true, "tail"},
        {"both fail: the body's goes on", true, true, "body"},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        int Tails = 0;
        std::string Escaped;
        try {
            const TFinally Tail([&] {
                ++Tails;
                if (Case.TailThrows)
                    throw std::runtime_error("tail");
            });
            if (Case.BodyThrows)
                throw std::runtime_error("body");
        } catch (const std::runtime_error &Error) {
            Escaped = Error.what();
        }
        EXPECT_EQ(Tails, 1);
        EXPECT_EQ(Escaped, Case.Escaping ? Case.Escaping : "");
    }
}

} // namespace
