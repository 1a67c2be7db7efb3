#include "charts/PairedBarChart.h"

#include "charts/BarSlot.h"
#include "charts/ChartBar.h"
#include "platform/ChartCanvas.h"

namespace {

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
    const auto scale = BarChartScaleOf(both, layout);
    if (!scale) {
        BarChartWithoutScale(box, layout, n > 0);
        return;
    }
    OpenBarChartFrame(box, *scale, layout);
    for (int i = 1; i <= n; ++i) {
        const BarSlot slot = BarSlotOf(i, n, scale->unit);
        const double middle = (slot.left + slot.right) / 2;
        if (layout.centreStems) BarChartStem(box, *scale, layout, middle);
        ChartBar(box, parameters.firstColour, slot.left, middle, ValueAt(series.first, i - 1));
        ChartBar(box, parameters.secondColour, middle, slot.right, ValueAt(series.second, i - 1));
    }
    CloseBarChartFrame(box, *scale, layout);
    PrintBarChartNames(box, *scale, layout, series.names, n);
}
