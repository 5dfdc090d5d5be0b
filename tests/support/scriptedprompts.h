// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include "gui/prompts.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

// Answers the program's message boxes and file dialogs by script and records what was shown.
// Installed for its lifetime. An unscripted question fails the test and answers Cancel (a
// choice: its escape button); an unscripted file dialog fails the test and is cancelled.
class TScriptedPrompts final : public TPrompts
{
public:
    TScriptedPrompts();
    ~TScriptedPrompts() override;

    QStringList Messages; // every Message text, in order
    QStringList Questions; // every Ask text, in order
    QStringList Choices; // every Choose text, in order
    QList<QStringList> ChoiceButtons; // the buttons of each, '&' marks dropped
    QList<int> ChoiceDefaults; // the default button (Enter) of each
    QList<int> ChoiceEscapes; // the escape button (Esc) of each
    QList<TFileRequest> OpenRequests;
    QList<TFileRequest> SaveRequests;

    std::deque<TAnswer> Answers;
    // Runs while a question is open, before it is answered: a test puts a real box up here to
    // move the focus away as the program's question box does.
    std::function<void()> WhileAsking;
    std::deque<QString> ChoiceAnswers; // the caption of the button to choose, without '&'
    std::deque<std::optional<QString>> OpenAnswers; // nullopt: cancel
    std::deque<std::optional<QString>> SaveAnswers;
    QList<QFont> FontRequests; // the initial font of every font dialog
    std::deque<std::optional<QFont>> FontAnswers; // nullopt: cancel

    void Message(QWidget *Parent, const QString &Text) override;
    TAnswer Ask(QWidget *Parent, const QString &Text, bool WithCancel) override;
    int Choose(QWidget *Parent, const QString &Text, const QStringList &Buttons, int Default,
               int Escape) override;
    std::optional<QString> OpenFile(QWidget *Parent, const TFileRequest &Request) override;
    std::optional<QString> SaveFile(QWidget *Parent, const TFileRequest &Request) override;
    std::optional<QFont> ChooseFont(QWidget *Parent, const QFont &Initial) override;

private:
    TPrompts *Previous_;
};
