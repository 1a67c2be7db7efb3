/*
 * Clears the box and draws one bar per value over a scale worked out from the values. When no
 * scale results, it shows the empty chart instead. Values that aren't finite get no bar; they are
 * gathered and printed after the loop, and the frame is then closed and the names are printed.
 */
#include "charts/BarChart.h"

#include "charts/BarSlot.h"
#include "charts/ChartBar.h"
#include "charts/UncountedBars.h"
#include "platform/ChartCanvas.h"

#include <cmath>

void BarChart(ChartCanvas& box, const BarSeries& series, const BarChartParameters& parameters) {
    box.Cls();
    const BarChartLayout& layout = parameters.layout;
    const auto scale = BarChartScaleOf(series.values, layout);
    if (!scale) {
        // The flag tells an empty series from values that gave no scale.
        BarChartWithoutScale(box, layout, !series.values.empty());
        return;
    }
    const int n = int(series.values.size());
    OpenBarChartFrame(box, *scale, layout);
    std::vector<UncountedBar> uncounted;
    // Slots are numbered from 1 to n, so value i sits at index i - 1.
    for (int i = 1; i <= n; ++i) {
        const BarSlot slot = BarSlotOf(i, n, scale->unit);
        const double middle = (slot.left + slot.right) / 2;
        // The stem goes first, so that it shows only above the bar.
        if (layout.centreStems) BarChartStem(box, *scale, layout, middle);
        const double value = series.values[size_t(i - 1)];
        // NaN or an infinity gets no bar; its slot middle and width are kept for
        // PrintUncountedBars.
        if (std::isfinite(value))
            ChartBar(box, parameters.barColour, slot.left, slot.right, value);
        else
            uncounted.push_back({middle, slot.right - slot.left, value});
    }
    PrintUncountedBars(box, uncounted, 0, 1.2 * scale->unit);
    CloseBarChartFrame(box, *scale, layout);
    PrintBarChartNames(box, *scale, layout, series.names, n);
}
