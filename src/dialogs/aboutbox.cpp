// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/aboutbox.h"

#include "gui/centring.h"

#include "ui_aboutbox.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QShowEvent>

#include "gui/guard.h"
#include "gui/programicon.h"
#include "widgets/secretpanel.h"

namespace {

constexpr int IconSize = 32;

} // namespace

QStringList CreditLines()
{
    QStringList Lines;
    for (int I = 0; I < 5; ++I)
        Lines.append(QString());
    Lines << QStringLiteral("Nurvel") << TAboutBox::tr("Version 1.1.1") << QString()
          << TAboutBox::tr("Nurvel developers") << QStringLiteral("nurvel@localhost") << QString()
          << TAboutBox::tr("Thanks to:") << QString() << QStringLiteral("Ada Quillfeather")
          << QStringLiteral("Bram Oddlantern") << QStringLiteral("Cora Pinwheel")
          << QStringLiteral("Dov Thistlewick");
    return Lines;
}

QPixmap ProgramIconPicture(qreal DevicePixelRatio)
{
    // The picture of the desktop's menu entry and of every window.
    return ProgramIcon().pixmap(QSize(IconSize, IconSize), DevicePixelRatio);
}

TAboutBox::TAboutBox(QWidget *Parent)
    : QDialog(Parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , Ui_(std::make_unique<Ui::TAboutBox>())
{
    Ui_->setupUi(this);
    Ui_->ProgramIcon->setPixmap(ProgramIconPicture(devicePixelRatioF()));
    Ui_->ProgramIcon->setFixedSize(IconSize, IconSize);
    Ui_->ProgramIcon->installEventFilter(this);
    // Designer fonts carry points only; the product name is set in pixels.
    QFont NameFont = Ui_->ProductName->font();
    NameFont.setPixelSize(21);
    Ui_->ProductName->setFont(NameFont);

    Ui_->SecretPanel1->SetLines(CreditLines());
    // The hidden panel keeps its place, so the box has one size with it and without it.
    QSizePolicy Policy = Ui_->SecretPanel1->sizePolicy();
    Policy.setRetainSizeWhenHidden(true);
    Ui_->SecretPanel1->setSizePolicy(Policy);
    Ui_->SecretPanel1->hide();
    connect(Ui_->SecretPanel1, &TSecretPanel::StopPlay, this,
            Guarded([this] { SecretPanel1StopPlay(); }));
    connect(Ui_->Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The designed client area, grown only where the system font needs more.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::ProgramIconDblClick()
{
    Ui_->SecretPanel1->show();
    Ui_->SecretPanel1->Start();
}

void TAboutBox::SecretPanel1StopPlay()
{
    Ui_->SecretPanel1->Stop();
    Ui_->SecretPanel1->hide();
}

void TAboutBox::FormHide()
{
    Ui_->SecretPanel1->Stop();
    Ui_->SecretPanel1->hide();
}

void TAboutBox::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (Event->spontaneous())
        return;
    CentreOnScreen(*this);
    Ui_->Button1->setFocus();
}

void TAboutBox::hideEvent(QHideEvent *Event)
{
    QDialog::hideEvent(Event);
    RunGuarded([this] { FormHide(); });
}

// Esc presses OK, the cancel button, so the box closes with the OK result.
void TAboutBox::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        Ui_->Button1->click();
        return;
    }
    QDialog::keyPressEvent(Event);
}

bool TAboutBox::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == Ui_->ProgramIcon && Event->type() == QEvent::MouseButtonDblClick) {
        RunGuarded([this] { ProgramIconDblClick(); });
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}
