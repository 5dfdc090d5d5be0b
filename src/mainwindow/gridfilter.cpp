// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The filter of the toolbar: the grid shows only the users whose Name, Alias, Location or
// Organization holds the typed text; the label beside it counts them.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "gui/ansiqt.h"
#include "gui/guard.h"
#include "mainwindow/usergrid.h"
#include "mainwindow/usergridmodel.h"
#include "platform/ansitext.h"

namespace {

// Up, Down, PageUp and PageDown typed in the filter move the grid's current row, so that the
// sysop can narrow the list and pick a user without leaving the field.
class TRowKeysToGrid final : public QObject
{
public:
    TRowKeysToGrid(QObject *Parent, QWidget *Grid)
        : QObject(Parent)
        , Grid_(Grid)
    { }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::KeyPress)
            return QObject::eventFilter(Watched, Event);
        const auto *Key = static_cast<const QKeyEvent *>(Event);
        switch (Key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if ((Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                break;
            QApplication::sendEvent(Grid_, Event);
            return true;
        default:
            break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QWidget *Grid_;
};

} // namespace

void TMainForm::ConnectGridTools()
{
    connect(Ui_->FilterEdit, &QLineEdit::textChanged, this,
            Guarded([this](const QString &) { FilterEditChange(); }));
    auto *FocusItem = new QAction(this);
    FocusItem->setObjectName(QStringLiteral("FilterFocus"));
    FocusItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    addAction(FocusItem);
    connect(FocusItem, &QAction::triggered, this, Command([this] { FocusFilter(); }));
    connect(Grid(), &TUserGrid::FilterKey, this, Guarded([this] { FocusFilter(); }));
    Ui_->FilterEdit->installEventFilter(new TRowKeysToGrid(this, Grid()));
    connect(Grid()->Header(), &QHeaderView::sectionClicked, this,
            Guarded([this](int Column) { StringGrid1HeaderClick(Column); }));
}

void TMainForm::PlaceFilterBar()
{
    const int Left = Ui_->FilterBar->x();
    Ui_->FilterBar->setGeometry(Left, Ui_->FilterBar->y(), std::max(Ui_->Panel1->width() - Left, 0),
                                Ui_->FilterBar->height());
}

void TMainForm::FocusFilter()
{
    Ui_->FilterEdit->setFocus(Qt::ShortcutFocusReason);
    Ui_->FilterEdit->selectAll();
}

bool TMainForm::FilterEscape()
{
    if (QApplication::focusWidget() != Ui_->FilterEdit)
        return false;
    Ui_->FilterEdit->clear();
    Grid()->setFocus(Qt::OtherFocusReason);
    return true;
}

std::optional<std::vector<int>> TMainForm::FilteredRows()
{
    if (FilterNeedle_.empty()) {
        ShownNeedle_.clear();
        return std::nullopt;
    }
    if (!FilterIndexBuilt_) {
        // Built from the rows as they are: a row whose user has left the list matches nothing.
        FilterIndex_.Clear();
        FilterIndex_.Reserve(Model_->FillRows());
        for (const TUserHandle User : Model_->FillHandles())
            FilterIndex_.AddRow(Users.Find(User));
        FilterIndexBuilt_ = true;
        ShownNeedle_.clear();
    }
    const bool Narrower = Model_->Filtered() && !ShownNeedle_.empty()
        && FilterNeedle_.find(ShownNeedle_) != std::string::npos;
    std::vector<int> Rows = Narrower ? FilterIndex_.Match(FilterNeedle_, *Model_->Shown())
                                     : FilterIndex_.Match(FilterNeedle_);
    ShownNeedle_ = FilterNeedle_;
    return Rows;
}

void TMainForm::FilterEditChange()
{
    const TUserHandle Kept = FilterChoseRow_ ? FilterKept_ : Model_->Handle(CurrentRow_ - 1);
    const int Column = std::max(Grid()->currentIndex().column(), 0);
    FilterNeedle_ = AnsiUpperCase(QStringToAnsi(Ui_->FilterEdit->text()));
    Model_->SetShown(FilteredRows());

    int Row = -1;
    if (Kept) {
        const std::vector<TUserHandle> &Fill = Model_->FillHandles();
        const auto At = std::find(Fill.begin(), Fill.end(), Kept);
        if (At != Fill.end())
            Row = Model_->RowOfFillRow(static_cast<int>(At - Fill.begin()));
    }
    SetCurrentRowQuietly(Row >= 0 ? Row + 1 : 1, Column);
    FilterKept_ = Kept;
    FilterChoseRow_ = Row < 0;
    Grid()->SettleLayout();
    FitColumns();
    Grid()->scrollTo(Grid()->currentIndex());
    UpdateCaption();
    UpdateFilterCount();
}

void TMainForm::UpdateFilterCount()
{
    Ui_->FilterCount->setText(FilterNeedle_.empty()
                                  ? QString()
                                  : tr("%1 of %2 users").arg(ShownUsers()).arg(Users.Count()));
}

int TMainForm::ShownUsers() const
{
    return Model_->Filtered() ? static_cast<int>(Model_->Shown()->size()) : Users.Count();
}

int TMainForm::UnfilteredRow(int Row) const
{
    const int Fill = Model_->FillRow(Row - 1);
    return Fill >= 0 ? Fill + 1 : Row;
}
