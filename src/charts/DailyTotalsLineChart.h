#pragma once

#include "charts/DailyTotals.h"

#include <QString>
#include <QVariantList>

class ChartCanvas;
class DataControl;

// The label under the axis of a day stored as "2012-03-05": its month and day, "03-05日". A text too
// short to hold them gives "日" alone.
QString DailyTotalsDayLabel(const QString& day);

// Clears the box and draws the totals as a red polyline over evenly spaced days, each point a red
// circle with its value printed at it and the first and last day named under the axis, on a frame
// scaled to the largest total whose top edge is topFactor times that total. No days, or a largest
// total of 0, show the bare frame of a largest total of 10 with its top at 13. When every total is
// negative the scale turns over on both axes. The box's font size is left as it was; the pen ends
// solid at width 1.
void DailyTotalsLineChart(ChartCanvas& box, const DailyTotals& series, double topFactor);
// The same for the days the query gives through the control (see DailyTotalsSeries). The control must
// already be connected.
void DailyTotalsLineChart(ChartCanvas& box, DataControl& adodc3, const QString& query, double topFactor,
                          const QVariantList& parameters = {});
