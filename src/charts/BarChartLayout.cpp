#include "charts/BarChartLayout.h"

#include "charts/BarNames.h"
#include "charts/EmptyChartFrame.h"
#include "charts/ScaledChartFrame.h"
#include "charts/UncountedBars.h"
#include "platform/ChartCanvas.h"

#include <cmath>

namespace {

constexpr double Plot = 1.2;
// How far under the axis the names of the positive layout stand.
constexpr double NameDrop = 0.02;

ScaledChartFrameParameters FrameOf(const BarChartScale& scale, const BarChartLayout& layout) {
    return {.leftEdge = layout.leftEdge,
            .topEdge = 1.4,
            .rightEdge = 1.3,
            .bottomEdge = scale.isSigned ? -1.4 : -0.2,
            .lift = 0,
            .gridLength = Plot,
            .labelX = scale.isSigned ? layout.signedLabelX : layout.labelX,
            .labelLift =
                scale.isSigned ? layout.signedLabelLift.value_or(layout.labelLift) : layout.labelLift,
            .zeroLabelPoint = scale.isSigned ? layout.signedZeroLabelPoint : layout.zeroLabelPoint,
            .gridAtWholeValues = false,
            .axesOverBorders = false,
            .xAxisWidth = scale.isSigned ? 1 : layout.xAxisWidth,
            .squareBelow = scale.isSigned};
}

// The scale of the values that can be counted, as BarChartScaleOf says.
std::optional<BarChartScale> countedScaleOf(const std::vector<double>& values, const BarChartLayout& layout) {
    std::vector<double> counted;
    for (double value : values)
        if (std::isfinite(value)) counted.push_back(value);
    if (counted.empty()) return std::nullopt;
    double max = counted.front();
    double min = counted.front();
    for (double value : counted) {
        if (value >= max) max = value;
        if (value <= min) min = value;
    }
    const bool isSigned = layout.signedLayout && min <= 0;
    const double unit = !isSigned ? max : std::fabs(max) > std::fabs(min) ? std::fabs(max) : std::fabs(min);
    // Without an extent, or with an endless one, the scale could place nothing; a largest value of 0
    // counts as no extent even when others hang below it, unless the layout leaves only a series of
    // zeros undrawn.
    if (unit == 0 || !std::isfinite(unit)) return std::nullopt;
    if (max == 0 && !layout.blankOnlyWhenAllZero) return std::nullopt;
    return BarChartScale{unit, isSigned};
}

} // namespace

std::optional<BarChartScale> BarChartScaleOf(const std::vector<double>& values,
                                             const BarChartLayout& layout) {
    const auto scale = countedScaleOf(values, layout);
    if (!scale && AnyUncounted(values)) return BarChartScale{UncountedOnlyMaximum, false};
    return scale;
}

void BarChartWithoutScale(ChartCanvas& box, const BarChartLayout& layout, bool named) {
    if (named && layout.blankOnlyWhenAllZero) return;
    EmptyChartFrame(box, layout.emptyCaption, layout.emptyCaptionOffset, layout.emptyFrameMargin);
}

void OpenBarChartFrame(ChartCanvas& box, const BarChartScale& scale, const BarChartLayout& layout) {
    // The grid lines take the pen as they find it, and a box may come from a chart with a wider one.
    box.setDrawWidth(1);
    OpenScaledChartFrame(box, scale.unit, FrameOf(scale, layout));
}

void BarChartStem(ChartCanvas& box, const BarChartScale& scale, const BarChartLayout& layout, double x) {
    const double m = scale.unit;
    box.setDrawWidth(1);
    const bool dotted = true;
    if (layout.stemsThrough)
        box.Line({x, Plot * m}, {x, -Plot * m}, std::nullopt, dotted);
    else
        box.Line({x, scale.isSigned ? -Plot * m : 0}, {x, Plot * m}, std::nullopt, dotted);
}

void CloseBarChartFrame(ChartCanvas& box, const BarChartScale& scale, const BarChartLayout& layout) {
    CloseScaledChartFrame(box, scale.unit, FrameOf(scale, layout));
}

void PrintBarChartNames(ChartCanvas& box, const BarChartScale& scale, const BarChartLayout& layout,
                        const QStringList& names, int n) {
    const double m = scale.unit;
    const double w = m / n / 2;
    if (const auto size = scale.isSigned ? layout.signedNameSize : layout.nameSize) box.setFontSize(*size);
    const double top = scale.isSigned ? -(Plot + layout.signedNameDrop) * m : -NameDrop * m;
    // The names hang under the x axis, or in the signed layout under the bottom border.
    const double lineAbove = scale.isSigned ? -Plot * m : 0;
    PrintBarNames(box, FitBarNames(box, UnderBarSlots(w, top, Plot * m, lineAbove), names, n));
}
