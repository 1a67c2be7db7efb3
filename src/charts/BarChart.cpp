#include "charts/BarChart.h"

#include "charts/BarSlot.h"
#include "charts/ChartBar.h"
#include "platform/ChartCanvas.h"

void BarChart(ChartCanvas& box, const BarSeries& series, const BarChartParameters& parameters) {
    box.Cls();
    const BarChartLayout& layout = parameters.layout;
    const auto scale = BarChartScaleOf(series.values, layout);
    if (!scale) {
        BarChartWithoutScale(box, layout, !series.values.empty());
        return;
    }
    const int n = int(series.values.size());
    OpenBarChartFrame(box, *scale, layout);
    for (int i = 1; i <= n; ++i) {
        const BarSlot slot = BarSlotOf(i, n, scale->unit);
        // The stem goes first, so that it shows only above the bar.
        if (layout.centreStems) BarChartStem(box, *scale, layout, (slot.left + slot.right) / 2);
        ChartBar(box, parameters.barColour, slot.left, slot.right, series.values[size_t(i - 1)]);
    }
    CloseBarChartFrame(box, *scale, layout);
    PrintBarChartNames(box, *scale, layout, series.names, n);
}
