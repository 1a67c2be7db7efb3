/*
 * Picks a day cell's ground and number colour from two flags, using fixed white, blue and yellow.
 */
#include "services/DayCellColours.h"

namespace {

const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);

} // namespace

QColor DayCellGround(bool onMark) {
    return onMark ? Blue : White;
}

QColor DayNumberColour(bool neighbouringMonth, bool onMark, const QColor& windowText) {
    // The neighbouring-month test comes first, so a neighbouring day on the mark stays yellow.
    return neighbouringMonth ? Yellow : onMark ? White : windowText;
}
