#pragma once

#include <QString>

class ChartCanvas;

// The margin left of and under the axes of most charts' empty frame, a fraction of their unit.
inline constexpr double EmptyFrameMargin = 0.2;

// The frame a chart shows when it has nothing to draw: axes, border and a dotted cross on the scale
// of a chart whose largest value is 10, with the caption under the axis at 6 - offset. The scale leaves
// `margin` times 10 left of and under the axes, and as much above the frame. The box keeps font size 10
// and pen width 1 afterwards.
void EmptyChartFrame(ChartCanvas& box, const QString& caption, double offset,
                     double margin = EmptyFrameMargin);
