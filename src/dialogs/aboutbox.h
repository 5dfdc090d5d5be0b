// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class TAboutBox;
}

class QPixmap;

// The 17 lines the credits panel scrolls through.
QStringList CreditLines();
// The program's icon as the about box shows it, 32 pixels square.
QPixmap ProgramIconPicture(qreal DevicePixelRatio = 1.0);

// The about box: icon, product name, version and copyright line. A double click on the icon
// shows and starts the scrolling credits; they are hidden again when they finish or the box
// closes, so every showing begins without them.
class TAboutBox final : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *Parent = nullptr);
    ~TAboutBox() override;
    TAboutBox(const TAboutBox &) = delete;
    TAboutBox &operator=(const TAboutBox &) = delete;

    void ProgramIconDblClick(); // shows the panel, then starts it
    void SecretPanel1StopPlay(); // stops the panel, then hides it
    void FormHide(); // the same when the box is hidden

protected:
    void showEvent(QShowEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    std::unique_ptr<Ui::TAboutBox> Ui_;
};
