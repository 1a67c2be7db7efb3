#pragma once

#include "charts/PairedBarChart.h"

#include <functional>

class ChartCanvas;

// A plan tab's chart: per plan the planned total of its name (blue) beside the amount reached in its
// period (red), scaled to the largest of them all. A reached amount below 0 hangs under the axis in the
// one square. The empty frame is captioned "计划名称", standing `captionOffset` left of the middle.
PairedBarChartParameters PlanChartBars(double captionOffset);

// Clears the box, then draws the series `read` gives (PlanChartSeries). No plan, or nothing planned
// nor reached, shows the empty frame; what the read throws leaves the box clear.
void PlanChart(ChartCanvas& box, const std::function<PairedBarSeries()>& read, double captionOffset);
