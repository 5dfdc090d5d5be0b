// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "gui/fieldnames.h"

#include <QCoreApplication>

#include "fields/catalogue.h"
#include "gui/ansiqt.h"

namespace {

// Turns a field name as spelled by the caller into the one shown on screen. The spelling is looked
// up in the catalogue, and the catalogue's own name, not the caller's, is the key for the
// translation. The name table marks those keys for extraction and is handed out as a read-only
// view.
constexpr const char *Context = "FieldNames";

// The catalogue's names, for the translation tools; the catalogue itself is free of Qt.
constexpr const char *Names[] = {
    QT_TRANSLATE_NOOP("FieldNames", "Name"),
    QT_TRANSLATE_NOOP("FieldNames", "Location"),
    QT_TRANSLATE_NOOP("FieldNames", "Organization"),
    QT_TRANSLATE_NOOP("FieldNames", "1st address"),
    QT_TRANSLATE_NOOP("FieldNames", "2nd address"),
    QT_TRANSLATE_NOOP("FieldNames", "3rd address"),
    QT_TRANSLATE_NOOP("FieldNames", "Comment"),
    QT_TRANSLATE_NOOP("FieldNames", "Password"),
    QT_TRANSLATE_NOOP("FieldNames", "Voice phone"),
    QT_TRANSLATE_NOOP("FieldNames", "Data phone"),
    QT_TRANSLATE_NOOP("FieldNames", "Language"),
    QT_TRANSLATE_NOOP("FieldNames", "Calls"),
    QT_TRANSLATE_NOOP("FieldNames", "Uploads"),
    QT_TRANSLATE_NOOP("FieldNames", "Downloads"),
    QT_TRANSLATE_NOOP("FieldNames", "Uploads (Kb)"),
    QT_TRANSLATE_NOOP("FieldNames", "Downloads (Kb)"),
    QT_TRANSLATE_NOOP("FieldNames", "Today (Kb)"),
    QT_TRANSLATE_NOOP("FieldNames", "Messages posted"),
    QT_TRANSLATE_NOOP("FieldNames", "Last date"),
    QT_TRANSLATE_NOOP("FieldNames", "First date"),
    QT_TRANSLATE_NOOP("FieldNames", "Birthday"),
    QT_TRANSLATE_NOOP("FieldNames", "Alias"),
};

} // namespace

QString FieldDisplayName(const QString &Stored)
{
    const int Id = FieldCatalogue.IndexOfName(QStringToAnsi(Stored));
    if (Id < 0)
        return Stored;
    const std::string &Name = FieldCatalogue.Name(Id);
    const QString Translated = QCoreApplication::translate(Context, Name.c_str());
    // Without a translation, translate returns its source text, so equality means there is none.
    // "calls" then stays "calls" rather than becoming the catalogue's "Calls"; a translation
    // spelled just like the source ends the same way.
    return Translated == QString::fromStdString(Name) ? Stored : Translated;
}

std::span<const char *const> TranslatedFieldNames()
{
    // The span refers to the static array, so it stays valid for the whole run.
    return Names;
}
