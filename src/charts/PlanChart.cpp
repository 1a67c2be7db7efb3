#include "charts/PlanChart.h"

#include "charts/AccountIncomeExpenseChart.h"
#include "platform/ChartCanvas.h"

PairedBarChartParameters PlanChartBars(double captionOffset) {
    // Drawn as the accounts' paired bars are, the planned total first in blue, the names in size 10.
    PairedBarChartParameters bars = AccountIncomeExpenseBars;
    bars.firstColour = QColor(0, 0, 255);
    bars.secondColour = QColor(255, 0, 0);
    bars.layout.emptyCaption = QStringLiteral("计划名称");
    bars.layout.emptyCaptionOffset = captionOffset;
    bars.layout.nameSize = 10;
    return bars;
}

void PlanChart(ChartCanvas& box, const std::function<PairedBarSeries()>& read, double captionOffset) {
    // Cleared before the read, so that a read that fails leaves no chart of other figures.
    box.Cls();
    PairedBarChart(box, read(), PlanChartBars(captionOffset));
}
