// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <QListWidget>
#include <memory>

#include "fields/options.h"
#include "platform/codepages.h"

namespace Ui {
class TOptionsDialog1;
}

// A field list of the Options dialog. Its drags carry the selected field and never move or
// remove an item themselves: what a drop does is the dialog's business.
class TFieldListBox final : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;
    TFieldListBox(const TFieldListBox &) = delete;
    TFieldListBox &operator=(const TFieldListBox &) = delete;

protected:
    void startDrag(Qt::DropActions Supported) override;
};

// The options of the grid and the edit dialogs. The controls are working copies, filled from
// Options at every showing; only OK writes them back, so Cancel leaves Options untouched.
// Created once at start-up and reused; the notebook keeps its page from one use to the next.
class TOptionsDialog1 final : public QDialog
{
    Q_OBJECT

public:
    explicit TOptionsDialog1(QWidget *Parent = nullptr);
    ~TOptionsDialog1() override;
    TOptionsDialog1(const TOptionsDialog1 &) = delete;
    TOptionsDialog1 &operator=(const TOptionsDialog1 &) = delete;

    // Fills every control and the working font from Options.
    void FormActivate();
    // The font dialog on the working font; a confirmed choice replaces it, colour kept.
    void Button7Click();
    void OneLeftClick(); // Available to Display
    void AllLeftClick();
    void OneRightClick(); // Display to Available
    void AllRightClick();
    // Takes the display field at Index out of SortBy and the selected one out of ListBox1.
    void DeleteDisplayFields(int Index);

    // The drops. Source is the list the drag started from; Point lies in the viewport of the
    // list dropped on. A drop from the other list moves the field across, one from the same
    // list reorders it.
    bool ListBox1DragOver(const QObject *Source) const;
    void ListBox1DragDrop(const QObject *Source, const QPoint &Point);
    void ListBox2DragDrop(const QObject *Source, const QPoint &Point);
    void SortByDragDrop(const QObject *Source);

    // OK: writes every option, then closes with the OK result.
    void Button2Click();
    // The code page pair chosen for the open base, the active pair as the dialog shows.
    TCodePagePair CodePages() const;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    std::unique_ptr<Ui::TOptionsDialog1> Ui_;
    TFontSpec WorkingFont_;
};
