/*
 * Builds a Qt font from a stored font record, starting from the application's font and testing the
 * style bits one by one.
 */
#include "widgets/gridfont.h"

#include <QApplication>

QFont GridFont(const TFontSpec &Stored)
{
    QFont Font = QApplication::font();
    Font.setFamilies({QString::fromUtf8(Stored.Name)});
    Font.setStyleHint(QFont::SansSerif);
    // Without a positive size the application font's size stays.
    if (Stored.Size > 0)
        Font.setPointSize(Stored.Size);
    Font.setBold((Stored.Style & TFontSpec::Bold) != 0);
    Font.setItalic((Stored.Style & TFontSpec::Italic) != 0);
    Font.setUnderline((Stored.Style & TFontSpec::Underline) != 0);
    Font.setStrikeOut((Stored.Style & TFontSpec::StrikeOut) != 0);
    return Font;
}
