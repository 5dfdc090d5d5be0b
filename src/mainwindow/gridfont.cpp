/*
 * Turns a font spec into a QFont, starting from the application's font so that a size of zero or
 * less keeps the application's size.
 */
#include "mainwindow/gridfont.h"

#include <QApplication>

QFont GridFont(const TFontSpec &Spec)
{
    QFont Font = QApplication::font();
    Font.setFamilies({QString::fromUtf8(Spec.Name)});
    Font.setStyleHint(QFont::SansSerif);
    if (Spec.Size > 0)
        Font.setPointSize(Spec.Size);
    Font.setBold((Spec.Style & TFontSpec::Bold) != 0);
    Font.setItalic((Spec.Style & TFontSpec::Italic) != 0);
    Font.setUnderline((Spec.Style & TFontSpec::Underline) != 0);
    Font.setStrikeOut((Spec.Style & TFontSpec::StrikeOut) != 0);
    return Font;
}
