#pragma once

#include "charts/CategoryTotals.h"

class ChartCanvas;
class DataControl;

// Clears the box and draws one red bar with a darker cap per big category, as high as its total,
// each with a dotted guide up its right edge and its name under the axis, on a frame scaled to the
// largest total. No categories, or a largest total of 0, show the empty frame captioned "类目". When
// every total is negative the scale turns over on both axes. The labels keep the box's font size;
// the pen ends solid at width 1.
void CategoryTotalsChart(ChartCanvas& box, const CategoryTotals& series, double labelX, double labelLift);

// Sums the amounts of the twin's entry table per big category through the control, which keeps the
// query as its record source, and draws them. The control must already be connected.
void CategoryTotalsChart(ChartCanvas& box, DataControl& adodc3, const CategoryTotalsTwin& twin,
                         double labelLift);
