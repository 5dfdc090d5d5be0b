// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "gui/programicon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon ProgramIcon()
{
    // Rendered here rather than through Qt's SVG icon plugin, which a package may lack.
    QSvgRenderer Renderer(QStringLiteral(":/icons/" NURVEL_APP_ID ".svg"));
    QIcon Icon;
    if (!Renderer.isValid())
        return Icon;
    for (int Side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage Image(Side, Side, QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::transparent);
        QPainter P(&Image);
        Renderer.render(&P);
        P.end();
        Icon.addPixmap(QPixmap::fromImage(Image));
    }
    return Icon;
}
