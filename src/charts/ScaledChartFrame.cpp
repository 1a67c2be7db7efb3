/*
 * Draws the frame of a chart scaled to its series maximum m, in two halves around the series.
 * OpenScaledChartFrame sets the user scale, fits all scale labels together, then draws the grid
 * and labels. CloseScaledChartFrame afterwards draws the borders and axes over what the series
 * drew. Every position is a multiple of m, so both halves need the same m and parameters.
 */
#include "charts/ScaledChartFrame.h"

#include "platform/ChartCanvas.h"

#include <cmath>

std::optional<double> ScaledChartMaximum(const std::vector<double>& values) {
    std::optional<double> m;
    for (double value : values)
        if (std::isfinite(value) && (!m || value >= *m)) m = value;
    if (!m || *m == 0) return std::nullopt;
    return m;
}

std::vector<ScaleLabel> ScaledChartLabels(double m, const ScaledChartFrameParameters& frame) {
    std::vector<ScaleLabel> labels;
    const double r = m / 5;
    for (int k = 1; k <= 5; ++k) {
        // For m = 3 the fifths are 0.6, 1.2, 1.8, 2.4 and 3, and the labels read 0, 1, 1, 2 and 3.
        const double exact = k * r;
        const double g = std::floor(exact);
        const double at = frame.gridAtWholeValues ? g : exact;
        labels.push_back(NumberScaleLabel({frame.labelX * m, at + frame.labelLift * m}, g));
    }
    labels.push_back(NumberScaleLabel(frame.zeroLabelPoint * m, 0));
    return labels;
}

namespace {

// Where grid line k of the square under the axis stands, and the value its label reads.
std::pair<double, double> lineBelow(double m, int k, const ScaledChartFrameParameters& frame) {
    const double exact = -k * m / 5;
    // -floor(-exact) rounds toward zero, so line k below mirrors line k above: m = 3, k = 2 gives
    // -1.2, drawn and labelled at -1.
    if (frame.gridAtWholeValues) return {-std::floor(-exact), -std::floor(-exact)};
    return {exact, std::floor(exact)};
}

} // namespace

FittedScale OpenScaledChartFrame(ChartCanvas& box, double m, const ScaledChartFrameParameters& frame,
                                 const std::vector<ScaleLabel>& furtherLabels) {
    box.Scale(frame.leftEdge * m, frame.topEdge * m, frame.rightEdge * m, frame.bottomEdge * m);
    std::vector<ScaleLabel> all = ScaledChartLabels(m, frame);
    // The first own labels are the five grid labels and then 0, as ScaledChartLabels returns them;
    // the labels below follow up to ownBelow, then the further labels.
    const size_t own = all.size();
    if (frame.squareBelow)
        for (int k = 1; k <= 5; ++k) {
            const auto [at, value] = lineBelow(m, k, frame);
            all.push_back(NumberScaleLabel({frame.labelX * m, at + frame.labelLift * m}, value));
        }
    const size_t ownBelow = all.size();
    all.insert(all.end(), furtherLabels.begin(), furtherLabels.end());
    const double labelsEnd = frame.labelsEndX * m;
    // Fitting may set the box's scale anew, so it comes after Scale and before anything is drawn.
    const FittedScale fitted = FitScaleLabels(box, all, labelsEnd);
    const std::vector<ScaleLabel> labels(fitted.labels.begin(), fitted.labels.begin() + qsizetype(own));
    const QFont& font = fitted.font;
    const double plot = 1.2 * m;
    const double lift = frame.lift * m;
    if (lift != 0) {
        box.setDrawWidth(2);
        box.Line({0, lift}, {plot, lift});
        box.setDrawWidth(1);
    }
    const bool dotted = true;
    const double r = m / 5;
    for (int k = 1; k <= 5; ++k) {
        const double exact = k * r;
        const double g = std::floor(exact);
        const double at = frame.gridAtWholeValues ? g : exact;
        box.LineBy({0, at + lift}, {frame.gridLength * m, 0}, std::nullopt, dotted);
        // labels[k - 1] is this grid line's label; labels.back() is the 0 label.
        PrintScaleLabel(box, labels[size_t(k - 1)], font, labelsEnd);
    }
    PrintScaleLabel(box, labels.back(), font, labelsEnd);
    // ownBelow - own is 5 with squareBelow and 0 without it.
    for (size_t k = 1; k <= ownBelow - own; ++k) {
        box.Line({0, lineBelow(m, int(k), frame).first}, {plot, lineBelow(m, int(k), frame).first},
                 std::nullopt, dotted);
        PrintScaleLabel(box, fitted.labels[own + k - 1], font, labelsEnd);
    }
    return {font, std::vector<ScaleLabel>(fitted.labels.begin() + qsizetype(ownBelow), fitted.labels.end())};
}

void CloseScaledChartFrame(ChartCanvas& box, double m, const ScaledChartFrameParameters& frame) {
    const double plot = 1.2 * m;
    const auto borders = [&box, plot] {
        box.setDrawWidth(1);
        box.Line({0, plot}, {plot, plot});
        box.Line({plot, plot}, {plot, 0});
    };
    // Here the axes come last, lying over the borders at width 2; otherwise the borders at width 1
    // are drawn over the axes.
    if (frame.axesOverBorders) {
        borders();
        box.setDrawWidth(2);
        box.Line({0, 0}, {0, plot});
        box.Line({0, 0}, {plot, 0});
    } else {
        box.setDrawWidth(2);
        box.Line({0, 0}, {0, plot});
        box.setDrawWidth(frame.xAxisWidth);
        box.Line({0, 0}, {plot, 0});
        borders();
    }
    if (frame.squareBelow) {
        box.setDrawWidth(2);
        box.Line({0, 0}, {0, -plot});
        box.Line({0, -plot}, {plot, -plot});
        box.setDrawWidth(1);
        box.Line({plot, -plot}, {plot, 0});
    }
    box.setDrawWidth(1);
}
