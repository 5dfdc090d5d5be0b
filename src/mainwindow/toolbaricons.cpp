// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/toolbaricons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <numbers>

namespace {

// Draws each toolbar picture with QPainter on a grid of 16 by 16 units and packs it into a QIcon
// at three sizes. ToolbarIcon calls Render once for each scale, Render prepares a transparent
// image and a scaled painter, and Paint draws the shapes, with Page and Person for those that
// several pictures share. Coordinates are in grid units, so one set of numbers serves every size.
// Pen and brush stay set from one shape to the next, so a shape that sets only one of them keeps
// the other.
const QColor Outline(0x3a, 0x3a, 0x3a);
const QColor Paper(0xff, 0xff, 0xff);
const QColor PaperFold(0xd4, 0xd4, 0xd4);
const QColor Ink(0x8a, 0x8a, 0x8a);
const QColor Blue(0x34, 0x65, 0xa4);
const QColor DarkBlue(0x1f, 0x3f, 0x6e);

// Fills and outlines R, then rules it when Lines is set. The painter keeps the pen and brush set
// here, so a caller sets its own before drawing on.
void Page(QPainter &P, const QRectF &R, bool Lines)
{
    P.setPen(QPen(Outline, 1));
    P.setBrush(Paper);
    P.drawRect(R);
    if (!Lines)
        return;
    P.setPen(QPen(Ink, 1));
    // The rules stop more than one unit above the bottom edge. A sheet from 1.5 to 11.5 gets them
    // at 4, 6, 8 and 10, since 12 is not below 10.5.
    for (int Line = 0; R.top() + 2.5 + 2 * Line < R.bottom() - 1; ++Line) {
        const qreal Y = R.top() + 2.5 + 2 * Line;
        P.drawLine(QPointF(R.left() + 2, Y), QPointF(R.right() - 2, Y));
    }
}

// The head ends at x 9.4 and the shoulders at 11.5, which leaves the upper right of the grid for
// the mark that AddUser and RemoveUser draw afterwards.
void Person(QPainter &P, const QColor &Body)
{
    QPainterPath Shoulders;
    Shoulders.moveTo(1.5, 14.5);
    Shoulders.cubicTo(1.5, 9.5, 4.0, 8.8, 6.5, 8.8);
    Shoulders.cubicTo(9.0, 8.8, 11.5, 9.5, 11.5, 14.5);
    Shoulders.closeSubpath();
    // The outline is derived from Body, with its brightness divided by 1.6, so it suits whatever
    // colour is passed.
    P.setPen(QPen(Body.darker(160), 1));
    P.setBrush(Body);
    P.drawPath(Shoulders);
    P.setBrush(QColor(0xf2, 0xc2, 0x9b));
    P.setPen(QPen(QColor(0x9a, 0x6a, 0x45), 1));
    P.drawEllipse(QPointF(6.5, 5.0), 2.9, 2.9);
}

// Later shapes cover earlier ones, so the order within a case matters. Many edges lie on half
// units because a pen one unit wide is centred on its path: at 3.5 it covers 3 to 4, a whole pixel
// column at scale 1.
void Paint(QPainter &P, TToolbarPicture Picture)
{
    switch (Picture) {
    case TToolbarPicture::NewBase: {
        QPainterPath Sheet;
        Sheet.moveTo(3.5, 1.5);
        Sheet.lineTo(10.5, 1.5);
        Sheet.lineTo(13.5, 4.5);
        Sheet.lineTo(13.5, 14.5);
        Sheet.lineTo(3.5, 14.5);
        Sheet.closeSubpath();
        P.setPen(QPen(Outline, 1));
        P.setBrush(Paper);
        P.drawPath(Sheet);
        QPainterPath Fold;
        // The triangle fills in beside the sheet's cut corner, and its slanted side is the cut
        // itself. The outline pen is still the sheet's.
        Fold.moveTo(10.5, 1.5);
        Fold.lineTo(10.5, 4.5);
        Fold.lineTo(13.5, 4.5);
        Fold.closeSubpath();
        P.setBrush(PaperFold);
        P.drawPath(Fold);
        break;
    }
    case TToolbarPicture::OpenBase: {
        QPainterPath Back;
        Back.moveTo(1.5, 13.5);
        Back.lineTo(1.5, 3.5);
        Back.lineTo(5.5, 3.5);
        Back.lineTo(6.5, 5.0);
        Back.lineTo(12.5, 5.0);
        Back.lineTo(12.5, 13.5);
        Back.closeSubpath();
        P.setPen(QPen(QColor(0x8a, 0x64, 0x17), 1));
        P.setBrush(QColor(0xe0, 0xac, 0x3c));
        P.drawPath(Back);
        // Drawn after the back, whose bottom corners at 1.5 and 12.5 it shares, so that it hides
        // the lower part of it.
        QPainterPath Front;
        Front.moveTo(1.5, 13.5);
        Front.lineTo(4.0, 7.5);
        Front.lineTo(15.0, 7.5);
        Front.lineTo(12.5, 13.5);
        Front.closeSubpath();
        P.setBrush(QColor(0xf8, 0xd8, 0x73));
        P.drawPath(Front);
        break;
    }
    case TToolbarPicture::SaveBase: {
        QPainterPath Disk;
        Disk.moveTo(1.5, 1.5);
        Disk.lineTo(12.5, 1.5);
        Disk.lineTo(14.5, 3.5);
        Disk.lineTo(14.5, 14.5);
        Disk.lineTo(1.5, 14.5);
        Disk.closeSubpath();
        P.setPen(QPen(DarkBlue, 1));
        P.setBrush(Blue);
        P.drawPath(Disk);
        // Without a pen the next two rectangles fill exactly their own area and get no border.
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(0xd8, 0xd8, 0xd8));
        P.drawRect(QRectF(4, 2, 7, 4.5));
        P.setBrush(DarkBlue);
        P.drawRect(QRectF(8, 2.8, 1.8, 3));
        P.setPen(QPen(Outline, 1));
        P.setBrush(Paper);
        P.drawRect(QRectF(3.5, 8.5, 9, 6));
        P.setPen(QPen(Ink, 1));
        P.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
        P.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
        break;
    }
    case TToolbarPicture::Cut: {
        P.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.4, Qt::SolidLine, Qt::RoundCap));
        P.drawLine(QPointF(5.8, 9.6), QPointF(11.0, 1.5));
        P.drawLine(QPointF(10.2, 9.6), QPointF(5.0, 1.5));
        P.setPen(QPen(QColor(0xb0, 0x20, 0x20), 1.4));
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(QPointF(4.5, 12.0), 2.4, 2.4);
        P.drawEllipse(QPointF(11.5, 12.0), 2.4, 2.4);
        break;
    }
    case TToolbarPicture::Copy:
        Page(P, QRectF(1.5, 1.5, 8, 10), true);
        // The second sheet covers the lower right part of the first, so it has to come last.
        Page(P, QRectF(6.5, 4.5, 8, 10), true);
        break;
    case TToolbarPicture::Paste: {
        P.setPen(QPen(QColor(0x6b, 0x45, 0x22), 1));
        P.setBrush(QColor(0xb5, 0x83, 0x5a));
        P.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
        P.setPen(QPen(Outline, 1));
        P.setBrush(QColor(0xc8, 0xc8, 0xc8));
        P.drawRect(QRectF(4.5, 1.5, 4, 2.5));
        Page(P, QRectF(6.5, 6.5, 8, 8), true);
        break;
    }
    case TToolbarPicture::AddUser:
        Person(P, Blue);
        // Flat caps end the strokes exactly at their end points. Both arms are 7 units long and
        // cross at (12.5, 5).
        P.setPen(QPen(QColor(0x2e, 0x8b, 0x2e), 2, Qt::SolidLine, Qt::FlatCap));
        P.drawLine(QPointF(12.5, 1.5), QPointF(12.5, 8.5));
        P.drawLine(QPointF(9.0, 5.0), QPointF(16.0, 5.0));
        break;
    case TToolbarPicture::RemoveUser:
        Person(P, Blue);
        P.setPen(QPen(QColor(0xcc, 0x22, 0x22), 2, Qt::SolidLine, Qt::FlatCap));
        P.drawLine(QPointF(9.0, 5.0), QPointF(16.0, 5.0));
        break;
    case TToolbarPicture::OptionsDialog: {
        QPainterPath Gear;
        const int Teeth = 8;
        // Even steps are teeth at radius 7.2, odd steps the gaps at 5.3. Steps are 22.5 degrees
        // apart and each spans 9.375 degrees to either side, so 3.75 degrees remain for the
        // sloping flank between a tooth and a gap.
        for (int I = 0; I < Teeth * 2; ++I) {
            const double Angle = I * std::numbers::pi / Teeth;
            const double Half = std::numbers::pi / Teeth / 2.4;
            const double Radius = (I % 2 == 0) ? 7.2 : 5.3;
            const QPointF A(8 + Radius * std::cos(Angle - Half),
                            8 + Radius * std::sin(Angle - Half));
            const QPointF B(8 + Radius * std::cos(Angle + Half),
                            8 + Radius * std::sin(Angle + Half));
            if (I == 0)
                Gear.moveTo(A);
            else
                Gear.lineTo(A);
            Gear.lineTo(B);
        }
        Gear.closeSubpath();
        // The circle lies inside the gear's outline, so the odd-even rule counts it as outside and
        // leaves a hole there.
        Gear.addEllipse(QPointF(8, 8), 2.2, 2.2);
        Gear.setFillRule(Qt::OddEvenFill);
        P.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        P.setBrush(QColor(0x9a, 0x9a, 0x9a));
        P.drawPath(Gear);
        break;
    }
    case TToolbarPicture::Info:
        P.setPen(QPen(DarkBlue, 1));
        P.setBrush(Blue);
        P.drawEllipse(QPointF(8, 8), 6.8, 6.8);
        // The dot and the stem are plain white fills, both centred on x 8.
        P.setPen(Qt::NoPen);
        P.setBrush(Paper);
        P.drawEllipse(QPointF(8, 4.6), 1.2, 1.2);
        P.drawRect(QRectF(7, 6.8, 2, 5.6));
        break;
    }
}

QPixmap Render(TToolbarPicture Picture, int Scale)
{
    QImage Image(16 * Scale, 16 * Scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted.
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Scale, Scale);
    Paint(P, Picture);
    // The painter must let go of the image before the image is converted.
    P.end();
    return QPixmap::fromImage(Image);
}

} // namespace

QIcon ToolbarIcon(TToolbarPicture Picture)
{
    QIcon Icon;
    // Gives pixmaps of 16, 32 and 48 pixels, from which QIcon chooses by the size asked for.
    for (int Scale : {1, 2, 3})
        Icon.addPixmap(Render(Picture, Scale));
    return Icon;
}
