#include "charts/CategoryTotalsChart.h"

#include "charts/BarNames.h"
#include "charts/BarSlot.h"
#include "charts/ChartBar.h"
#include "charts/EmptyChartFrame.h"
#include "charts/ScaledChartFrame.h"
#include "charts/UncountedBars.h"
#include "platform/ChartCanvas.h"

#include <cmath>

namespace {

const QString EmptyCaption = QStringLiteral("类目");
// The caption of the empty frame stands at 5.3, 0.6 of the way along its plot area of 10 less 0.7.
constexpr double EmptyCaptionOffset = 0.7;

const QColor BarColour(255, 10, 10);
const QColor CapColour(205, 10, 10);
// The cap on each bar is as high as the raised baseline, so that it ends where the grid line of the
// bar's value would stand.
constexpr double Lift = 0.05;

} // namespace

void CategoryTotalsChart(ChartCanvas& box, const CategoryTotals& series, double labelX, double labelLift) {
    box.Cls();
    const auto& totals = series.totals;
    const int n = int(totals.size());
    const auto largest = ScaledChartMaximum(totals);
    if (!largest && !AnyUncounted(totals)) {
        EmptyChartFrame(box, EmptyCaption, EmptyCaptionOffset);
        return;
    }
    const double m = largest.value_or(UncountedOnlyMaximum);

    const ScaledChartFrameParameters frame{.leftEdge = -0.3,
                                           .topEdge = 1.4,
                                           .rightEdge = 1.3,
                                           .bottomEdge = -0.2,
                                           .lift = Lift,
                                           .gridLength = 1.2,
                                           .labelX = labelX,
                                           .labelLift = labelLift,
                                           .zeroLabelPoint = {-0.1, 0}};
    OpenScaledChartFrame(box, m, frame);
    const double w = m / n / 2;
    const BarNames names =
        FitBarNames(box, UnderBarSlots(w, -0.01 * m, frame.gridLength * m), series.names, n);
    const bool dotted = true;
    std::vector<UncountedBar> uncounted;
    for (int i = 1; i <= n; ++i) {
        const BarSlot slot = BarSlotOf(i, n, m);
        const double v = totals[size_t(i - 1)];
        if (std::isfinite(v)) {
            ChartBar(box, BarColour, slot.left, slot.right, v);
            ChartBar(box, CapColour, slot.left, slot.right, v, v + Lift * m);
        } else {
            uncounted.push_back({(slot.left + slot.right) / 2, slot.right - slot.left, v});
        }
        box.LineBy({slot.right, 0}, {0, 1.2 * m}, std::nullopt, dotted);
    }
    PrintUncountedBars(box, uncounted, 0, 1.2 * m);
    // After every bar, so that a name takes a ground of its own where a bar hangs down through it.
    PrintBarNames(box, names);
    CloseScaledChartFrame(box, m, frame);
}

void CategoryTotalsChart(ChartCanvas& box, const std::function<CategoryTotals()>& read,
                         const CategoryTotalsTwin& twin, double labelLift) {
    // Cleared before the read, so that a read that fails leaves no chart of other figures.
    box.Cls();
    CategoryTotalsChart(box, read(), twin.labelX, labelLift);
}
