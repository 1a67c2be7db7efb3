#pragma once

#include "charts/ScaleLabels.h"

#include <QFont>
#include <QPointF>
#include <optional>
#include <vector>

class ChartCanvas;

// Where a flat chart puts its frame, each length a multiple of the series maximum m, so that one table
// of numbers describes a chart whatever its values. The plot area is x from 0 to 1.2m and y from 0 to
// 1.2m; the edges leave margins for the labels.
struct ScaledChartFrameParameters {
    double leftEdge;
    double topEdge;
    double rightEdge;
    double bottomEdge;
    // The grid lines stand this far above their values, over a raised baseline at this height;
    // 0 draws no baseline.
    double lift;
    // Of each grid line, from the y axis.
    double gridLength;
    // The value labels: their x, and how far above its value each stands.
    double labelX;
    double labelLift;
    QPointF zeroLabelPoint;
    // Grid lines at the whole values their labels read (the lines of 3 stand at 0, 1, 1, 2, 3), or at
    // the exact fifths of m, still labelled with the whole values.
    bool gridAtWholeValues = true;
    // The closing half draws the borders first and both axes over them at width 2, or the y axis at
    // width 2 first and then the x axis and the borders at width 1.
    bool axesOverBorders = true;
    // The x axis's pen width when the y axis goes first.
    int xAxisWidth = 1;
    // A second square under the x axis, for values below 0: its grid lines at the fifths of m under the
    // axis with their labels, the y axis down through it at width 2, its bottom border at width 2 and
    // its right border at width 1.
    bool squareBelow = false;
    // The labels end left of this x, as a multiple of m: the y axis, or further left where something
    // drawn right of the axis reaches over it, such as the ring of a line chart's first day.
    double labelsEndX = 0;
};

// The m of a chart scaled to its largest value of those that can be counted (finite numbers). None
// without such values, or when the largest is 0: the scale could then place nothing, and the chart
// shows its empty frame instead.
std::optional<double> ScaledChartMaximum(const std::vector<double>& values);

// The labels of the five grid lines and the label 0, where the opening half prints them.
std::vector<ScaleLabel> ScaledChartLabels(double m, const ScaledChartFrameParameters& frame);

// The half drawn before the bars or points: the user scale, the raised baseline, five dotted grid
// lines at fifths of m each with its whole-number label, and the label 0. A negative m turns the scale
// over on both axes, so the picture is that of the magnitudes labelled with the negative values. The
// grid lines are drawn at the pen width the box has when there is no baseline. The labels are fitted
// together with the chart's further labels (FitScaleLabels), one font and one unit for all; the
// further labels come back so fitted, for the caller to print in the font returned.
FittedScale OpenScaledChartFrame(ChartCanvas& box, double m, const ScaledChartFrameParameters& frame,
                                 const std::vector<ScaleLabel>& furtherLabels = {});

// The half drawn after the series: the top and right border and the two axes, so that the axes lie
// over the bars. The pen is left 1 pixel wide.
void CloseScaledChartFrame(ChartCanvas& box, double m, const ScaledChartFrameParameters& frame);
