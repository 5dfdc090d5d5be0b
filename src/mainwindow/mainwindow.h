// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/userbasedocument.h"
#include "document/userdiff.h"
#include "fields/recentfiles.h"
#include "fields/userfilter.h"
#include "fields/userquery.h"
#include "platform/codepages.h"
#include "userbase/brevandusers.h"
#include "userbase/users.h"

namespace Ui {
class TMainForm;
}

class QAction;
class QDialog;
class QKeyEvent;
class QMenu;
class QStatusBar;
class QTimer;
struct TMergeCounts;
class QToolButton;
class TBaseWatch;
class QUndoStack;
class TFindDialog1;
class TUserGrid;
class TUserGridModel;
class TUsersChange;

// The main window: the user base in memory, its document state, the grid and the commands of
// the menus, the toolbar and the keys. One instance, MainForm, lives for the whole run.
class TMainForm final : public QMainWindow
{
    Q_OBJECT

public:
    // StartFileName: a user base named on the command line, opened instead of the remembered
    // one, which the options keep until a file command replaces the document.
    explicit TMainForm(QWidget *Parent = nullptr, std::string StartFileName = {});
    ~TMainForm() override;
    TMainForm(const TMainForm &) = delete;
    TMainForm &operator=(const TMainForm &) = delete;

    // The user base being edited: the list, its file's name and stamp, the base of the next
    // merge and the save pipeline. Users is its list, under the name the window's code has
    // always used. Whether it is modified is the undo stack's alone (Modified()).
    TUserBaseDocument UserBase;
    TBrevandUsers &Users = UserBase.Users();

    // Document state and caption. Modified: the undo stack is away from its clean index (or
    // has none, as after New or a merge taken into memory).
    bool Modified() const;
    void EnableEdit(bool Enabled);
    void UpdateCaption();
    // True when the current base may be replaced or dropped; asks when it has changes.
    bool AskSaveChanges();

    // The grid. Rows are 1-based as the old grid's were: row 0 is the header. A row names its
    // user by handle: once the user has left the list, the row has none.
    void FillGrid();
    void FitColumns();
    void ApplyGridOptions();
    void SelectRow(int Row);
    int CurrentRow() const { return CurrentRow_; }
    int RowCount() const; // the rows shown, at least 1 (the empty row of an empty base)
    int ShownUsers() const; // the users shown: all of them, or those the filter lets through
    TUserRecord *UserOfRow(int Row) const;
    TUserRecord *SelectedUser() const;
    // Text is ANSI. Substring: case-insensitive, anywhere in the name; else the exact name.
    bool FindUserRow(const std::string &Text, int Start, bool Substring);

    // The user at Index becomes After, as an edit in the dialog makes it: one undo step, the
    // base modified, the grid filled again with the same user selected. False, and nothing
    // changed, when After's name is another user's.
    bool ChangeUser(std::int16_t Index, const TUserRecord &After);

    // File commands.
    bool SaveUserBase();
    bool SaveUserBaseAs();
    // Open's last steps on FileName, also those of Reload after another program changed the
    // base: Users replaced by the file's users, the grid, the caption, no unsaved changes.
    void OpenUserBase(const std::string &FileName);
    // The code page pair chosen for the open base (Options, Information): remembered for it,
    // the users and the undo history converted as a save and a new reading under it would.
    void ChangeCodePages(const TCodePagePair &Pair);

    // The text user file ("users.bbs" beside the program): operations with no command bound.
    void Test1Click(); // writes Users there; Users and the document stay as they are
    void Readingtest1Click(); // replaces Users with its users

    // Paste is enabled exactly while the clipboard holds a user.
    void UpdatePasteState();

    // The find dialog, alive with the window; its text is the search text.
    TFindDialog1 *FindDialog1() const { return FindDialog1_; }
    // Set by a successful Search Again: the next one goes on after the current row.
    bool ContinueSearch() const { return ContinueSearch_; }

    TUserGrid *Grid() const;
    TUserGridModel *GridModel() const { return Model_; }

