#include "charts/FlatChartFrame.h"

#include "platform/ChartCanvas.h"

void FlatChartScale(ChartCanvas& box, double m) {
    box.Scale(-0.2 * m, 1.4 * m, 1.3 * m, -0.2 * m);
}

void FlatChartAxes(ChartCanvas& box, double right, double top) {
    box.setDrawWidth(2);
    box.Line({0, 0}, {0, top});
    box.Line({0, 0}, {right, 0});
    box.setDrawWidth(1);
    box.Line({0, top}, {right, top});
    box.Line({right, top}, {right, 0});
}
