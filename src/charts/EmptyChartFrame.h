#pragma once

#include <QString>

class ChartCanvas;

// The frame a chart shows when it has nothing to draw: axes, border and a dotted cross on the scale
// of a chart whose largest value is 10, with the caption under the axis at 6 - offset. The box keeps
// font size 10 and pen width 1 afterwards.
void EmptyChartFrame(ChartCanvas& box, const QString& caption, double offset);
