// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "gui/ansiqt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "platform/codepagechoice.h"
#include "platform/codepages.h"

// Converts text between single-byte ANSI and Qt strings, and fills and reads a combo box of code
// page pairs. Both conversions go one unit at a time, so the result has as many units as the
// input. The combo carries each pair twice, as a translated label and as plain text in the item
// data, and only the data is parsed back.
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

namespace {

QString CodePagesName(const TCodePagePair &Pair)
{
    const char *Languages = nullptr;
    if (Pair == TCodePagePair {437, 1252})
        Languages = QT_TRANSLATE_NOOP("CodePages", "US English");
    else if (Pair == TCodePagePair {850, 1252})
        Languages = QT_TRANSLATE_NOOP("CodePages", "Western European");
    else if (Pair == TCodePagePair {852, 1250})
        Languages = QT_TRANSLATE_NOOP("CodePages", "Central European");
    else if (Pair == TCodePagePair {866, 1251})
        Languages = QT_TRANSLATE_NOOP("CodePages", "Cyrillic");
    QString Pages = QString::fromStdString(CodePagesText(Pair));
    if (!Languages)
        return Pages;
    // Both arguments go into one arg call, so a percent sign in the first is not taken for a place
    // marker.
    return QCoreApplication::translate("CodePages", "%1 (%2)")
        .arg(Pages, QCoreApplication::translate("CodePages", Languages));
}

} // namespace

void FillCodePagesCombo(QComboBox &Combo, const TCodePagePair &Current)
{
    Combo.clear();
    std::vector<TCodePagePair> Pairs = KnownCodePagePairs();
    if (std::find(Pairs.begin(), Pairs.end(), Current) == Pairs.end())
        Pairs.push_back(Current);
    for (const TCodePagePair &Pair : Pairs) {
        // The data keeps the untranslated text, so ComboCodePages does not depend on the language
        // of the label.
        Combo.addItem(CodePagesName(Pair), QString::fromStdString(CodePagesText(Pair)));
        if (Pair == Current)
            Combo.setCurrentIndex(Combo.count() - 1);
    }
}

TCodePagePair ComboCodePages(const QComboBox &Combo)
{
    // With no item selected the data is an invalid QVariant, whose text names no pair, so the
    // active pair is returned.
    return ParseCodePages(Combo.currentData().toString().toStdString())
        .value_or(CurrentCodePages());
}
