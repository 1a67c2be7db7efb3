#pragma once

class ChartCanvas;

// The scale of a flat chart whose largest value is m: a margin of 0.2m (or `margin` times m) left of
// and under the axes, and as much room above the 1.2m-high frame for its labels.
void FlatChartScale(ChartCanvas& box, double m, double margin = 0.2);
// The axes at pen width 2 and the top and right border at width 1, leaving the pen at width 1.
void FlatChartAxes(ChartCanvas& box, double right, double top);
