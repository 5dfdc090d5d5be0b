// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "gui/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <iterator>
#include <memory>
#include <string_view>

// Puts the program's texts into the user's language in two ways: catalogues from the resources are
// installed as Qt translators, and English messages of the core are matched against a table of
// fixed beginnings. The second uses the first, since a matched message is looked up through
// QCoreApplication::translate and so stays English until a catalogue that has it is installed.
bool InstallTranslations(const QLocale &Locale)
{
    // Static, because the application keeps only a pointer to an installed translator: the objects
    // must outlive this call.
    static std::unique_ptr<QTranslator> Own;
    static std::unique_ptr<QTranslator> Qt;
    for (std::unique_ptr<QTranslator> *Installed : {&Own, &Qt})
        if (*Installed) {
            QCoreApplication::removeTranslator(Installed->get());
            Installed->reset();
        }
    const auto Load = [&Locale](std::unique_ptr<QTranslator> &Slot, const QString &Name) {
        auto Translator = std::make_unique<QTranslator>();
        // On failure the slot stays empty and the new translator is deleted without having been
        // installed.
        if (!Translator->load(Locale, Name, QStringLiteral("_"), QStringLiteral(":/translations")))
            return false;
        QCoreApplication::installTranslator(Translator.get());
        // Moving the unique_ptr leaves the translator at the same address, so the pointer just
        // installed stays good.
        Slot = std::move(Translator);
        return true;
    };
    // Qt searches the translator installed last first, so the program's own texts win over Qt's.
    // Whether Qt's catalogue was found does not affect the result.
    Load(Qt, QStringLiteral("qt"));
    return Load(Own, QStringLiteral("nurvel"));
}

QString TranslatedCoreMessage(const std::string &Text)
{
    // The fixed part of each message the core raises or reports, and its source text here.
    static constexpr struct
    {
        std::string_view Prefix;
        const char *Source; // with %1 for the rest, where the message has one
    } Known[] = {
        {"Error while opening the file ",
         QT_TRANSLATE_NOOP("TCoreMessage", "Error while opening the file %1")},
        {"Unable to write to ", QT_TRANSLATE_NOOP("TCoreMessage", "Unable to write to %1")},
        {"List index out of bounds", QT_TRANSLATE_NOOP("TCoreMessage", "List index out of bounds")},
        {"Invalid argument to date encode",
         QT_TRANSLATE_NOOP("TCoreMessage", "Invalid argument to date encode")},
        {"There are no data on clipboard",
         QT_TRANSLATE_NOOP("TCoreMessage", "There are no data on clipboard")},
        {"Read beyond end of file", QT_TRANSLATE_NOOP("TCoreMessage", "Read beyond end of file")},
        {"Not a regular file", QT_TRANSLATE_NOOP("TCoreMessage", "Not a regular file")},
        {"Not a user base", QT_TRANSLATE_NOOP("TCoreMessage", "Not a user base")},
        {"The file was replaced, but the system could not confirm that the change is on disk: ",
         QT_TRANSLATE_NOOP("TCoreMessage",
                           "The file was replaced, but the system could not "
                           "confirm that the change is on disk: %1")},
    };
    const std::string_view Whole(Text);
    for (const auto &Message : Known) {
        if (!Whole.starts_with(Message.Prefix))
            continue;
        const std::string_view Rest = Whole.substr(Message.Prefix.size());
        const bool HasRest = std::string_view(Message.Source).find("%1") != std::string_view::npos;
        // A message without %1 must match to its end: "Not a regular file" followed by more text
        // is passed over here. For "Unable to write to /tmp/a" the rest is "/tmp/a", which takes
        // the place of %1.
        if (!HasRest && !Rest.empty())
            continue;
        // The context must be the one given to QT_TRANSLATE_NOOP in the table, or the lookup finds
        // nothing.
        QString Translated = QCoreApplication::translate("TCoreMessage", Message.Source);
        return HasRest
            ? Translated.arg(QString::fromUtf8(Rest.data(), static_cast<qsizetype>(Rest.size())))
            : Translated;
    }
    return QString::fromUtf8(Text);
}
