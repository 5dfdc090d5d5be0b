// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "widgets/dateedit.h"

#include <QCalendarWidget>
#include <QDate>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/dateformat.h"
#include "platform/errors.h"

namespace {

// A run of one format letter (d, m, y) and the digit places it takes in the mask.
struct TRun
{
    std::string_view Letters;
    int Places; // 0: not a date part, a separator character
};

// Pos must lie inside Format, and Letters points into Format's own characters, so it must not
// outlive them. A separator is a run of one character. Days and months take two places whatever
// their run length; a year takes two for "y" or "yy" and four from "yyy" on.
TRun RunAt(std::string_view Format, std::size_t Pos)
{
    const char C = Format[Pos];
    std::size_t N = 1;
    if (C != 'd' && C != 'm' && C != 'y')
        return {Format.substr(Pos, 1), 0};
    while (Pos + N < Format.size() && Format[Pos + N] == C)
        ++N;
    const int Places = C == 'y' && N > 2 ? 4 : 2;
    return {Format.substr(Pos, N), Places};
}

// The characters with a meaning of their own in a Qt input mask.
bool IsMaskSpecial(QChar C)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\").contains(C);
}

// The text of Date under Format in the fixed widths of its mask: days and months with two
// digits, as a mask cannot hold the one-digit form ("5/9/97" shows as "05/09/97").
QString MaskedDateText(std::string_view Format, const TDateParts &Date)
{
    // Each run is rewritten to its mask width before formatting, so "m/d/yy" becomes "mm/dd/yy"
    // and the text lines up with the places DateInputMask lays out.
    std::string Fixed;
    for (std::size_t Pos = 0; Pos < Format.size();) {
        const TRun Run = RunAt(Format, Pos);
        if (Run.Places == 0)
            Fixed += Run.Letters;
        else
            Fixed.append(static_cast<std::size_t>(Run.Places), Run.Letters.front());
        Pos += Run.Letters.size();
    }
    return QString::fromStdString(FormatShortDate(Fixed, Date));
}

} // namespace

QString DateInputMask(std::string_view Format)
{
    QString Mask;
    for (std::size_t Pos = 0; Pos < Format.size();) {
        const TRun Run = RunAt(Format, Pos);
        if (Run.Places > 0) {
            Mask += QString(Run.Places, QLatin1Char('9'));
        } else {
            const QChar C = QLatin1Char(Run.Letters.front());
            // The backslash makes Qt take the next character as a literal instead of a mask code.
            if (IsMaskSpecial(C))
                Mask += QLatin1Char('\\');
            Mask += C;
        }
        Pos += Run.Letters.size();
    }
    return Mask;
}

TDateEdit::TDateEdit(QWidget *Parent)
    : QLineEdit(Parent)
    , Button_(new QToolButton(this))
{
    Button_->setObjectName(QStringLiteral("DropDownButton"));
    Button_->setArrowType(Qt::DownArrow);
    Button_->setFocusPolicy(Qt::NoFocus);
    Button_->setCursor(Qt::ArrowCursor);
    connect(Button_, &QToolButton::clicked, this, &TDateEdit::DropDown);
    // Setting_ is true only while SetDate writes the text, so any other change, such as typing,
    // drops the held date. The flag is updated before changed() goes out, so that a receiver
    // calling Date() sees the new state.
    connect(this, &QLineEdit::textChanged, this, [this] {
        HoldsSetDate_ = Setting_;
        emit changed();
    });
    UpdateFormat();
}

TDateEdit::~TDateEdit() = default;

void TDateEdit::UpdateFormat()
{
    // An empty Format_ means no mask has been set yet, so the constructor's call always goes on.
    // Later calls return here unless the active format has changed.
    if (!Format_.empty() && Format_ == ShortDateFormat())
        return;
    Format_ = ShortDateFormat();
    setInputMask(DateInputMask(Format_));
    HoldsSetDate_ = false;
    updateGeometry();
}

TDateTime TDateEdit::Date() const
{
    // Reading "05/09/97" back from the text would leave its century to be worked out again; the
    // held value still has the full year.
    if (HoldsSetDate_)
        return SetValue_;
    const auto Parts = ParseShortDate(Format_, displayText().toStdString(), CurrentLocalYear());
    if (!Parts)
        return 0;
    // Parts that parse but name no calendar day, such as 31 February, make EncodeDate throw, which
    // counts as no date.
    try {
        return EncodeDate(Parts->Year, Parts->Month, Parts->Day);
    } catch (const EConvertError &) {
        return 0;
    }
}

