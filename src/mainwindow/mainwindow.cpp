// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QUndoStack>

#include "dialogs/aboutbox.h"
#include "dialogs/forms.h"
#include "dialogs/infodialog1.h"
#include "fields/options.h"
#include "gui/guard.h"
#include "gui/programicon.h"
#include "gui/prompts.h"
#include "gui/translations.h"
#include "mainwindow/basewatch.h"
#include "mainwindow/finddialog1.h"
#include "mainwindow/nurvelclipboard.h"
#include "mainwindow/toolbaricons.h"
#include "mainwindow/usergrid.h"
#include "mainwindow/usergridmodel.h"
#include "platform/messages.h"
#include "platform/programdir.h"

TMainForm *MainForm = nullptr;

namespace {

TDialogRunner &DialogRunner()
{
    static TDialogRunner Current;
    return Current;
}

} // namespace

TDialogRunner SetDialogRunner(TDialogRunner Runner)
{
    return std::exchange(DialogRunner(), std::move(Runner));
}

int RunMainDialog(QDialog &Dialog)
{
    if (DialogRunner())
        return DialogRunner()(Dialog);
    return Dialog.exec();
}

void RouteCoreMessagesToPrompts()
{
    SetMessageHook([](const std::string &Text) {
        Prompts().Message(QApplication::activeWindow(), TranslatedCoreMessage(Text));
    });
}

