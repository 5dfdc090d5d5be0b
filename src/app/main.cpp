// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The program: its command line, the application object, the code pages and date format of
// the system, the forms, and the message loop.
#include <QApplication>
#include <QLocale>
#include <csignal>
#include <memory>

#include "app/commandline.h"
#include "app/startupprobe.h"
#include "dialogs/forms.h"
#include "gui/programicon.h"
#include "gui/translations.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/nurvelclipboard.h"
#include "platform/codepagechoice.h"
#include "platform/dateformat.h"
#include "platform/programdir.h"

int main(int argc, char **argv)
{
    // Past a file size limit a write then fails with "File too large" instead of the signal
    // ending the program, and its unsaved edits with it.
    std::signal(SIGXFSZ, SIG_IGN);
    const TCommandLine Line = ParseCommandLine(argc, argv);
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nurvel"));
    // No display name: Qt would add it to every window's caption. The message boxes carry the
    // application title themselves.
    QApplication::setApplicationVersion(QStringLiteral(NURVEL_VERSION));
    // The desktop entry's name, so that the desktop matches the windows with its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(NURVEL_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    // The texts follow the user's language; with none of ours (C, English) the English ones.
    InstallTranslations(QLocale::system());
    // Named as the program's help file; no command opens it.
    App.setProperty("HelpFile", QStringLiteral("NURVEL.HLP"));

    SelectStartupCodePages(IniFileName());
    SetShortDateFormat(SystemShortDateFormat());
    RouteCoreMessagesToPrompts();

    // The clipboard watcher lives from before the first window to the end of the program.
    const auto Clipboard = std::make_unique<TNurvelClipboard>();
    PrivateClipboard = Clipboard.get();

    auto Main = std::make_unique<TMainForm>(nullptr, Line.FileName);
    MainForm = Main.get();
    const TDialogForms Dialogs;
    QuitWhenShownIfAsked(*MainForm);
    MainForm->show();
    const int Result = QApplication::exec();
    // The main window saves the options as it goes, so it goes before the dialogs.
    Main.reset();
    MainForm = nullptr;
    PrivateClipboard = nullptr; // the watcher itself goes last, with this scope
    return Result;
}
