#pragma once

class QWidget;

// Places a dialog in the middle of its screen's available area, as every dialog opens.
void CentreOnScreen(QWidget &Window);