TMainForm::TMainForm(QWidget *Parent, std::string StartFileName)
    : QMainWindow(Parent)
    , UserBase(TBaseWatch::HashLimit)
    , Ui_(std::make_unique<Ui::TMainForm>())
    , StartFileName_(std::move(StartFileName))
    , Model_(new TUserGridModel(this))
    , FindDialog1_(new TFindDialog1(this))
    , UndoStack_(new QUndoStack(this))
{
    Ui_->setupUi(this);
    setWindowIcon(ProgramIcon());

    const std::pair<QToolButton *, TToolbarPicture> Pictures[] = {
        {Ui_->NewButton, TToolbarPicture::NewBase},
        {Ui_->OpenButton, TToolbarPicture::OpenBase},
        {Ui_->SpeedButton2, TToolbarPicture::SaveBase},
        {Ui_->CutButton, TToolbarPicture::Cut},
        {Ui_->CopyButton, TToolbarPicture::Copy},
        {Ui_->PasteButton, TToolbarPicture::Paste},
        {Ui_->AddButton, TToolbarPicture::AddUser},
        {Ui_->RemoveButton, TToolbarPicture::RemoveUser},
        {Ui_->SpeedButton1, TToolbarPicture::OptionsDialog},
        {Ui_->SpeedButton3, TToolbarPicture::Info},
    };
    for (const auto &[Button, Picture] : Pictures)
        Button->setIcon(ToolbarIcon(Picture));

    // Designer holds no menu outside the menu bar, so the popup menu is put together here.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(Ui_->Add1);
    PopupMenu1->addAction(Ui_->RemoveUser2);
    PopupMenu1->addAction(Ui_->View2);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N4"));
    PopupMenu1->addAction(Ui_->Options2);
    int SeparatorNumber = 0;
    for (QAction *Item : Ui_->File1->actions())
        if (Item->isSeparator())
            Item->setObjectName(SeparatorNumber++ == 0 ? QStringLiteral("N3")
                                                       : QStringLiteral("N1"));
    Ui_->RecentFiles1->menuAction()->setObjectName(QStringLiteral("RecentFiles1"));
    for (QAction *Item : Ui_->Edit1->actions())
        if (Item->isSeparator())
            Item->setObjectName(QStringLiteral("N5"));

    Ui_->Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    UpdateUndoItems();
    // The keys of other desktop editors work beside the program's own, which the menus show.
    const std::pair<QAction *, QList<QKeySequence>> UsualKeys[] = {
        {Ui_->New1, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {Ui_->Open1, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {Ui_->Save1, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {Ui_->SaveAs1, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {Ui_->Exit1, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {Ui_->Cut1, QKeySequence::keyBindings(QKeySequence::Cut)},
        {Ui_->CopytoClipboard1, QKeySequence::keyBindings(QKeySequence::Copy)},
        {Ui_->Paste1, QKeySequence::keyBindings(QKeySequence::Paste)},
    };
    for (const auto &[Item, Keys] : UsualKeys) {
        QList<QKeySequence> All = Item->shortcuts();
        for (const QKeySequence &Key : Keys)
            if (!All.contains(Key))
                All.append(Key);
        Item->setShortcuts(All);
    }

    // Enter is both the main keyboard's Return and the keypad's Enter; the menus show "Enter".
    for (QAction *ViewItem : {Ui_->View1, Ui_->View2})
        ViewItem->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});

    Ui_->StringGrid1->setModel(Model_);
    Ui_->Panel1->installEventFilter(this);
    // The window sees every key before the control that has the focus (FormKeyDown).
    qApp->installEventFilter(this);
    ConnectCommands();
    ConnectGridTools();
    RunGuarded([this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    // QWidget deletes the undo stack after this destructor, and its clear() signals must not
    // reach a form that is no longer a TMainForm.
    UndoStack_->disconnect(this);
    qApp->removeEventFilter(this);
    // A window destroyed while shown sees no hide event, and the binding must not outlive it.
    RunGuarded([this] { FormHide(); });
    RunGuarded([this] { FormDestroy(); });
}

TUserGrid *TMainForm::Grid() const
{
    return Ui_->StringGrid1;
}

void TMainForm::ConnectCommands()
{
    const std::pair<QAction *, void (TMainForm::*)()> Items[] = {
        {Ui_->New1, &TMainForm::New1Click},
        {Ui_->Open1, &TMainForm::Open1Click},
        {Ui_->Save1, &TMainForm::Save1Click},
        {Ui_->SaveAs1, &TMainForm::SaveAs1Click},
        {Ui_->Options1, &TMainForm::Options1Click},
        {Ui_->Info1, &TMainForm::Info1Click},
        {Ui_->Changes1, &TMainForm::Changes1Click},
        {Ui_->Exit1, &TMainForm::Exit1Click},
        {Ui_->Cut1, &TMainForm::Cut1Click},
        {Ui_->CopytoClipboard1, &TMainForm::CopytoClipBoard1Click},
        {Ui_->Paste1, &TMainForm::Paste1Click},
        {Ui_->SelectAll1, &TMainForm::SelectAll1Click},
        {Ui_->SetField1, &TMainForm::SetField1Click},
        {Ui_->ExportShown1, &TMainForm::ExportShown1Click},
        {Ui_->Undo1, &TMainForm::Undo1Click},
        {Ui_->Redo1, &TMainForm::Redo1Click},
        {Ui_->Find1, &TMainForm::Find1Click},
        {Ui_->Search2, &TMainForm::Search2Click},
        {Ui_->Adduser1, &TMainForm::Adduser1Click},
        {Ui_->Removeuser1, &TMainForm::Removeuser1Click},
        {Ui_->View1, &TMainForm::View1Click},
        {Ui_->About1, &TMainForm::About1Click},
        {Ui_->Add1, &TMainForm::Adduser1Click},
        {Ui_->RemoveUser2, &TMainForm::Removeuser1Click},
        {Ui_->View2, &TMainForm::View1Click},
        {Ui_->Options2, &TMainForm::Options1Click},
    };
    // clang 14 cannot capture a structured binding: the handler is captured by copy instead.
    for (const auto &[Item, Handler] : Items)
        connect(Item, &QAction::triggered, this,
                Command([this, Slot = Handler] { (this->*Slot)(); }));

    const std::pair<QToolButton *, void (TMainForm::*)()> Buttons[] = {
        {Ui_->NewButton, &TMainForm::NewButtonClick},
        {Ui_->OpenButton, &TMainForm::OpenButtonClick},
        {Ui_->SpeedButton2, &TMainForm::SpeedButton2Click},
        {Ui_->CutButton, &TMainForm::CutButtonClick},
        {Ui_->CopyButton, &TMainForm::CopyButtonClick},
        {Ui_->PasteButton, &TMainForm::PasteButtonClick},
        {Ui_->AddButton, &TMainForm::AddButtonClick},
        {Ui_->RemoveButton, &TMainForm::RemoveButtonClick},
        {Ui_->SpeedButton1, &TMainForm::SpeedButton1Click},
        {Ui_->SpeedButton3, &TMainForm::SpeedButton3Click},
    };
    for (const auto &[Button, Handler] : Buttons)
        connect(Button, &QToolButton::clicked, this,
                Command([this, Slot = Handler] { (this->*Slot)(); }));

    for (auto Changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(UndoStack_, Changed, this, [this] { UpdateUndoItems(); });
    for (auto Changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(UndoStack_, Changed, this, [this] { UpdateUndoItems(); });

    TUserGrid *StringGrid1 = Ui_->StringGrid1;
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            Guarded([this](const QModelIndex &Current, const QModelIndex &) {
                if (QuietRowChange_ || !Current.isValid())
                    return;
                CurrentRow_ = Current.row() + 1;
                ListBox1Click();
            }));
    connect(StringGrid1, &TUserGrid::DoubleClicked, this, Command([this] { ListBox1DblClick(); }));
    connect(StringGrid1, &TUserGrid::MouseUp, this, Command([this] { StringGrid1MouseUp(); }));
    // The grid fills the window, so its viewport follows every resize of the window, and also
    // notices a scroll bar coming or going, which changes the room for the last column.
    connect(StringGrid1, &TUserGrid::ViewportResized, this, Command([this] { FormResize(); }));
    connect(Ui_->RecentFiles1, &QMenu::aboutToShow, this, Command([this] { FillRecentMenu(); }));
    connect(FindDialog1_, &TFindDialog1::Find, this, Command([this] { FindDialog1Find(); }));
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &At) {
        PopupMenu1->popup(Ui_->StringGrid1->viewport()->mapToGlobal(At));
    });
}

void TMainForm::FormCreate()
{
    SetModified(false);
    Options.LoadFromIni(IniFileName(), ProgramDir());
    if (!StartFileName_.empty()) {
        KeepRememberedFile_ = true;
        RememberedFileName_ = Options.UsersFileName;
    }
    LoadRecentFiles();
    LoadUserBase(StartFileName_.empty() ? Options.UsersFileName : StartFileName_);
    NoteRecentFile();
    ApplyGridOptions();
    // A fill that fails (a date sort meeting a stored date without a calendar day) is shown,
    // and the start goes on with the rows unsorted.
    RunGuarded([this] { FillGrid(); });
    int Selected = Options.SelectedItem;
    if (Selected > Users.Count())
        Selected = Users.Count();
    if (Selected < 1)
        Selected = 1;
    Options.SelectedItem = static_cast<std::int16_t>(Selected);
    SelectRow(Selected);
    UpdateCaption();
    move(Options.FormLeft, Options.FormTop);
    resize(Options.FormWidth, Options.FormHeight);
}

void TMainForm::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    if (!Centred_) {
        Centred_ = true;
        if (const QScreen *Screen = screen()) {
            // Centred on the first showing; a window larger than the screen starts at its edge.
            const QRect Room = Screen->availableGeometry();
            const int Left
                = width() > Room.width() ? Room.left() : Room.left() + (Room.width() - width()) / 2;
            const int Top = height() > Room.height() ? Room.top()
                                                     : Room.top() + (Room.height() - height()) / 2;
            move(Left, Top);
        }
    }
    RunGuarded([this] { FormShow(); });
}

void TMainForm::hideEvent(QHideEvent *Event)
{
    QMainWindow::hideEvent(Event);
    RunGuarded([this] { FormHide(); });
}

void TMainForm::FormShow()
{
    if (!PrivateClipboard)
        return;
    PrivateClipboard->OnChange = [this](TNurvelClipboard &) { UpdatePasteState(); };
    UpdatePasteState();
}

void TMainForm::FormHide()
{
    // While hidden the window does not follow the clipboard; showing it catches up at once.
    if (PrivateClipboard)
        PrivateClipboard->OnChange = nullptr;
}

void TMainForm::closeEvent(QCloseEvent *Event)
{
    bool MayClose = false;
    RunGuarded([&] { MayClose = FormCloseQuery(); });
    if (!MayClose) {
        Event->ignore();
        return;
    }
    RunGuarded([this] { FormClose(); });
    Event->accept();
}

bool TMainForm::FormCloseQuery()
{
    return MayLoseCutUser() && AskSaveChanges();
}

void TMainForm::FormClose()
{
    FindDialog1_->close();
    Users.Clear();
    ClearUndo(true);
    // The grid follows the emptied list.
    FillGrid();
}

void TMainForm::FormDestroy()
{
    const bool Normal = !isMaximized() && !isMinimized() && !isFullScreen();
    const QPoint Position = Normal ? pos() : normalGeometry().topLeft();
    const QSize Size = Normal ? size() : normalGeometry().size();
    Options.FormLeft = static_cast<std::int16_t>(Position.x());
    Options.FormTop = static_cast<std::int16_t>(Position.y());
    Options.FormWidth = static_cast<std::int16_t>(Size.width());
    Options.FormHeight = static_cast<std::int16_t>(Size.height());
    SaveRecentFiles();
    if (KeepRememberedFile_) {
        // The default base stays unnamed in the INI file, as it was.
        Options.UsersFileName = RememberedFileName_;
        Options.SaveToIni(IniFileName(), RememberedFileName_ != ProgramDir() + "users.brv");
        return;
    }
    Options.UsersFileName = UserBase.FileName();
    Options.SaveToIni(IniFileName(), UserBase.HasFileName());
}

void TMainForm::FormResize()
{
    FitColumns();
}

bool TMainForm::eventFilter(QObject *Watched, QEvent *Event)
{
    // The line at the top of the toolbar runs across the whole window; the filter takes the
    // room right of the buttons.
    if (Watched == Ui_->Panel1 && Event->type() == QEvent::Resize) {
        Ui_->Bevel1->setGeometry(0, 0, Ui_->Panel1->width(), 2);
        PlaceFilterBar();
    }
    switch (Event->type()) {
    case QEvent::KeyPress:
        // Qt can leave the focus on a menu bar that no longer navigates (Alt+F, Esc, Alt+E,
        // Esc, Esc), where every key would be lost: the grid takes the focus and the key.
        if (auto *Bar = qobject_cast<QMenuBar *>(Watched);
            Bar && Bar->window() == this && !Bar->activeAction() && Grid()->isVisible()) {
            Grid()->setFocus(Qt::OtherFocusReason);
            const auto *Key = static_cast<const QKeyEvent *>(Event);
            QKeyEvent Again(QEvent::KeyPress, Key->key(), Key->modifiers(), Key->text(),
                            Key->isAutoRepeat(), ushort(Key->count()));
            QCoreApplication::sendEvent(Grid(), &Again);
            return true;
        }
        // A key that the focused control leaves goes on to its parents as the same event; the
        // window takes it only where it first arrives. The focus cannot tell that arrival: a
        // command run by the key (a question box) may move it before the key goes on.
        if (Watched->isWidgetType() && Event != KeyInFlight_) {
            KeyInFlight_ = Event;
            const auto *Target = static_cast<QWidget *>(Watched);
            // The menu bar's own keyboard navigation keeps its keys.
            if (Target->window() == this && !qobject_cast<const QMenuBar *>(Target))
                RunGuarded([&] { FormKeyDown(*static_cast<QKeyEvent *>(Event)); });
            // Keys pressed in a dialog that the command opened have come and gone meanwhile.
            KeyInFlight_ = Event;
        }
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
        // Every key press comes after its shortcut check and before its release, so a new
        // press may reuse the address of the last one.
        KeyInFlight_ = nullptr;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

bool TMainForm::Modified() const
{
    return !UndoStack_->isClean();
}

void TMainForm::SetModified(bool Value)
{
    // The state that Save, Open and the start leave is the one undoing comes back to; a change
    // that no command records leaves no state to come back to.
    if (!Value)
        UndoStack_->setClean();
    else if (UndoStack_->isClean())
        UndoStack_->resetClean();
    Ui_->Save1->setEnabled(Value);
    Ui_->SpeedButton2->setEnabled(Value);
}

void TMainForm::EnableEdit(bool Enabled)
{
    for (QAction *Item :
         {Ui_->Removeuser1, Ui_->CopytoClipboard1, Ui_->Cut1, Ui_->Find1, Ui_->Search2})
        Item->setEnabled(Enabled);
    for (QToolButton *Button : {Ui_->RemoveButton, Ui_->CopyButton, Ui_->CutButton})
        Button->setEnabled(Enabled);
}

void TMainForm::UpdateCaption()
{
    // The row and count of the rows shown, which a filter may make fewer than the users.
    if (ShownUsers() == 0)
        setWindowTitle(tr("User list [0/0]"));
    else
        setWindowTitle(tr("User list [%1/%2]").arg(CurrentRow_).arg(RowCount()));
    Options.SelectedItem = static_cast<std::int16_t>(UnfilteredRow(CurrentRow_));
    EnableEdit(Users.Count() > 0);
}

bool TMainForm::AskSaveChanges()
{
    if (!Modified())
        return true;
    const QString Question
        = tr("Save changes to file %1?").arg(QString::fromUtf8(UserBase.FileName()));
    switch (Prompts().Ask(this, Question, true)) {
    case TPrompts::TAnswer::Yes:
        return SaveUserBase();
    case TPrompts::TAnswer::No:
        return true;
    case TPrompts::TAnswer::Cancel:
        break;
    }
    return false;
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::About1Click()
{
    if (AboutBox)
        RunMainDialog(*AboutBox);
}

void TMainForm::Info1Click()
{
    if (!InfoDialog1)
        return;
    // Given at every showing, so that the dialog never holds a list that is gone.
    const TDocumentState Named = UserBase.NameState();
    InfoDialog1->SetSource(&Users, &Named);
    RunMainDialog(*InfoDialog1);
    InfoDialog1->SetSource(&Users, nullptr); // Named was this showing's
    ChangeCodePages(InfoDialog1->CodePages());
}

void TMainForm::SpeedButton3Click()
{
    Ui_->Info1->trigger();
}

void TMainForm::NewButtonClick()
{
    Ui_->New1->trigger();
}

void TMainForm::OpenButtonClick()
{
    Ui_->Open1->trigger();
}

void TMainForm::SpeedButton2Click()
{
    Ui_->Save1->trigger();
}

void TMainForm::Adduser1Click()
{
    Ui_->AddButton->click();
}

void TMainForm::Removeuser1Click()
{
    Ui_->RemoveButton->click();
}

void TMainForm::View1Click()
{
    ListBox1DblClick();
}

void TMainForm::SpeedButton1Click()
{
    Ui_->Options1->trigger();
}

void TMainForm::CutButtonClick()
{
    Ui_->Cut1->trigger();
}

void TMainForm::CopyButtonClick()
{
    Ui_->CopytoClipboard1->trigger();
}

void TMainForm::PasteButtonClick()
{
    Ui_->Paste1->trigger();
}
