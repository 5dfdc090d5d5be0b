// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace {

// The options QGuiApplication and QApplication take for themselves; known here only so that
// they pass, hidden from --help.
const char *const QtValueOptions[]
    = {"platform",        "platformpluginpath", "platformtheme", "plugin",
       "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
       "display",         "geometry",           "name",          "style",
       "stylesheet",      "qmljsdebugger"};
const char *const QtFlagOptions[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

[[noreturn]] void Refuse(const QString &Problem, const QString &Program)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qUtf8Printable(Program),
                 qUtf8Printable(Problem), qUtf8Printable(Program));
    std::exit(2);
}

} // namespace

TCommandLine ParseCommandLine(int argc, char **argv)
{
    // A core application gives the parser the program's name and arguments, needs no display,
    // and goes before the real application object is made.
    const QCoreApplication Core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Nurvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NURVEL_VERSION));
    QCommandLineParser Parser;
    Parser.setApplicationDescription(
        QStringLiteral("Edit the user base of a Brevand bulletin board system."));
    // Qt's options are single words behind one dash: -platform, not -p -l -a...
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.addHelpOption();
    Parser.addVersionOption();
    Parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("The user base file to open instead of the remembered one."),
        QStringLiteral("[file]"));
    for (const char *Name : QtValueOptions) {
        QCommandLineOption Option(QString::fromLatin1(Name), QString(), QStringLiteral("value"));
        Option.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(Option);
    }
    for (const char *Name : QtFlagOptions) {
        QCommandLineOption Option(QString::fromLatin1(Name));
        Option.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(Option);
    }

    const QString Program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    if (!Parser.parse(QCoreApplication::arguments()))
        Refuse(Parser.errorText(), Program);
    // Prints and ends the program for --help, --help-all and --version.
    Parser.process(QCoreApplication::arguments());

    const QStringList Files = Parser.positionalArguments();
    if (Files.size() > 1)
        Refuse(QStringLiteral("only one user base file may be given"), Program);
    TCommandLine Line;
    if (!Files.isEmpty())
        Line.FileName
            = QFile::encodeName(QDir::cleanPath(QFileInfo(Files.first()).absoluteFilePath()))
                  .toStdString();
    return Line;
}
