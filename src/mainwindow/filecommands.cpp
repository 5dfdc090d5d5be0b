// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The file commands of the main window: New, Open, Save and Save As; the text user file.
#include "mainwindow/mainwindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include "document/userdiff.h"
#include "fields/options.h"
#include "gui/guard.h"
#include "gui/prompts.h"
#include "mainwindow/basewatch.h"
#include "mainwindow/userchange.h"
#include "platform/programdir.h"
#include "userbase/basecodepages.h"
#include "userbase/textusers.h"

namespace {

// "users.brv" alone, or every file; the first is selected when a dialog opens.
TPrompts::TFileRequest BaseFileRequest(QString Title, QString Directory)
{
    return {std::move(Title),
            std::move(Directory),
            {TMainForm::tr("Brevand file (users.brv)"), TMainForm::tr("Any file (*)")},
            QStringLiteral("brv")};
}

// Open also lists every *.brv beside users.brv, as the package registers the extension for bases.
TPrompts::TFileRequest OpenFileRequest(QString Directory)
{
    TPrompts::TFileRequest Request = BaseFileRequest(QString(), std::move(Directory));
    Request.Filters.insert(1, TMainForm::tr("User bases (*.brv)"));
    return Request;
}

std::string ToFileName(const QString &Path)
{
    return Path.toUtf8().toStdString();
}

QString ChangedByAnotherProgram(const std::string &FileName)
{
    return TMainForm::tr("The file %1 was changed by another program since it was opened.")
        .arg(QString::fromUtf8(FileName));
}

// "changed 4 users and added 1": the counts that are not zero, for a sentence about a side.
// The English source has no plural forms of its own, so one user is a text of its own.
QString CountsText(int Changed, int Added, int Removed)
{
    QStringList Parts;
    if (Changed > 0)
        Parts << (Changed == 1 ? TMainForm::tr("changed 1 user")
                               : TMainForm::tr("changed %n users", nullptr, Changed));
    if (Added > 0 && Parts.isEmpty())
        Parts << (Added == 1 ? TMainForm::tr("added 1 user")
                             : TMainForm::tr("added %n users", nullptr, Added));
    else if (Added > 0)
        Parts << TMainForm::tr("added %n", nullptr, Added);
    if (Removed > 0 && Parts.isEmpty())
        Parts << (Removed == 1 ? TMainForm::tr("removed 1 user")
                               : TMainForm::tr("removed %n users", nullptr, Removed));
    else if (Removed > 0)
        Parts << TMainForm::tr("removed %n", nullptr, Removed);
    if (Parts.isEmpty())
        return TMainForm::tr("changed no user");
    const QString Last = Parts.takeLast();
    return Parts.isEmpty() ? Last
                           : TMainForm::tr("%1 and %2").arg(Parts.join(QStringLiteral(", ")), Last);
}

} // namespace

// The directory of the current file when it has one, else the program's; without the
// trailing separator except for the root.
QString TMainForm::FileDialogDirectory() const
{
    std::string Directory;
    if (UserBase.HasFileName()) {
        const std::size_t Slash = UserBase.FileName().rfind('/');
        if (Slash != std::string::npos)
            Directory = UserBase.FileName().substr(0, Slash + 1);
    } else {
        Directory = ProgramDir();
    }
    if (Directory.size() > 1 && Directory.back() == '/')
        Directory.pop_back();
    return QString::fromUtf8(Directory);
}

void TMainForm::New1Click()
{
    if (!AskSaveChanges())
        return;
    ForgetStartFile();
    SetModified(true);
    BaseWatch().Forget();
    UserBase.New();
    ClearUndo(false);
    FillGrid();
    UpdateCaption();
}

void TMainForm::Open1Click()
{
    const std::optional<QString> Chosen
        = Prompts().OpenFile(this, OpenFileRequest(FileDialogDirectory()));
    if (!Chosen)
        return;
    OpenRecentFile(ToFileName(*Chosen));
}

void TMainForm::OpenUserBase(const std::string &FileName)
{
    LoadUserBase(FileName);
    ClearUndo(true);
    NoteRecentFile();
    // The list is replaced whatever the fill meets: the caption and the state follow it.
    const TFinally Follow([this] {
        UpdateCaption();
        SetModified(false);
    });
    FillGrid();
}

