/*
 * Draws each bar as a filled box, then a black outline at pen width 1 over the same corners, so
 * the edge lies on top of the fill.
 */
#include "charts/ChartBar.h"

#include "platform/ChartCanvas.h"

void ChartBar(ChartCanvas& box, const QColor& colour, double left, double right, double value) {
    ChartBar(box, colour, left, right, 0, value);
}

void ChartBar(ChartCanvas& box, const QColor& colour, double left, double right, double bottom, double top) {
    box.setDrawWidth(1);
    const bool filled = true;
    box.Box({left, bottom}, {right, top}, colour, filled);
    box.Box({left, bottom}, {right, top}, QColor(0, 0, 0), !filled);
}
