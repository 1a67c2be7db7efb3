#pragma once

class ChartCanvas;

// The scale of a flat chart whose largest value is m: a margin of 0.2m left of and under the axes,
// room above for the 1.2m-high frame and its labels.
void FlatChartScale(ChartCanvas& box, double m);
// The axes at pen width 2 and the top and right border at width 1, leaving the pen at width 1.
void FlatChartAxes(ChartCanvas& box, double right, double top);
