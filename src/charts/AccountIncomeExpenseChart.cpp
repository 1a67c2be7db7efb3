#include "charts/AccountIncomeExpenseChart.h"

#include "charts/AccountIncomeExpenseSeries.h"
#include "platform/ChartCanvas.h"

void AccountIncomeExpenseChart(ChartCanvas& box, DataControl& adodc3) {
    // Cleared before the queries run, so that a query that fails leaves no chart of other figures.
    box.Cls();
    PairedBarChart(box, AccountIncomeExpenseSeries(adodc3), AccountIncomeExpenseBars);
}
