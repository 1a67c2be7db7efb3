#include "charts/LoanTotalsChart.h"

#include "charts/BarChart.h"
#include "platform/ChartCanvas.h"

namespace {

// The empty frame places its caption by how far left of the middle of its axis it starts.
constexpr double EmptyFrameMiddle = 6;

BarChartParameters LoanTotalsBars(const LoanTotalsChartCall& call) {
    return {
        .barColour = call.barColour,
        .layout = {.emptyCaption = call.emptyCaption,
                   .emptyCaptionOffset = EmptyFrameMiddle - call.emptyCaptionX,
                   .leftEdge = -0.2,
                   .labelX = -0.22,
                   .labelLift = 0.015,
                   .zeroLabelPoint = {-0.1, 0},
                   .signedLabelX = -0.22,
                   .signedZeroLabelPoint = {-0.15, 0.015},
                   .nameSize = call.nameSizes ? std::optional(call.nameSizes->first) : std::nullopt,
                   .signedNameSize = call.nameSizes ? std::optional(call.nameSizes->second) : std::nullopt,
                   .xAxisWidth = 2,
                   .centreStems = false,
                   .signedLayout = true}};
}

} // namespace

void LoanTotalsChart(ChartCanvas& box, const std::function<BarSeries()>& readSeries,
                     const LoanTotalsChartCall& call) {
    // Cleared before the read, so that a read that fails leaves no chart of other figures.
    box.Cls();
    BarChart(box, readSeries(), LoanTotalsBars(call));
}
