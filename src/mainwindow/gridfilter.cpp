// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The filter of the toolbar: the grid shows only the users whose Name, Alias, Location or
// Organization holds the typed text, or those that meet the conditions typed (fields/userquery.h);
// the label beside it counts them, and a label under it says why a text does not parse.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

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
    // Parent owns the filter object; Grid is only borrowed and must live as long as key events can
    // arrive.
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
            // Arrow keys of the number pad carry KeypadModifier and count as plain. With Shift,
            // Ctrl or Alt held the key stays with the text field.
            if ((Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                break;
            // The event goes straight to the grid, so the focus stays in the field; returning true
            // keeps the field from handling the key as well.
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

const auto FilterErrorName = QStringLiteral("FilterError");

QString Quoted(const std::string &Utf8)
{
    return QStringLiteral(u"\u201C%1\u201D").arg(QString::fromStdString(Utf8));
}

// Why Error's query does not parse, in the language of the window.
QString FilterErrorText(const TQueryError &Error)
{
    const QString Word = Quoted(Error.Word);
    const QString Name = QString::fromStdString(Error.Name);
    switch (Error.Failure) {
    case TQueryFailure::UnknownField:
        return TMainForm::tr("No field is named %1").arg(Word);
    case TQueryFailure::MissingValue:
        return TMainForm::tr("A value is missing after %1").arg(Word);
    case TQueryFailure::MissingField:
        return TMainForm::tr("A field name is missing before %1").arg(Word);
    case TQueryFailure::MissingTerm:
        return Error.Word.empty() ? TMainForm::tr("A condition is missing")
                                  : TMainForm::tr("A condition is missing after %1").arg(Word);
    case TQueryFailure::UnclosedParenthesis:
        return TMainForm::tr("%1 has no %2").arg(Quoted("("), Quoted(")"));
    case TQueryFailure::UnopenedParenthesis:
        return TMainForm::tr("%1 has no %2").arg(Quoted(")"), Quoted("("));
    case TQueryFailure::UnclosedQuote:
        return TMainForm::tr("A quote has no end");
    case TQueryFailure::NotANumber:
        return TMainForm::tr("%1: %2 is not a number").arg(Name, Word);
    case TQueryFailure::NotADate:
        return TMainForm::tr("%1: %2 is not a date (YYYY-MM-DD, YYYY-MM or YYYY)").arg(Name, Word);
    case TQueryFailure::NotAFlag:
        return TMainForm::tr("%1: %2 is none of 1, 0, yes, no, true, false, on, off")
            .arg(Name, Word);
    case TQueryFailure::NotForText:
        return TMainForm::tr("%1 holds no text to look in with %2").arg(Name, Quoted(":"));
    case TQueryFailure::NoOrder:
        return TMainForm::tr("%1 has no order for %2").arg(Name, Word);
    case TQueryFailure::TooDeep:
        return TMainForm::tr("Conditions nest too deeply");
    }
    return {};
}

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
    Ui_->FilterEdit->setToolTip(
        tr("Show only the users whose name, alias, location or organization contains this text, "
           "or those that meet conditions such as calls<3 \"last date\"<2019-01-01 "
           "(Ctrl+K)"));
    // Under the filter, over the grid, while the filter's text does not parse.
    auto *Error = new QLabel(this);
    Error->setObjectName(FilterErrorName);
    Error->setForegroundRole(QPalette::ToolTipText);
    Error->setBackgroundRole(QPalette::ToolTipBase);
    Error->setAutoFillBackground(true);
    Error->setFrameShape(QFrame::Box);
    Error->setMargin(2);
    Error->hide();
    connect(Grid()->Header(), &QHeaderView::sectionClicked, this,
            Guarded([this](int Column) { StringGrid1HeaderClick(Column); }));
}

void TMainForm::PlaceFilterBar()
{
    const int Left = Ui_->FilterBar->x();
    Ui_->FilterBar->setGeometry(Left, Ui_->FilterBar->y(), std::max(Ui_->Panel1->width() - Left, 0),
                                Ui_->FilterBar->height());
    auto *Error = findChild<QLabel *>(FilterErrorName);
    if (!Error || Error->isHidden())
        return;
    // Below the field's left edge, moved left as far as the window needs to show it whole, and
    // over more lines when the window is narrower than its one.
    Error->setWordWrap(false);
    Error->adjustSize();
    if (Error->width() > width()) {
        Error->setWordWrap(true);
        Error->resize(width(), Error->heightForWidth(width()));
    }
    const QPoint Under = Ui_->FilterEdit->mapTo(this, QPoint(0, Ui_->FilterEdit->height()));
    Error->move(std::max(0, std::min(Under.x(), width() - Error->width())), Under.y());
}

void TMainForm::ShowFilterError(const QString &Text)
{
    auto *Error = findChild<QLabel *>(FilterErrorName);
    if (!Error)
        return;
    Error->setText(Text);
    Error->setVisible(!Text.isEmpty());
    if (Text.isEmpty())
        return;
    Error->raise();
    PlaceFilterBar();
}

void TMainForm::FocusFilter()
{
    Ui_->FilterEdit->setFocus(Qt::ShortcutFocusReason);
    Ui_->FilterEdit->selectAll();
}

// False means that the focus was elsewhere and nothing was done, so the caller can still use the
// key for something else.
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
    if (FilterRefused_ || FilterQuery_) {
        // The shown rows then are no narrowing of a plain text's.
        ShownNeedle_.clear();
        std::vector<int> Rows;
        if (FilterRefused_)
            return Rows;
        // While a fill runs its rows are the users of RowOrder, which the grid does not hold
        // yet; otherwise they are the grid's.
        if (!Users.RowOrder.empty()) {
            for (std::size_t Row = 0; Row < Users.RowOrder.size(); ++Row)
                if (FilterQuery_->Matches(*Users.Get(Users.RowOrder[Row])))
                    Rows.push_back(static_cast<int>(Row));
            return Rows;
        }
        const std::vector<TUserHandle> &Fill = Model_->FillHandles();
        for (std::size_t Row = 0; Row < Fill.size(); ++Row) {
            const TUserRecord *Record = Fill[Row] ? Users.Find(Fill[Row]) : nullptr;
            if (Record && FilterQuery_->Matches(*Record))
                Rows.push_back(static_cast<int>(Row));
        }
        return Rows;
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
    const QString Text = Ui_->FilterEdit->text();
    FilterNeedle_ = AnsiUpperCase(QStringToAnsi(Text));
    // A text of plain words is looked for as it stands, as it always was; any other parses as
    // conditions, or shows why it does not and lets no user through.
    FilterQuery_.reset();
    FilterRefused_ = false;
    QString Why;
    if (!FilterNeedle_.empty()) {
        try {
            TUserQuery Query = TUserQuery::Parse(Text.toStdString());
            if (!Query.IsPlainText())
                FilterQuery_ = std::move(Query);
        } catch (const EQueryError &Error) {
            FilterRefused_ = true;
            Why = FilterErrorText(Error.Error);
        }
    }
    ShowFilterError(Why);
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
                                  : tr("%1 of %n users", nullptr, Users.Count()).arg(ShownUsers()));
}

int TMainForm::ShownUsers() const
{
    // Model rows are not counted, because an empty base still has one row without a user.
    return Model_->Filtered() ? static_cast<int>(Model_->Shown()->size()) : Users.Count();
}

// Turns a row of the filtered grid into its row without the filter, both from 1: if shown row 2 is
// fill row 6, the result is 7. A row the model cannot map comes back unchanged.
int TMainForm::UnfilteredRow(int Row) const
{
    const int Fill = Model_->FillRow(Row - 1);
    return Fill >= 0 ? Fill + 1 : Row;
}