    // The changes of the users since the base was opened, for Undo and Redo. The base is
    // modified exactly while the stack is away from its clean index.
    QUndoStack *UndoStack() const { return UndoStack_; }
    // File > Recent Files.
    const TRecentFiles &RecentFiles() const { return Recent_; }

protected:
    void closeEvent(QCloseEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Value false: the state now is the one undoing comes back to (Save, Open, the start);
    // true without a recorded change: there is none to come back to (New, a merge).
    void SetModified(bool Value);
    void ConnectCommands();
    void FormCreate();
    void FormShow();
    void FormHide();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void FormResize();
    // Sees every key of the window before the focused control, which gets it afterwards.
    void FormKeyDown(const QKeyEvent &Key);

    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void NewButtonClick();
    void OpenButtonClick();
    void SpeedButton2Click();
    void Exit1Click();
    void About1Click();
    void Info1Click();
    // File > Changes: what differs from the file as last read or written, and the last merge.
    void Changes1Click();
    void SpeedButton3Click();

    // Commands whose bodies come with the user commands and the clipboard.
    void Adduser1Click();
    void AddButtonClick();
    void Removeuser1Click();
    void RemoveButtonClick();
    void View1Click();
    void Find1Click();
    void Search2Click();
    void Options1Click();
    void SpeedButton1Click();
    void Cut1Click();
    void CutButtonClick();
    void CopytoClipBoard1Click();
    void CopyButtonClick();
    void Paste1Click();
    void PasteButtonClick();
    void FindDialog1Find();

    // Undo and redo of the user commands.
    void Undo1Click();
    void Redo1Click();
    void UpdateUndoItems();
    // Called by a command once it has changed the user at Index: Before and After are the
    // whole records there, none where the user was not there; Handle is the user's.
    enum class TChange { Add, Remove, Cut, Edit, Paste }; // in the order of their texts
    void RecordChange(TChange Kind, std::int16_t Index, const std::optional<TUserRecord> &Before,
                      const std::optional<TUserRecord> &After, TUserHandle Handle);
    // The list was replaced (New, Open, the text file): its changes can no longer be undone.
    // Saved: the base is its file as read, the state undoing would come back to.
    void ClearUndo(bool Saved);
    void ShowUndone(bool Undo);
    // The user at Index replaced by After and the change recorded; the grid filled again.
    void ReplaceUser(std::int16_t Index, const TUserRecord &After);
    // FillGrid after a user has left: the row number stays, limited to the new rows.
    void ShowRowsAfterRemoval();

    // The commands on several selected users (bulkcommands.cpp); with one user selected the
    // commands above run as they always have.
    void SelectAll1Click();
    // The selected rows that show a user.
    int SelectedCount() const;
    // The selected users' handles, in the grid's order.
    std::vector<TUserHandle> SelectedHandles() const;
    // After a fill: the rows of those users selected, the first of them the current row.
    void SelectUsers(const std::vector<TUserHandle> &Handles);
    void RemoveSelectedUsers();
    void CopySelectedUsers();
    void CutSelectedUsers();
    void PasteUsers();
    void ShowUsersChange(const TUsersChange &Change);
    // Edit > Set Field: one field of every selected user set to one value.
    void SetField1Click();
    bool CuttingMany_ = false; // the Remove that Cut runs on several users is recorded as a cut

    // File > Export Shown Users (exportshown.cpp).
    void ExportShown1Click();

    // Recent files: read at start, written with the options; a base opened or saved goes first.
    void LoadRecentFiles();
    void SaveRecentFiles();
    void NoteRecentFile();
    void FillRecentMenu();
    void OpenRecentFile(const std::string &FileName);

    // Grid events.
    void ListBox1Click();
    void ListBox1DblClick();
    void StringGrid1MouseUp();

    // A header click sorts by the column's field: ascending, then descending on a second click.
    void StringGrid1HeaderClick(int Column);

    // The filter of the toolbar (FilterEdit): while it holds text, the grid shows only the users
    // whose Name, Alias, Location or Organization contains it in any letter case, or those that
    // meet the conditions it holds (fields/userquery.h), in the grid's order. Every command
    // works on the rows shown. Connects the header clicks too.
    void ConnectGridTools();
    void PlaceFilterBar();
    void FilterEditChange();
    void FocusFilter();
    // Esc in the filter: the filter empties and the grid takes the focus.
    bool FilterEscape();
    // The rows of the fill the filter lets through, or all of them.
    std::optional<std::vector<int>> FilteredRows();
    void UpdateFilterCount();
    // The reason the filter's text does not parse, under the field; hidden for an empty text.
    void ShowFilterError(const QString &Text);
    // The row the user of Row has in the grid without the filter; Row itself without a user.
    int UnfilteredRow(int Row) const;

    // Sorted: the rows are in the sort order of the options (the indicator shows it).
    void ShowRows(int OldRow, bool Sorted = true);
    void ShowSortIndicator(bool Sorted) const;
    // The rows of the last fill show exactly the users of the list, in some order.
    bool RowsShowTheList() const;
    void SetCurrentRowQuietly(int Row, int Column);
    QString FileDialogDirectory() const;

    // Called by New, Open and a written Save or Save As: the options follow the document again.
    void ForgetStartFile() { KeepRememberedFile_ = false; }

    // The one read of a user base into Users (start-up, Open, Reload): remembers what the file
    // held and watches it for changes by other programs.
    void LoadUserBase(const std::string &FileName);
    // The save proper: asks when another program changed the file since Nurvel read or wrote
    // it, backs it up before the first save of an opening. False when a question stopped it.
    // Target: the document's own file, or the name a Save As chose.
    bool WriteUserBase(const std::string &Target);
    // The watch saw another program's change. NewBurst: after a quiet time (basewatch.h).
    void BaseChangedOutside(bool NewBurst);
    // Reads the unchanged base again and tells in the note what the other program changed.
    void ReloadChangedBase();
    // "The other program changed 4 users and added 1"
    static QString OtherProgramText(int Changed, int Added, int Removed);
    static QString OtherProgramChanged(const TUsers &Before, const TUsers &After);

    // The merge with another program's writes (the document's): memory becomes the merge's
    // users and the base its next base; AskConflicts shows the conflicts dialog, else a merge
    // with conflicts is not taken. False when not taken.
    bool TakeMerge(TFileMerge &Merge, bool AskConflicts);
    // After memory's users were replaced by a merge: the undo history cleared, the grid filled
    // again with the user of SelectedName selected when it is still there.
    void ShowMerged(const std::string &SelectedName);
    // With unsaved changes: the file's changes taken into memory when nothing conflicts.
    bool MergeIntoMemory();
    // "The other program changed 4 users and added 1; you changed 2."
    static QString MergeCountsText(const TMergeCounts &Counts);
    // "Merged: 3 users changed here, 12 changed by the other program. ..."
    static QString MergedText(const TMergeCounts &Counts);
    // A line at the foot of the window for a while.
    void ShowNote(const QString &Text);
    static constexpr int NoteMs = 15000;
    // How often one save merges a file that keeps changing before it asks again.
    static constexpr int MostSaveMerges = 3;
    // The name of the user selected, empty without one.
    std::string SelectedName() const;
    TBaseWatch &BaseWatch();
    // False when the user chooses to stay rather than lose a cut user at quitting.
    bool MayLoseCutUser();

    std::unique_ptr<Ui::TMainForm> Ui_;
    std::string StartFileName_;
    bool KeepRememberedFile_ = false;
    std::string RememberedFileName_;
    QMenu *PopupMenu1 = nullptr;
    TUserGridModel *Model_;
    int CurrentRow_ = 1;
    bool QuietRowChange_ = false;
    bool Centred_ = false;
    TFindDialog1 *FindDialog1_;
    bool ContinueSearch_ = false;
    QUndoStack *UndoStack_;
    bool Cutting_ = false; // the Remove that Cut runs is recorded as a cut
    TRecentFiles Recent_;
    const QEvent *KeyInFlight_ = nullptr; // the key press FormKeyDown has seen, while it goes on
    std::string FilterNeedle_; // the filter's text, ANSI upper-cased; empty: no filter
    TUserFilterText FilterIndex_; // of the current fill's rows, once the filter needs it
    bool FilterIndexBuilt_ = false;
    std::string ShownNeedle_; // the needle the shown rows were matched with
    std::optional<TUserQuery> FilterQuery_; // the filter's conditions, when it holds any
    bool FilterRefused_ = false; // the filter's text does not parse: no user is shown
    // The user selected when the filter last changed, selected again once the filter shows it;
    // kept while the rows shown lack it and nobody chose another.
    TUserHandle FilterKept_;
    bool FilterChoseRow_ = false;
    TBaseWatch *BaseWatch_ = nullptr;
    bool OutsideChangeTold_ = false;
    std::optional<bool> BurstAnswer_; // the reload question's answer in the current burst
    QStatusBar *Note_ = nullptr;
    QTimer *NoteTimer_ = nullptr;
    std::vector<TUserChange> TheirChanges_; // what the other program changed, as last merged
    std::unique_ptr<TUserRecord> CutUser_; // the user the last Cut removed, while on the clipboard
};

extern TMainForm *MainForm;

// Runs one of the modal dialogs the main window opens itself (options, information, about) and
// returns its result; exec() unless replaced. Tests drive the real dialog inside a replacement.
// An empty Runner restores exec(); the previous runner is returned.
using TDialogRunner = std::function<int(QDialog &Dialog)>;
TDialogRunner SetDialogRunner(TDialogRunner Runner);
int RunMainDialog(QDialog &Dialog);

// Shows the core's notices ("Error while opening the file ...") in the program's message box.
void RouteCoreMessagesToPrompts();