void TMainForm::ChangeCodePages(const TCodePagePair &Pair)
{
    if (Pair == CurrentCodePages())
        return;
    // Remembered first: when the options file cannot be written, nothing has changed.
    if (UserBase.HasFileName())
        RememberBaseCodePages(IniFileName(), UserBase.FileName(), Pair);
    const TUserRecord *User = SelectedUser();
    // The undo history and the base of the next merge hold whole records too, converted with
    // the list's.
    std::vector<TUserRecord *> Records = UserBase.BaseRecords();
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        Records.push_back(Users.Get(I));
    for (int I = 0; I < UndoStack_->count(); ++I) {
        // The stack hands its own commands out const; none of them is.
        auto *Command = const_cast<QUndoCommand *>(UndoStack_->command(I));
        const auto Keep = [&Records](TUserRecord &Record) { Records.push_back(&Record); };
        if (auto *One = dynamic_cast<TUserChangeCommand *>(Command))
            One->ForEachRecord(Keep);
        else if (auto *Many = dynamic_cast<TUsersChange *>(Command))
            Many->ForEachRecord(Keep);
    }
    ReconvertRecords(Records, Pair);
    FillGrid();
    if (User)
        FindUserRow(std::string(User->Name.View()), 1, false);
}

void TMainForm::Save1Click()
{
    if (Modified())
        SaveUserBase();
}

void TMainForm::SaveAs1Click()
{
    SaveUserBaseAs();
}

bool TMainForm::SaveUserBase()
{
    if (!UserBase.HasFileName())
        return SaveUserBaseAs();
    if (!WriteUserBase(UserBase.FileName()))
        return false;
    ForgetStartFile();
    SetModified(false);
    NoteRecentFile();
    return true;
}

bool TMainForm::SaveUserBaseAs()
{
    const QString Title = tr("Save %1 As").arg(QString::fromUtf8(UserBase.FileName()));
    TPrompts::TFileRequest Request = BaseFileRequest(Title, FileDialogDirectory());
    // The current name is offered: a copy beside the base is a few letters away.
    if (UserBase.HasFileName())
        Request.FileName = QFileInfo(QString::fromUtf8(UserBase.FileName())).fileName();
    const std::optional<QString> Chosen = Prompts().SaveFile(this, Request);
    if (!Chosen)
        return false;
    const std::string FileName = ToFileName(*Chosen);
    // The chosen name is the document's even when the write fails, so that the next Save
    // tries it again; unless the save's questions opened the base anew meanwhile (Reload).
    bool Written = false;
    {
        const TDocumentState Before = UserBase.NameState();
        const TFinally Named([this, &FileName, &Before] {
            if (UserBase.FileName() == Before.CurrentFileName
                && UserBase.HasFileName() == Before.HasFileName)
                UserBase.Rename(FileName);
        });
        Written = WriteUserBase(FileName);
    }
    if (!Written)
        return false;
    ForgetStartFile();
    KeepBaseCodePages(IniFileName(), FileName, CurrentCodePages());
    SetModified(false);
    NoteRecentFile();
    UpdateCaption();
    return true;
}

TBaseWatch &TMainForm::BaseWatch()
{
    if (!BaseWatch_) {
        BaseWatch_ = new TBaseWatch(this);
        connect(BaseWatch_, &TBaseWatch::ChangedOutside, this,
                Guarded([this](bool NewBurst) { BaseChangedOutside(NewBurst); }));
    }
    return *BaseWatch_;
}

void TMainForm::LoadUserBase(const std::string &FileName)
{
    // FileName may be the document's own, which the load renames when it fails.
    const std::string Name = FileName; // NOLINT(performance-unnecessary-copy-initialization)
    SelectBaseCodePages(IniFileName(), Name);
    // A file that cannot be read leaves an untitled base, after its message.
    UserBase.Open(Name);
    OutsideChangeTold_ = false;
    TheirChanges_.clear();
    if (UserBase.HasFileName())
        BaseWatch().Remember(Name, UserBase.Stamp());
    else
        BaseWatch().Forget();
}

