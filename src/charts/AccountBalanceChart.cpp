#include "charts/AccountBalanceChart.h"

#include "charts/EmptyChartFrame.h"
#include "data/ValueText.h"
#include "platform/ChartCanvas.h"

#include <cmath>

namespace {

void NoBalanceChart(ChartCanvas& box) {
    EmptyChartFrame(box, AccountBalanceBars.layout.emptyCaption,
                    AccountBalanceBars.layout.emptyCaptionOffset);
}

} // namespace

void AccountBalanceChart(ChartCanvas& box, const AccountBalanceLists& lists) {
    BarSeries series;
    for (size_t i = 0; i < lists.balances.size(); ++i) {
        // One account at 0 or below, or without its grid row, leaves every account without a bar.
        if (!lists.balances[i]) {
            NoBalanceChart(box);
            return;
        }
        series.values.push_back(*lists.balances[i]);
        series.names << (qsizetype(i) < lists.names.size() ? lists.names[qsizetype(i)] : QString());
    }
    // No bar stands for a balance beyond every number, and no scale holds it beside the others: the
    // frame says so, rather than look like a list without accounts.
    for (const double balance : series.values)
        if (!std::isfinite(balance)) {
            EmptyChartFrame(box, UncountedFigureText, AccountBalanceBars.layout.emptyCaptionOffset);
            return;
        }
    BarChart(box, series, AccountBalanceBars);
}

void AccountBalanceChart(ChartCanvas& box, int accountRecords, const AccountBalanceLists& lists) {
    if (accountRecords == 0) {
        NoBalanceChart(box);
        return;
    }
    AccountBalanceChart(box, lists);
}
