// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <memory>

#include "platform/codepages.h"

namespace Ui {
class TInfoDialog1;
}

class TUsers;
struct TDocumentState;

// Totals over the user base in memory: calls, users, messages posted, downloads and uploads.
// Recomputed at every showing, so unsaved changes count; it changes nothing.
class TInfoDialog1 final : public QDialog
{
    Q_OBJECT

public:
    explicit TInfoDialog1(QWidget *Parent = nullptr);
    ~TInfoDialog1() override;
    TInfoDialog1(const TInfoDialog1 &) = delete;
    TInfoDialog1 &operator=(const TInfoDialog1 &) = delete;

    // The main window's user list and document state, read at every showing: the dialog sits
    // below the main window and cannot reach them otherwise. Without a source it shows an
    // empty, untitled base.
    void SetSource(const TUsers *Users, const TDocumentState *Document);

    // Fills the five totals, the code page pair in use and the caption
    // "Information for <file name>".
    void FormActivate();
    // The pair chosen in the dialog, for the main window to apply when it closes.
    TCodePagePair CodePages() const;

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    std::unique_ptr<Ui::TInfoDialog1> Ui_;
    const TUsers *Users_ = nullptr;
    const TDocumentState *Document_ = nullptr;
};
