#include "charts/TransferFlowChart.h"

#include "charts/BarNames.h"
#include "charts/BarSlot.h"
#include "charts/ChartBar.h"
#include "charts/EmptyChartFrame.h"
#include "charts/ScaledChartFrame.h"
#include "charts/UncountedBars.h"
#include "platform/ChartCanvas.h"

#include <array>
#include <cmath>

namespace {

const QString EmptyCaption = QStringLiteral("账户");

const std::array<QColor, 15> Palette{QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
                                     QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),
                                     QColor(192, 192, 192), QColor(128, 128, 128), QColor(0, 0, 255),
                                     QColor(0, 255, 0),     QColor(0, 255, 255),   QColor(255, 0, 0),
                                     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255)};

const ScaledChartFrameParameters Frame{.leftEdge = -0.3,
                                       .topEdge = 1.4,
                                       .rightEdge = 1.4,
                                       .bottomEdge = -0.2,
                                       .lift = 0,
                                       .gridLength = 1.2,
                                       .labelX = -0.28,
                                       .labelLift = 0,
                                       .zeroLabelPoint = {-0.1, 0}};

} // namespace

QColor TransferFlowColour(int i) {
    const int count = int(Palette.size());
    return Palette[size_t(((i - 1) % count + count) % count)];
}

void TransferFlowChart(ChartCanvas& box, const BarSeries& series) {
    box.Cls();
    const auto& totals = series.values;
    const int n = int(totals.size());
    const auto largest = ScaledChartMaximum(totals);
    if (!largest && !AnyUncounted(totals)) {
        EmptyChartFrame(box, EmptyCaption, 0);
        return;
    }
    const double m = largest.value_or(UncountedOnlyMaximum);
    // The grid lines take the pen as they find it, and a box may come from a chart with a wider one.
    box.setDrawWidth(1);
    OpenScaledChartFrame(box, m, Frame);
    const double w = m / n / 2;
    // The names hang under the axis by a part of the slot width, not of the scale.
    const BarNames names =
        FitBarNames(box, UnderBarSlots(w, -0.05 * w, Frame.gridLength * m), series.names, n);
    std::vector<UncountedBar> uncounted;
    for (int i = 1; i <= n; ++i) {
        const BarSlot slot = BarSlotOf(i, n, m);
        const double v = totals[size_t(i - 1)];
        if (std::isfinite(v))
            ChartBar(box, TransferFlowColour(i), slot.left, slot.right, v);
        else
            uncounted.push_back({(slot.left + slot.right) / 2, slot.right - slot.left, v});
    }
    PrintUncountedBars(box, uncounted, 0, 1.2 * m);
    // After every bar, so that a name takes a ground of its own where a bar hangs down through it.
    PrintBarNames(box, names);
    CloseScaledChartFrame(box, m, Frame);
}

void TransferFlowChart(ChartCanvas& box, const std::function<BarSeries()>& read) {
    // Cleared before the read, so that a read that fails leaves no chart of other figures.
    box.Cls();
    TransferFlowChart(box, read());
}
