#pragma once

#include "charts/PairedBarChart.h"

#include <functional>

class ChartCanvas;

// The members' income (red) and expense (blue) bars, both on one scale, the names in size 10 under
// their pairs.
inline const PairedBarChartParameters MemberTotalsBars{.firstColour = QColor(255, 0, 0),
                                                       .secondColour = QColor(0, 0, 255),
                                                       .layout = {.emptyCaption = QStringLiteral("成员"),
                                                                  .emptyCaptionOffset = 0.5,
                                                                  .leftEdge = -0.3,
                                                                  .labelX = -0.25,
                                                                  .labelLift = 0,
                                                                  .zeroLabelPoint = {-0.1, 0},
                                                                  .signedLabelX = -0.25,
                                                                  .signedZeroLabelPoint = {-0.1, 0},
                                                                  .nameInset = 1.0 / 6,
                                                                  .signedNameInset = 1.0 / 6,
                                                                  .nameSize = 10,
                                                                  .signedNameSize = 10,
                                                                  .xAxisWidth = 1,
                                                                  .centreStems = false,
                                                                  .signedLayout = false}};

// Clears the box, then draws per member the income and the expenses `read` gives. No members, or no
// income and expenses for any, show the empty frame captioned "成员"; what the read throws leaves the
// box clear.
void MemberTotalsChart(ChartCanvas& box, const std::function<PairedBarSeries()>& read);
