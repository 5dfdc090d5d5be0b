// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Every message box and file dialog of the program goes through this interface, so that the
// program shows Qt's dialogs and tests answer them by script.
class TPrompts
{
public:
    enum class TAnswer { Yes, No, Cancel };

    struct TFileRequest
    {
        QString Title; // empty: the dialog's own
        QString Directory;
        QStringList Filters; // Qt filter strings; the first is selected
        QString DefaultSuffix;
        QString FileName = {}; // in the file-name box, selected, when the dialog opens
    };

    virtual ~TPrompts() = default;

    // A plain notice: OK button, no icon, titled "Nurvel".
    virtual void Message(QWidget *Parent, const QString &Text) = 0;
    // A question with the question icon: Yes/No, or Yes/No/Cancel. Closing the box is Cancel
    // (or No where there is no Cancel).
    virtual TAnswer Ask(QWidget *Parent, const QString &Text, bool WithCancel) = 0;
    // A question with buttons of its own, left to right: the index of the button chosen.
    // Enter chooses Default; closing the box (Esc) chooses Escape, the safe choice. The two may
    // be one button.
    virtual int Choose(QWidget *Parent, const QString &Text, const QStringList &Buttons,
                       int Default, int Escape)
        = 0;
    // The chosen file's full name, or nothing when the dialog was cancelled. Open allows only
    // an existing file; Save asks before replacing one.
    virtual std::optional<QString> OpenFile(QWidget *Parent, const TFileRequest &Request) = 0;
    virtual std::optional<QString> SaveFile(QWidget *Parent, const TFileRequest &Request) = 0;
    // The font dialog on Initial: the chosen font, or nothing when it was cancelled.
    virtual std::optional<QFont> ChooseFont(QWidget *Parent, const QFont &Initial) = 0;
};

// The prompts in use: Qt's dialogs unless a test installed its own.
TPrompts &Prompts();
// Installs Replacement (not owned) and returns the previous one; nullptr restores Qt's.
TPrompts *SetPrompts(TPrompts *Replacement);

// The application's title, the caption of its message boxes.
inline const QString ApplicationTitle = QStringLiteral("Nurvel");
