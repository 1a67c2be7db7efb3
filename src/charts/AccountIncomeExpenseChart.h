#pragma once

#include "charts/PairedBarChart.h"

#include <functional>

class ChartCanvas;

// The accounts page's income (red) and expense (blue) bars.
inline const PairedBarChartParameters AccountIncomeExpenseBars{
    .firstColour = QColor(255, 0, 0),
    .secondColour = QColor(0, 0, 255),
    .layout = {.emptyCaption = QStringLiteral("账户"),
               .emptyCaptionOffset = 0.5,
               .leftEdge = -0.3,
               .labelX = -0.25,
               .labelLift = 0,
               .zeroLabelPoint = {-0.1, 0},
               .signedLabelX = -0.25,
               .signedZeroLabelPoint = {-0.1, 0},
               .nameSize = std::nullopt,
               .signedNameSize = 10,
               .xAxisWidth = 1,
               .centreStems = false,
               .signedLayout = false}};

// Clears the box, then draws per name the income and the expense `read` gives (the accounts' series).
// No names, or no income and expense for any, show the empty frame captioned "账户"; what the read
// throws leaves the box clear.
void AccountIncomeExpenseChart(ChartCanvas& box, const std::function<PairedBarSeries()>& read);
