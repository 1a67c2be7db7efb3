#pragma once

#include "charts/DailyTotals.h"

#include <QString>
#include <functional>

class ChartCanvas;

// The label under the axis of a day stored as "2012-03-05": its month and day, "03-05日". A text too
// short to hold them gives "日" alone.
QString DailyTotalsDayLabel(const QString& day);

// Clears the box and draws the totals as a red polyline over evenly spaced days, each point a red
// circle with its value printed beside it (PlaceLineValues) and the first and last day named under the
// axis, on a frame scaled to the largest total whose top edge is topFactor times that total. No days,
// or a largest total of 0, show the bare frame of a largest total of 10 with its top at 13. When every
// total is negative the scale turns over on both axes, scaled to the lowest total; days below 0 beside
// days above it hang in a second square under the axis, both scaled to the larger size, the days named
// under it. A day whose total can't be counted (no finite number) stands on the axis without a ring or
// a segment, its value saying so as the pages write it ("无法计算", "inf"); days none of which can be
// counted stand on the bare frame's scale. The box's font size is left as it was; the pen ends solid
// at width 1.
void DailyTotalsLineChart(ChartCanvas& box, const DailyTotals& series, double topFactor);
// The same for the days `read` gives, once the box is cleared; what the read throws leaves the box clear.
void DailyTotalsLineChart(ChartCanvas& box, const std::function<DailyTotals()>& read, double topFactor);
