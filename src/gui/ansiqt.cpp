// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "gui/ansiqt.h"

#include "platform/codepages.h"

QString AnsiToQString(std::string_view Ansi)
{
    QString Text(static_cast<qsizetype>(Ansi.size()), Qt::Uninitialized);
    for (qsizetype I = 0; I < Text.size(); ++I)
        Text[I] = QChar(AnsiToUnicode(static_cast<unsigned char>(Ansi[static_cast<size_t>(I)])));
    return Text;
}

std::string QStringToAnsi(const QString &Text)
{
    std::string Ansi(static_cast<size_t>(Text.size()), '\0');
    for (qsizetype I = 0; I < Text.size(); ++I)
        Ansi[static_cast<size_t>(I)] = static_cast<char>(UnicodeToAnsi(Text[I].unicode()));
    return Ansi;
}
