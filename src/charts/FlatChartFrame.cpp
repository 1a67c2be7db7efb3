/*
 * Sets a flat chart's scale, then draws its frame in those units; FlatChartScale must come before
 * FlatChartAxes, whose coordinates assume that scale.
 */
#include "charts/FlatChartFrame.h"

#include "platform/ChartCanvas.h"

void FlatChartScale(ChartCanvas& box, double m, double margin) {
    box.Scale(-margin * m, (1.2 + margin) * m, 1.3 * m, -margin * m);
}

void FlatChartAxes(ChartCanvas& box, double right, double top) {
    box.setDrawWidth(2);
    box.Line({0, 0}, {0, top});
    box.Line({0, 0}, {right, 0});
    box.setDrawWidth(1);
    box.Line({0, top}, {right, top});
    box.Line({right, top}, {right, 0});
}
