/*
 * Draws a pair of bars per name on one shared scale. Both series are woven into one list, so the
 * scale fits the largest value of either. With no scale it hands off to BarChartWithoutScale.
 * Otherwise it opens the frame, draws each slot's stem and its two bars, and gathers the bars that
 * can't be counted. It prints those bars together, then closes the frame and prints the names
 * last.
 */
#include "charts/PairedBarChart.h"

#include "charts/BarSlot.h"
#include "charts/ChartBar.h"
#include "charts/UncountedBars.h"
#include "platform/ChartCanvas.h"

#include <cmath>

namespace {

// An index past a shorter series counts 0, so a series shorter than the names still gives every
// name two bars.
double ValueAt(const std::vector<double>& values, int i) {
    return i < int(values.size()) ? values[size_t(i)] : 0;
}

} // namespace

void PairedBarChart(ChartCanvas& box, const PairedBarSeries& series,
                    const PairedBarChartParameters& parameters) {
    box.Cls();
    const BarChartLayout& layout = parameters.layout;
    const int n = int(series.names.size());
    std::vector<double> both;
    for (int i = 0; i < n; ++i) {
        both.push_back(ValueAt(series.first, i));
        both.push_back(ValueAt(series.second, i));
    }
    // Interleaved per name: a first of {3} and a second of {5} give {3, 5}.
    const auto scale = BarChartScaleOf(both, layout);
    if (!scale) {
        BarChartWithoutScale(box, layout, n > 0);
        return;
    }
    OpenBarChartFrame(box, *scale, layout);
    std::vector<UncountedBar> uncounted;
    const auto bar = [&](const QColor& colour, double left, double right, double value) {
        if (std::isfinite(value))
            ChartBar(box, colour, left, right, value);
        else
            // The two bars of a pair stand side by side: each has only its own width.
            uncounted.push_back({(left + right) / 2, (right - left) / 2, value});
    };
    // Slots count from 1 up to n; the series are read at i - 1.
    for (int i = 1; i <= n; ++i) {
        const BarSlot slot = BarSlotOf(i, n, scale->unit);
        const double middle = (slot.left + slot.right) / 2;
        if (layout.centreStems) BarChartStem(box, *scale, layout, middle);
        // The first series takes the left half of the slot and the second the right, split at its
        // middle.
        bar(parameters.firstColour, slot.left, middle, ValueAt(series.first, i - 1));
        bar(parameters.secondColour, middle, slot.right, ValueAt(series.second, i - 1));
    }
    PrintUncountedBars(box, uncounted, 0, 1.2 * scale->unit);
    CloseBarChartFrame(box, *scale, layout);
    PrintBarChartNames(box, *scale, layout, series.names, n);
}
