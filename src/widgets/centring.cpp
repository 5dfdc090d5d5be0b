/*
 * Moves a window so that its centre meets that of the screen's usable area.
 */
#include "widgets/centring.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget &Window)
{
    if (const QScreen *Screen = Window.screen())
        Window.move(Screen->availableGeometry().center() - Window.rect().center());
}
