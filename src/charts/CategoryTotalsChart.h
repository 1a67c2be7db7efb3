#pragma once

#include "charts/CategoryTotals.h"

#include <functional>

class ChartCanvas;

// Clears the box and draws one red bar with a darker cap per big category, as high as its total,
// each with a dotted guide up its right edge and its name under the axis, on a frame scaled to the
// largest total. No categories, or a largest total of 0, show the empty frame captioned "类目". When
// every total is negative the scale turns over on both axes. The names are fitted under their bars from
// the box's font (FitBarNames), the value labels left of the axis (FitScaleLabels); the pen ends
// solid at width 1.
void CategoryTotalsChart(ChartCanvas& box, const CategoryTotals& series, double labelX, double labelLift);

// The same for the totals `read` gives, once the box is cleared; what the read throws leaves the box
// clear.
void CategoryTotalsChart(ChartCanvas& box, const std::function<CategoryTotals()>& read,
                         const CategoryTotalsTwin& twin, double labelLift);
