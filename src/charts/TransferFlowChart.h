#pragma once

#include "data/BarSeries.h"

#include <QColor>
#include <functional>

class ChartCanvas;

// The fill of bar i (counting from 1): the fifteen colours of the standard palette after black, over
// again from the 16th bar on.
QColor TransferFlowColour(int i);

// Clears the box and draws one bar per account in a palette colour of its own, outlined in black, its
// name under it, on a frame scaled to the largest total with a dotted grid at the whole parts of its
// fifths. No accounts, or a largest total of 0, show the empty frame captioned "账户". When every total
// is negative the scale turns over on both axes. The box's font size is left as it was; the pen ends
// solid at width 1.
void TransferFlowChart(ChartCanvas& box, const BarSeries& series);
// The same for the totals `read` gives, once the box is cleared; what the read throws leaves the box
// clear.
void TransferFlowChart(ChartCanvas& box, const std::function<BarSeries()>& read);