bool TMainForm::WriteUserBase(const std::string &Target)
{
    // A copy: a Reload below renames the document, whose name Target may be.
    const std::string FileName = Target; // NOLINT(performance-unnecessary-copy-initialization)
    // Over the document's own file the save checks, merges and retries; another name is
    // replaced as the sysop chose it.
    // (The document's file, whatever the spelling of its path.)
    const bool OverBase = BaseWatch().IsBase(FileName) && UserBase.HasFileName();
    bool Outside = false;
    bool Overwrite = false;
    QString MergedNote;
    // A base that is gone is not changed: the save makes it again and loses nothing.
    const bool Gone = !StampFile(FileName, -1).Exists;
    if (OverBase && !Gone && UserBase.ChangedOnDisk()) {
        enum { Merge, Reload, SaveAnyway, Cancel };
        std::unique_ptr<TFileMerge> Merged;
        QString Question = ChangedByAnotherProgram(FileName);
        // A file that is no user base any more cannot be merged; the other answers stay.
        if (RunGuarded([&] { Merged = UserBase.MergeWithFile(); }))
            Question += QStringLiteral("\n\n") + MergeCountsText(Merged->Result.Counts);
        // The watcher takes such a merge in by itself a moment later, so the save does too
        // rather than ask about one that needs no decision.
        const bool Silent = Options.AutoReload && Merged && !Merged->Result.HasConflicts();
        // Merge loses nothing, so Enter takes it; Esc still cancels.
        const int Answer = Silent
            ? Merge
            : Prompts().Choose(this, Question,
                               {tr("&Merge"), tr("&Reload"), tr("&Save anyway"), tr("Cancel")},
                               Merge, Cancel);
        if (Answer == Reload)
            OpenUserBase(FileName);
        if (Answer == Merge) {
            const TMergeCounts Counts = Merged ? Merged->Result.Counts : TMergeCounts {};
            if (!Merged || !TakeMerge(*Merged, true))
                return false;
            MergedNote = MergedText(Counts);
        } else if (Answer != SaveAnyway) {
            return false;
        }
        Outside = true;
        Overwrite = Answer == SaveAnyway;
    }
    // A write by the other program while a question waited is merged too, when nothing in it
    // needs a decision; else the question comes again.
    for (int Merges = 0; OverBase && !Overwrite && UserBase.ChangedOnDisk(); ++Merges) {
        if (!StampFile(FileName, -1).Exists)
            break;
        std::unique_ptr<TFileMerge> Again;
        if (Merges == MostSaveMerges || !RunGuarded([&] { Again = UserBase.MergeWithFile(); }))
            return WriteUserBase(FileName);
        const TMergeCounts Counts = Again->Result.Counts;
        if (!TakeMerge(*Again, false))
            return WriteUserBase(FileName);
        MergedNote = MergedText(Counts);
    }
    TSaveOptions Save;
    Save.Overwrite = Overwrite || !StampFile(FileName, -1).Exists;
    // "Save anyway" answered for what the file held then: a later write asks again.
    Save.MergeRetries = Overwrite ? 0 : MostSaveMerges;
    // The backup keeps the base as opened, at the first save of this opening, and what another
    // program wrote.
    Save.Backup = OverBase && Options.Backup && (!UserBase.SavedSinceOpen() || Outside);
    Save.BackupFailed = [this](const std::string &Backup, const std::string &Error) {
        const QString Question
            = tr("The backup %1 could not be written: %2.\n\nSave without a backup?")
                  .arg(QString::fromUtf8(Backup), QString::fromUtf8(Error));
        return Prompts().Ask(this, Question, false) == TPrompts::TAnswer::Yes;
    };
    const std::string Selected = SelectedName();
    const TFileStamp Before = UserBase.Stamp();
    TSaveResult Result;
    try {
        // A write by the other program while a question waited, or just before the rename, is
        // merged in by the save; a board that keeps writing is merged a few times, then asked.
        Result = OverBase ? UserBase.Save(Save) : UserBase.SaveAs(FileName, Save);
    } catch (...) {
        // A failure after the rename (the directory's flush) leaves Nurvel's file in place: it
        // is no other program's change.
        if (UserBase.Stamp().Exists && !UserBase.Stamp().SameContent(Before))
            BaseWatch().Remember(FileName, UserBase.Stamp());
        throw;
    }
    if (Result.Merges > 0) {
        ShowMerged(Selected);
        MergedNote = MergedText(Result.Counts);
    }
    if (Result.Status == TSaveStatus::Cancelled)
        return false;
    if (Result.Status == TSaveStatus::ChangedOutside)
        return WriteUserBase(FileName);
    OutsideChangeTold_ = false;
    BaseWatch().Remember(FileName, UserBase.Stamp());
    if (!MergedNote.isEmpty())
        ShowNote(MergedNote);
    return true;
}

