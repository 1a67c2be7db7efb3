#include "charts/AccountBalanceChart.h"

#include "charts/EmptyChartFrame.h"
#include "platform/ChartCanvas.h"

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
    // A balance beyond every number says so where its bar would stand (BarChart).
    BarChart(box, series, AccountBalanceBars);
}

void AccountBalanceChart(ChartCanvas& box, int accountRecords, const AccountBalanceLists& lists) {
    if (accountRecords == 0) {
        NoBalanceChart(box);
        return;
    }
    AccountBalanceChart(box, lists);
}
