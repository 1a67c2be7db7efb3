#pragma once

#include "charts/BarChartLayout.h"
#include "data/BarSeries.h"

#include <QColor>

class ChartCanvas;

struct BarChartParameters {
    QColor barColour;
    BarChartLayout layout;
};

// Clears the box and draws one bar per value in the bar colour, outlined in black, each in a slot of
// its own with (when the layout asks for it) a dotted stem up its middle, on a frame scaled to the
// largest value, and the names under the slots. When a value is 0 or below, the frame grows a second
// square under the axis scaled to the larger size of the largest and the smallest value. No values,
// or a largest value of 0, show the layout's empty frame. Only the names, as the layout asks, and the
// empty frame (10 points) set the font size; the pen ends solid at width 1.
void BarChart(ChartCanvas& box, const BarSeries& series, const BarChartParameters& parameters);
