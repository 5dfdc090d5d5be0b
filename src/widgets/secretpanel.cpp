// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "widgets/secretpanel.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Scrolls lines of text upward inside a sunken frame. Start resets the offset and starts the
// timer; each tick runs Step, which raises the offset and asks for a repaint until Distance is
// reached, and Stop then ends the run and emits StopPlay. Painting depends on the offset, not on
// whether the panel is playing.
constexpr int Edge = 2; // the sunken edge around the text

} // namespace

TSecretPanel::TSecretPanel(QWidget *Parent)
    : QWidget(Parent)
{
    Timer_.setInterval(DefaultInterval);
    connect(&Timer_, &QTimer::timeout, this, &TSecretPanel::Step);
}

TSecretPanel::~TSecretPanel() = default;

void TSecretPanel::SetLines(const QStringList &Lines)
{
    Lines_ = Lines;
    update();
}

void TSecretPanel::Start()
{
    if (Playing_)
        return;
    Playing_ = true;
    Offset_ = 0;
    Timer_.start();
    update();
}

void TSecretPanel::Stop()
{
    if (!Playing_)
        return;
    // Cleared before the signal, so a slot connected to StopPlay can call Start again.
    Playing_ = false;
    Timer_.stop();
    emit StopPlay();
}

void TSecretPanel::Step()
{
    if (!Playing_)
        return;
    if (Offset_ < Distance()) {
        ++Offset_;
        update();
    }
    // With no line or one, Distance() is 0 and the first step stops without moving. Three lines of
    // 15 pixels stop on step 30.
    if (Offset_ >= Distance())
        Stop();
}

int TSecretPanel::LineHeight() const
{
    return fontMetrics().height();
}

int TSecretPanel::Distance() const
{
    return Lines_.isEmpty() ? 0 : static_cast<int>(Lines_.size() - 1) * LineHeight();
}

QRect TSecretPanel::TextArea() const
{
    return rect().adjusted(Edge, Edge, -Edge, -Edge);
}

void TSecretPanel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter Painter(this);
    qDrawShadePanel(&Painter, rect(), palette(), true, Edge, &palette().brush(QPalette::Base));
    const QRect Area = TextArea();
    Painter.setClipRect(Area);
    Painter.setPen(palette().color(QPalette::Text));
    const int Height = LineHeight();
    // At offset 20 and height 15, First is 1 and its top lies 5 pixels above the area, where the
    // clip cuts it.
    const int First = Offset_ / Height; // lines wholly above the area are skipped
    for (int I = First; I < Lines_.size(); ++I) {
        const int Top = Area.top() + I * Height - Offset_;
        if (Top > Area.bottom())
            break;
        Painter.drawText(QRect(Area.left(), Top, Area.width(), Height),
                         Qt::AlignHCenter | Qt::AlignTop, Lines_.at(I));
    }
}