void TDateEdit::SetDate(TDateTime Value)
{
    // The mask must follow the active format first, since the text below is built from Format_.
    UpdateFormat();
    const TDateParts Parts = DecodeDate(Value);
    Setting_ = true;
    if (Parts.Year == 0) {
        setText(QString());
    } else {
        // Whole days: the edit shows no time of day.
        SetValue_ = std::floor(Value + 0.5 / 86400000.0);
        // SetValue_ is stored before this call because setText emits changed() from within, and
        // Date() may be asked there. The half millisecond added before rounding down lets a value
        // a hair below a whole day, 35000.999999999, count as 35001.
        setText(MaskedDateText(Format_, Parts));
    }
    Setting_ = false;
    // Set here as well because setText emits nothing when the text stays the same, as when 1905
    // replaces 2005 under a two-digit year.
    HoldsSetDate_ = Parts.Year != 0;
}

void TDateEdit::DropDown()
{
    // The popup is built on first use and then kept; as a child of the edit it is destroyed with
    // it.
    if (!Popup_) {
        Popup_ = new QWidget(this, Qt::Popup);
        Popup_->setObjectName(QStringLiteral("CalendarPopup"));
        auto *Layout = new QVBoxLayout(Popup_);
        Layout->setContentsMargins(0, 0, 0, 0);
        Calendar_ = new QCalendarWidget(Popup_);
        Calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        Layout->addWidget(Calendar_);
        connect(Calendar_, &QCalendarWidget::clicked, this, &TDateEdit::PickDate);
        connect(Calendar_, &QCalendarWidget::activated, this, &TDateEdit::PickDate);
    }
    const TDateTime Current = Date();
    if (Current > 0) {
        const TDateParts Parts = DecodeDate(Current);
        Calendar_->setSelectedDate(QDate(Parts.Year, Parts.Month, Parts.Day));
    } else {
        Calendar_->setSelectedDate(QDate::currentDate());
    }
    // The size must be settled before the placement below reads the popup's width and height.
    Popup_->adjustSize();
    QPoint Where = mapToGlobal(QPoint(0, height()));
    if (const QScreen *Screen = screen()) {
        const QRect Area = Screen->availableGeometry();
        if (Where.x() + Popup_->width() > Area.right())
            Where.setX(Area.right() - Popup_->width());
        // With no room below, the popup goes above the edit: an edit at y 1000, 20 high, on an
        // area ending at 1079 puts a popup 200 high at 800.
        if (Where.y() + Popup_->height() > Area.bottom())
            Where.setY(mapToGlobal(QPoint(0, 0)).y() - Popup_->height());
        // These come last so that a popup larger than the area still shows its left and top edges.
        Where.setX(std::max(Where.x(), Area.left()));
        Where.setY(std::max(Where.y(), Area.top()));
    }
    Popup_->move(Where);
    Popup_->show();
    Calendar_->setFocus(Qt::PopupFocusReason);
}

void TDateEdit::PickDate(const QDate &Day)
{
    Popup_->hide();
    // Going through SetDate holds the picked day with its full year, even where the mask shows
    // only two digits.
    SetDate(EncodeDate(Day.year(), Day.month(), Day.day()));
    setFocus(Qt::PopupFocusReason);
}

int TDateEdit::ButtonWidth(int Height) const
{
    const int Frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // The button is square inside the frame, but no narrower than a scroll bar: height 22 with a
    // frame of 2 gives 18.
    return std::max(Height - 2 * Frame, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

QSize TDateEdit::sizeHint() const
{
    QSize Size = QLineEdit::sizeHint();
    return Size.expandedTo(minimumSizeHint());
}

QSize TDateEdit::minimumSizeHint() const
{
    QSize Size = QLineEdit::minimumSizeHint();
    QString Widest = displayText();
    // Blanks and digits are all measured as "0", so the width does not depend on how much of the
    // date is filled in; separators keep their own width.
    for (QChar &C : Widest) {
        if (C == QLatin1Char(' ') || C.isDigit())
            C = QLatin1Char('0');
    }
    const int Frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // The line edit's own text margins and cursor: a few pixels on either side.
    const int Text = fontMetrics().horizontalAdvance(Widest) + 2 * Frame + 6;
    Size.setWidth(std::max(Size.width(), Text + ButtonWidth(Size.height())));
    return Size;
}

void TDateEdit::resizeEvent(QResizeEvent *Event)
{
    QLineEdit::resizeEvent(Event);
    const int Frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int Width = ButtonWidth(height());
    Button_->setGeometry(width() - Frame - Width, Frame, Width, height() - 2 * Frame);
    // The right margin equals the button's width, so the text never runs beneath it.
    setTextMargins(0, 0, Width, 0);
}
