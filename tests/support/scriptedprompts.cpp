#include "scriptedprompts.h"

#include <gtest/gtest.h>

TScriptedPrompts::TScriptedPrompts()
    : Previous_(SetPrompts(this))
{
}

TScriptedPrompts::~TScriptedPrompts()
{
    SetPrompts(Previous_);
}

void TScriptedPrompts::Message(QWidget *, const QString &Text)
{
    Messages.append(Text);
}

TPrompts::TAnswer TScriptedPrompts::Ask(QWidget *, const QString &Text, bool WithCancel)
{
    Questions.append(Text);
    if (Answers.empty()) {
        ADD_FAILURE() << "unscripted question: " << Text.toStdString();
        return WithCancel ? TAnswer::Cancel : TAnswer::No;
    }
    const TAnswer Answer = Answers.front();
    Answers.pop_front();
    return Answer;
}

std::optional<QString> TScriptedPrompts::OpenFile(QWidget *, const TFileRequest &Request)
{
    OpenRequests.append(Request);
    if (OpenAnswers.empty()) {
        ADD_FAILURE() << "unscripted open dialog";
        return std::nullopt;
    }
    auto Answer = OpenAnswers.front();
    OpenAnswers.pop_front();
    return Answer;
}

std::optional<QString> TScriptedPrompts::SaveFile(QWidget *, const TFileRequest &Request)
{
    SaveRequests.append(Request);
    if (SaveAnswers.empty()) {
        ADD_FAILURE() << "unscripted save dialog";
        return std::nullopt;
    }
    auto Answer = SaveAnswers.front();
    SaveAnswers.pop_front();
    return Answer;
}
