/*
 * Draws the frame an empty chart shows: clears the box, scales it for a largest value of 10, then
 * draws axes, border, a dotted cross and the caption.
 */
#include "charts/EmptyChartFrame.h"

#include "charts/FlatChartFrame.h"

#include "platform/ChartCanvas.h"

void EmptyChartFrame(ChartCanvas& box, const QString& caption, double offset, double margin) {
    box.Cls();
    const double m = 10;
    FlatChartScale(box, m, margin);
    const double top = 1.2 * m;
    const double right = 1.2 * m;
    FlatChartAxes(box, right, top);
    const bool dotted = true;
    // The two dotted lines cross at (6, 6), the middle of the 12-by-12 frame.
    box.Line({right / 2, 0}, {right / 2, top}, std::nullopt, dotted);
    box.Line({0, top / 2}, {right, top / 2}, std::nullopt, dotted);
    box.setFontSize(10);
    box.Print({right / 2 - offset, -0.2}, caption);
}
