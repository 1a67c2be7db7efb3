#pragma once

#include "charts/PairedBarChart.h"

#include <functional>

class ChartCanvas;

// The debt report's chart: per member, what the member still owes on money borrowed (red) beside what
// is still owed to the member on money lent (green), a dotted stem through each pair. Values of 0 or
// below hang in a square under the axis; the names are fitted from the box's font
// (FitBarNames), the labels from its own font (FitScaleLabels).
inline const PairedBarChartParameters MemberDebtBars{.firstColour = QColor(255, 0, 0),
                                                     .secondColour = QColor(0, 255, 0),
                                                     .layout = {.emptyCaption = QStringLiteral("成员"),
                                                                .emptyCaptionOffset = 0.5,
                                                                .leftEdge = -0.2,
                                                                .labelX = -0.1,
                                                                .labelLift = 0,
                                                                .zeroLabelPoint = {-0.1, 0},
                                                                .signedLabelX = -0.19,
                                                                .signedZeroLabelPoint = {-0.1, 0.015},
                                                                .nameSize = std::nullopt,
                                                                .signedNameSize = std::nullopt,
                                                                .xAxisWidth = 1,
                                                                .centreStems = true,
                                                                .signedLayout = true,
                                                                .signedLabelLift = 0.015,
                                                                .signedNameDrop = 0.02,
                                                                .stemsThrough = true,
                                                                .emptyFrameMargin = 0.1,
                                                                .blankOnlyWhenAllZero = true}};

// Clears the box, then draws the members' series `read` gives. No member shows the chart's own empty
// frame captioned "成员"; members whose every value is 0 leave the box blank; what the read throws
// leaves it clear.
void MemberDebtChart(ChartCanvas& box, const std::function<PairedBarSeries()>& read);
