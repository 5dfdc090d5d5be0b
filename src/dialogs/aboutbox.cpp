// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/aboutbox.h"

#include "widgets/centring.h"

#include "ui_aboutbox.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QShowEvent>

#include "widgets/guard.h"
#include "widgets/secretpanel.h"

namespace {

constexpr int IconSize = 32;

// A terminal on a modem: the BBS seen from the sysop's desk.
void PaintProgramIcon(QPainter &P)
{
    const QColor Bezel(0x4a, 0x4f, 0x57);
    const QColor Screen(0x10, 0x2a, 0x43);
    const QColor Phosphor(0x6f, 0xe3, 0x8a);

    // The modem under the terminal, with its lights.
    P.setPen(QPen(QColor(0x2e, 0x32, 0x38), 1));
    P.setBrush(QColor(0xc9, 0xcd, 0xd3));
    P.drawRoundedRect(QRectF(2.5, 24.5, 27, 6), 1.5, 1.5);
    const QColor Lights[]
        = {QColor(0xe5, 0x3e, 0x3e), Phosphor, Phosphor, QColor(0xf2, 0xb1, 0x34)};
    P.setPen(Qt::NoPen);
    for (int I = 0; I < 4; ++I) {
        P.setBrush(Lights[I]);
        P.drawEllipse(QPointF(17.5 + I * 3, 27.5), 1.0, 1.0);
    }

    // The stand and the monitor.
    P.setBrush(Bezel);
    P.drawRect(QRectF(13, 20, 6, 4));
    P.setPen(QPen(QColor(0x26, 0x29, 0x2e), 1));
    P.drawRoundedRect(QRectF(1.5, 1.5, 29, 19), 2.5, 2.5);
    P.setPen(Qt::NoPen);
    P.setBrush(Screen);
    P.drawRect(QRectF(4, 4, 24, 14));

    // A prompt and two lines of text on the screen.
    P.setPen(QPen(Phosphor, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath Prompt;
    Prompt.moveTo(6.5, 12.0);
    Prompt.lineTo(9.0, 14.0);
    Prompt.lineTo(6.5, 16.0);
    P.drawPath(Prompt);
    P.drawLine(QPointF(11, 16), QPointF(14, 16));
    P.setPen(QPen(Phosphor.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(6.5, 6.8), QPointF(21, 6.8));
    P.drawLine(QPointF(6.5, 9.4), QPointF(16, 9.4));
}

} // namespace

QStringList CreditLines()
{
    QStringList Lines;
    for (int I = 0; I < 5; ++I)
        Lines.append(QString());
    Lines << QStringLiteral("Nurvel") << QStringLiteral("Version 1.1.1") << QString()
          << QStringLiteral("Nurvel developers") << QStringLiteral("nurvel@localhost") << QString()
          << QStringLiteral("Thanks to:") << QString() << QStringLiteral("Ada Quillfeather")
          << QStringLiteral("Bram Oddlantern") << QStringLiteral("Cora Pinwheel")
          << QStringLiteral("Dov Thistlewick");
    return Lines;
}

QPixmap ProgramIconPicture(qreal DevicePixelRatio)
{
    const int Side = qRound(IconSize * DevicePixelRatio);
    QPixmap Picture(Side, Side);
    Picture.fill(Qt::transparent);
    QPainter P(&Picture);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(DevicePixelRatio, DevicePixelRatio);
    PaintProgramIcon(P);
    P.end();
    Picture.setDevicePixelRatio(DevicePixelRatio);
    return Picture;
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
