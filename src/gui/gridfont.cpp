// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "gui/gridfont.h"

#include <QApplication>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>

// Converts between the font record of the options and a QFont, in both directions. What the record
// leaves open comes from the application font, so a QApplication must exist first. The style
// travels as bit flags, one for each of four attributes.
QFont GridFont(const TFontSpec &Stored)
{
    QFont Font = QApplication::font();
    Font.setFamilies({QString::fromUtf8(Stored.Name)});
    Font.setStyleHint(QFont::SansSerif);
    // Qt accepts only point sizes above zero; for 0 or less the application font's size stays.
    if (Stored.Size > 0)
        Font.setPointSize(Stored.Size);
    Font.setBold((Stored.Style & TFontSpec::Bold) != 0);
    Font.setItalic((Stored.Style & TFontSpec::Italic) != 0);
    Font.setUnderline((Stored.Style & TFontSpec::Underline) != 0);
    Font.setStrikeOut((Stored.Style & TFontSpec::StrikeOut) != 0);
    return Font;
}

TFontSpec StoredGridFont(const QFont &Chosen)
{
    TFontSpec Result;
    const QStringList Families = Chosen.families();
    // GridFont sets the face through the family list, so the list's first entry is read before the
    // single family name.
    Result.Name = (Families.isEmpty() ? Chosen.family() : Families.first()).toUtf8().toStdString();
    // A font sized in pixels has no point size of its own; take the one it is drawn at.
    const int Points = Chosen.pointSize() > 0 ? Chosen.pointSize() : QFontInfo(Chosen).pointSize();
    // At least 1, so that GridFont applies the size when it reads the result back.
    Result.Size = std::max(Points, 1);
    Result.Style = static_cast<std::uint8_t>((Chosen.bold() ? TFontSpec::Bold : 0)
                                             | (Chosen.italic() ? TFontSpec::Italic : 0)
                                             | (Chosen.underline() ? TFontSpec::Underline : 0)
                                             | (Chosen.strikeOut() ? TFontSpec::StrikeOut : 0));
    return Result;
}
