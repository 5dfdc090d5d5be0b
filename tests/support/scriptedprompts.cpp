// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "scriptedprompts.h"

#include <gtest/gtest.h>

namespace {

// The next scripted file answer; nullopt is a cancelled dialog.
std::optional<QString> TakeFirst(std::deque<std::optional<QString>> &Answers)
{
    // The caller must have checked that the queue is not empty, as front() on an empty deque is
    // undefined. The answer is copied out before pop_front() destroys it.
    const bool Chosen = Answers.front().has_value();
    const QString File = Chosen ? *Answers.front() : QString();
    Answers.pop_front();
    if (!Chosen)
        return std::nullopt;
    return File;
}

} // namespace

// SetPrompts hands back the prompts installed until now, kept for the destructor to put back.
TScriptedPrompts::TScriptedPrompts()
    : Previous_(SetPrompts(this))
{ }

TScriptedPrompts::~TScriptedPrompts()
{
    // Nested instances must go in reverse order of creation, or this reinstates one that is
    // already gone.
    SetPrompts(Previous_);
}

void TScriptedPrompts::Message(QWidget *, const QString &Text)
{
    Messages.append(Text);
}

TPrompts::TAnswer TScriptedPrompts::Ask(QWidget *, const QString &Text, bool WithCancel)
{
    Questions.append(Text);
    // Runs after the text is recorded and before the queue is checked, so the callback can see the
    // question and still script its answer.
    if (WhileAsking)
        WhileAsking();
    if (Answers.empty()) {
        // ADD_FAILURE does not end the test, so an answer is still needed; No stands in where
        // Cancel was not offered.
        ADD_FAILURE() << "unscripted question: " << Text.toStdString();
        return WithCancel ? TAnswer::Cancel : TAnswer::No;
    }
    const TAnswer Answer = Answers.front();
    Answers.pop_front();
    return Answer;
}

int TScriptedPrompts::Choose(QWidget *, const QString &Text, const QStringList &Buttons,
                             int Default, int Escape)
{
    Choices.append(Text);
    ChoiceDefaults.append(Default);
    ChoiceEscapes.append(Escape);
    QStringList Captions;
    // Caption is a copy because remove() edits in place; "&Save" becomes "Save".
    for (QString Caption : Buttons)
        Captions.append(Caption.remove(QLatin1Char('&')));
    ChoiceButtons.append(Captions);
    if (WhileAsking)
        WhileAsking();
    if (ChoiceAnswers.empty()) {
        ADD_FAILURE() << "unscripted choice: " << Text.toStdString();
        return Escape;
    }
    const QString Answer = ChoiceAnswers.front();
    ChoiceAnswers.pop_front();
    // An exact, case-sensitive match: "No" among "Yes", "No" gives 1, an unknown caption -1. The
    // answer is used up either way.
    const int Chosen = static_cast<int>(Captions.indexOf(Answer));
    if (Chosen < 0) {
        ADD_FAILURE() << "no button " << Answer.toStdString() << " in: " << Text.toStdString();
        return Escape;
    }
    return Chosen;
}

std::optional<QString> TScriptedPrompts::OpenFile(QWidget *, const TFileRequest &Request)
{
    OpenRequests.append(Request);
    // An empty queue fails the test, while a queued nullopt is a scripted cancel; the caller gets
    // nullopt from both.
    if (OpenAnswers.empty()) {
        ADD_FAILURE() << "unscripted open dialog";
        return std::nullopt;
    }
    return TakeFirst(OpenAnswers);
}

std::optional<QString> TScriptedPrompts::SaveFile(QWidget *, const TFileRequest &Request)
{
    SaveRequests.append(Request);
    if (SaveAnswers.empty()) {
        ADD_FAILURE() << "unscripted save dialog";
        return std::nullopt;
    }
    return TakeFirst(SaveAnswers);
}

std::optional<QFont> TScriptedPrompts::ChooseFont(QWidget *, const QFont &Initial)
{
    FontRequests.append(Initial);
    if (FontAnswers.empty()) {
        ADD_FAILURE() << "unscripted font dialog";
        return std::nullopt;
    }
    // Same order as in TakeFirst: copy, then pop, so a cancel is used up too.
    const bool Chosen = FontAnswers.front().has_value();
    const QFont Font = Chosen ? *FontAnswers.front() : QFont();
    FontAnswers.pop_front();
    if (!Chosen)
        return std::nullopt;
    return Font;
}
