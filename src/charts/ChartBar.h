#pragma once

#include <QColor>

class ChartCanvas;

// A bar of a flat chart: the box from (left, 0) to (right, value) filled in the colour and outlined in
// black, with a solid pen 1 pixel wide. A negative value hangs below the axis.
void ChartBar(ChartCanvas& box, const QColor& colour, double left, double right, double value);
// The same filled and outlined box between any two heights, such as the cap on a bar.
void ChartBar(ChartCanvas& box, const QColor& colour, double left, double right, double bottom, double top);
