#include "charts/EmptyChartFrame.h"

#include "platform/ChartCanvas.h"

void EmptyChartFrame(ChartCanvas& box, const QString& caption, double offset) {
    box.Cls();
    const double m = 10;
    box.Scale(-0.2 * m, 1.4 * m, 1.3 * m, -0.2 * m);
    const double top = 1.2 * m;
    const double right = 1.2 * m;
    box.setDrawWidth(2);
    box.Line({0, 0}, {0, top});
    box.Line({0, 0}, {right, 0});
    box.setDrawWidth(1);
    box.Line({0, top}, {right, top});
    box.Line({right, top}, {right, 0});
    const bool dotted = true;
    box.Line({right / 2, 0}, {right / 2, top}, std::nullopt, dotted);
    box.Line({0, top / 2}, {right, top / 2}, std::nullopt, dotted);
    box.setFontSize(10);
    box.Print({right / 2 - offset, -0.2}, caption);
}