QString TMainForm::OtherProgramText(int Changed, int Added, int Removed)
{
    return tr("The other program %1").arg(CountsText(Changed, Added, Removed));
}

QString TMainForm::OtherProgramChanged(const TUsers &Before, const TUsers &After)
{
    int Changed = 0;
    int Added = 0;
    int Removed = 0;
    for (const TUserChange &Change : DiffUsers(Before, After, LinkByName(Before, After))) {
        switch (Change.Kind) {
        case TUserChangeKind::Changed:
            ++Changed;
            break;
        case TUserChangeKind::Added:
            ++Added;
            break;
        case TUserChangeKind::Removed:
            ++Removed;
            break;
        }
    }
    return OtherProgramText(Changed, Added, Removed);
}

void TMainForm::ShowNote(const QString &Text)
{
    // The bar is there only while it tells something: the window keeps its designed layout.
    // The line wraps rather than being cut at the window's width.
    if (!Note_) {
        Note_ = new QStatusBar(this);
        Note_->setObjectName(QStringLiteral("NoteBar"));
        Note_->setSizeGripEnabled(false);
        auto *Line = new QLabel(Note_);
        Line->setObjectName(QStringLiteral("NoteLine"));
        Line->setWordWrap(true);
        Note_->addWidget(Line, 1);
        setStatusBar(Note_);
        NoteTimer_ = new QTimer(this);
        NoteTimer_->setSingleShot(true);
        connect(NoteTimer_, &QTimer::timeout, Note_, &QWidget::hide);
    }
    Note_->findChild<QLabel *>(QStringLiteral("NoteLine"))->setText(Text);
    Note_->show();
    NoteTimer_->start(NoteMs);
}

void TMainForm::ReloadChangedBase()
{
    TBrevandUsers Before;
    Before.AssignFrom(Users);
    OpenUserBase(UserBase.FileName());
    ShowNote(tr("Read again. %1.").arg(OtherProgramChanged(Before, Users)));
}

void TMainForm::BaseChangedOutside(bool NewBurst)
{
    // A window that is closed, or not shown yet, asks nothing; its next Save still does.
    // Nor one whose document names another file now (a Save As that failed took its name).
    if (!UserBase.HasFileName() || !isVisible() || !BaseWatch().IsBase(UserBase.FileName()))
        return;
    const QString Changed = ChangedByAnotherProgram(UserBase.FileName());
    if (!Modified()) {
        if (!Options.AutoReload) {
            // One question for a burst of writes: its answer holds until the file is quiet.
            if (NewBurst || !BurstAnswer_) {
                BurstAnswer_ = Prompts().Ask(this, tr("%1\n\nReload it?").arg(Changed), false)
                    == TPrompts::TAnswer::Yes;
            }
            if (*BurstAnswer_)
                OpenUserBase(UserBase.FileName());
            return;
        }
        ReloadChangedBase();
        return;
    }
    // Unsaved changes: the file's changes join them when nothing conflicts; else Save asks.
    bool Merged = false;
    if (!RunGuarded([&] { Merged = MergeIntoMemory(); }) || Merged)
        return;
    if (OutsideChangeTold_)
        return;
    OutsideChangeTold_ = true;
    Prompts().Message(
        this,
        tr("%1\n\nYour changes are kept; Save will ask before replacing the file.").arg(Changed));
}

void TMainForm::Test1Click()
{
    SaveUsersAsText(Users, ProgramDir() + "users.bbs");
}

void TMainForm::Readingtest1Click()
{
    // The reader finds the file whatever the letter case of its name.
    TDocumentState Named = UserBase.NameState();
    ReadUsersFromText(Users, ProgramDir() + "Users.Bbs", Named);
    // A file that could not be read leaves the base without a name, as its message says.
    if (!Named.HasFileName)
        UserBase.Untitle();
    ClearUndo(!Modified());
    const TFinally Follow(
        [this] { UpdateCaption(); }); // the list is replaced whatever the fill meets
    FillGrid();
    SelectRow(1);
}
