#include "charts/PlanChart.h"

#include "platform/ChartCanvas.h"

PairedBarChartParameters PlanChartBars(double captionOffset) {
    return {.firstColour = QColor(0, 0, 255),
            .secondColour = QColor(255, 0, 0),
            .layout = {.emptyCaption = QStringLiteral("计划名称"),
                       .emptyCaptionOffset = captionOffset,
                       .leftEdge = -0.3,
                       .labelX = -0.25,
                       .labelLift = 0,
                       .zeroLabelPoint = {-0.1, 0},
                       .signedLabelX = -0.25,
                       .signedZeroLabelPoint = {-0.1, 0},
                       .nameInset = 1.0 / 6,
                       .signedNameInset = 1.0 / 6,
                       .nameSize = 10,
                       .signedNameSize = 10,
                       .xAxisWidth = 1,
                       .centreStems = false,
                       .signedLayout = false}};
}

void PlanChart(ChartCanvas& box, const std::function<PairedBarSeries()>& read, double captionOffset) {
    // Cleared before the read, so that a read that fails leaves no chart of other figures.
    box.Cls();
    PairedBarChart(box, read(), PlanChartBars(captionOffset));
}
