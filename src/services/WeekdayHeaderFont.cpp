/*
 * Returns the bold 9-point header font with added letter spacing: whatever one weekday glyph and
 * two blanks fall short of 405 twips (195 + 2 × 105) is split over those three characters.
 */
#include "services/WeekdayHeaderFont.h"

#include "platform/ProgramFonts.h"
#include "platform/Twips.h"

#include <QFontMetricsF>

QFont WeekdayHeaderFont() {
    QFont font = ProgramFont(QStringLiteral("宋体"), 9, true);
    const QFontMetricsF metrics(font);
    const qreal natural =
        metrics.horizontalAdvance(QChar(0x65E5)) + 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    font.setLetterSpacing(QFont::AbsoluteSpacing, (PixelsFromTwips(195 + 2 * 105) - natural) / 3);
    return font;
}
