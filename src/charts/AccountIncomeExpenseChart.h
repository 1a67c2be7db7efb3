#pragma once

#include "charts/PairedBarChart.h"

class ChartCanvas;
class DataControl;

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
               .nameInset = 1.0 / 6,
               .centreStems = false,
               .signedLayout = false}};

// Clears the box and draws, per distinct account name, the income and the expense booked to it (see
// AccountIncomeExpenseSeries). No accounts, or no income and expense booked to any, show the empty
// frame captioned "账户". The control must already be connected.
void AccountIncomeExpenseChart(ChartCanvas& box, DataControl& adodc3);
