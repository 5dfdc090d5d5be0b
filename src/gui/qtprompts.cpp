// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "gui/prompts.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Asks the user through Qt's message boxes and its file and font dialogs, each run modally, so a
// call returns only when the user has answered. Opening and saving share Run, which sets up one
// QFileDialog for either mode, and a picker that is dismissed gives std::nullopt. Callers reach
// the object through Prompts(), which follows a pointer that SetPrompts can turn to another
// TPrompts; that pointer is never null.
class TQtPrompts final : public TPrompts
{
public:
    void Message(QWidget *Parent, const QString &Text) override
    {
        QMessageBox Box(QMessageBox::NoIcon, ApplicationTitle, Text, QMessageBox::Ok, Parent);
        Box.exec();
    }

    TAnswer Ask(QWidget *Parent, const QString &Text, bool WithCancel) override
    {
        auto Buttons = QMessageBox::Yes | QMessageBox::No;
        if (WithCancel)
            Buttons |= QMessageBox::Cancel;
        QMessageBox Box(QMessageBox::Question, ApplicationTitle, Text, Buttons, Parent);
        // Escape or closing the box counts as the mildest answer on offer: Cancel where there is
        // one, else No.
        Box.setEscapeButton(WithCancel ? QMessageBox::Cancel : QMessageBox::No);
        switch (Box.exec()) {
        case QMessageBox::Yes:
            return TAnswer::Yes;
        case QMessageBox::No:
            return TAnswer::No;
        default:
            return WithCancel ? TAnswer::Cancel : TAnswer::No;
        }
    }

    int Choose(QWidget *Parent, const QString &Text, const QStringList &Buttons, int Default,
               int Escape) override
    {
        QMessageBox Box(QMessageBox::Question, ApplicationTitle, Text, QMessageBox::NoButton,
                        Parent);
        // Kept in the order of the captions, so that a button's place here is the index the caller
        // gets back.
        QList<QAbstractButton *> Added;
        for (const QString &Caption : Buttons)
            Added.append(Box.addButton(Caption, QMessageBox::ActionRole));
        // An index outside the captions, such as -1, names no button and leaves the choice of a
        // default to Qt.
        if (Default >= 0 && Default < Added.size())
            Box.setDefaultButton(qobject_cast<QPushButton *>(Added[Default]));
        if (Escape >= 0 && Escape < Added.size())
            Box.setEscapeButton(Added[Escape]);
        Box.exec();
        // Buttons made from captions have no standard code to return, so the clicked one is looked
        // up: the second of three gives 1. If none of them was clicked, indexOf gives -1 and the
        // caller gets Escape back just as it was passed.
        const int Chosen = static_cast<int>(Added.indexOf(Box.clickedButton()));
        return Chosen >= 0 ? Chosen : Escape;
    }

    std::optional<QString> OpenFile(QWidget *Parent, const TFileRequest &Request) override
    {
        return Run(Parent, Request, QFileDialog::AcceptOpen);
    }

    std::optional<QString> SaveFile(QWidget *Parent, const TFileRequest &Request) override
    {
        return Run(Parent, Request, QFileDialog::AcceptSave);
    }

    std::optional<QFont> ChooseFont(QWidget *Parent, const QFont &Initial) override
    {
        QFontDialog Dialog(Initial, Parent);
        Dialog.setObjectName(QStringLiteral("FontDialog1"));
        Dialog.setOption(QFontDialog::DontUseNativeDialog);
        if (Dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return Dialog.selectedFont();
    }

private:
    // Qt's own dialog, so that it behaves the same on every desktop.
    static std::optional<QString> Run(QWidget *Parent, const TFileRequest &Request,
                                      QFileDialog::AcceptMode Mode)
    {
        QFileDialog Dialog(Parent, Request.Title, Request.Directory);
        Dialog.setObjectName(Mode == QFileDialog::AcceptOpen ? QStringLiteral("OpenDialog1")
                                                             : QStringLiteral("SaveDialog1"));
        // Set ahead of the other properties and before fileNameEdit is looked up: that line edit
        // belongs to Qt's own widgets, which a native dialog does not show.
        Dialog.setOption(QFileDialog::DontUseNativeDialog);
        Dialog.setOption(QFileDialog::ReadOnly, false);
        Dialog.setAcceptMode(Mode);
        // ExistingFile accepts only a file that is there; AnyFile lets a save name a new one.
        Dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        Dialog.setNameFilters(Request.Filters);
        if (!Request.Filters.isEmpty())
            Dialog.selectNameFilter(Request.Filters.first());
        Dialog.setDefaultSuffix(Request.DefaultSuffix);
        if (!Request.FileName.isEmpty()) {
            Dialog.selectFile(Request.FileName);
            // Typing replaces the offered name.
            if (auto *Name = Dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                Name->selectAll();
        }
        if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return Dialog.selectedFiles().first();
    }
};

TQtPrompts QtPrompts;
TPrompts *Current = &QtPrompts;

} // namespace

TPrompts &Prompts()
{
    return *Current;
}

// Gives back the prompts used until now, so that a caller can put them back later; null returns to
// the Qt ones. Only the pointer is kept: a replacement stays its owner's and must live as long as
// it is in use.
TPrompts *SetPrompts(TPrompts *Replacement)
{
    TPrompts *Previous = Current;
    Current = Replacement ? Replacement : &QtPrompts;
    return Previous;
}
