#pragma once

#include "charts/AccountIncomeExpenseChart.h"

#include <functional>

class ChartCanvas;

// The members' income (red) and expense (blue) bars drawn as the accounts' are, the names in size 10
// under their pairs.
inline const PairedBarChartParameters MemberTotalsBars = [] {
    PairedBarChartParameters bars = AccountIncomeExpenseBars;
    bars.layout.emptyCaption = QStringLiteral("成员");
    bars.layout.nameSize = 10;
    return bars;
}();

// Clears the box, then draws per member the income and the expenses `read` gives. No members, or no
// income and expenses for any, show the empty frame captioned "成员"; what the read throws leaves the
// box clear.
void MemberTotalsChart(ChartCanvas& box, const std::function<PairedBarSeries()>& read);
