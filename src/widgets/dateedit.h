// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>

#include "userbase/dates.h"

class QCalendarWidget;
class QDate;
class QToolButton;

// The input mask of a short date format ("m/d/yy" gives "99/99/99"): two digit places for a
// day or a month, two or four for the year, every other character a fixed separator.
QString DateInputMask(std::string_view Format);

// The birth date edit: a line edit masked after the active short date format, with a button
// at its right end that drops down a month calendar.
class TDateEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit TDateEdit(QWidget *Parent = nullptr);
    ~TDateEdit() override;
    TDateEdit(const TDateEdit &) = delete;
    TDateEdit &operator=(const TDateEdit &) = delete;

    // The date of the text as a day number; 0 for empty, partial or impossible text.
    TDateTime Date() const;
    // A day number without a calendar day (0, -1) shows the empty mask.
    void SetDate(TDateTime Value);

    // Drops the calendar down, on the current date or today; what the button does.
    void DropDown();
    // The drop-down calendar; nullptr until first dropped down.
    QCalendarWidget *Calendar() const { return Calendar_; }

    // Wide enough for a whole date of the mask and the button.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every change of the text: typing, the calendar, SetDate.
    void changed();

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    void UpdateFormat();
    int ButtonWidth(int Height) const;
    void PickDate(const QDate &Day);

    std::string Format_;
    QToolButton *Button_;
    QWidget *Popup_ = nullptr;
    QCalendarWidget *Calendar_ = nullptr;
    // The date SetDate showed, while its text is unchanged: a two-digit year shown but not
    // retyped reads back as the full date, so an edit elsewhere cannot move it by a century.
    bool HoldsSetDate_ = false;
    bool Setting_ = false;
    TDateTime SetValue_ = 0;
};
