#include "charts/MemberTotalsChart.h"

#include "platform/ChartCanvas.h"

void MemberTotalsChart(ChartCanvas& box, const std::function<PairedBarSeries()>& read) {
    // Cleared before the read, so that a read that fails leaves no chart of other figures.
    box.Cls();
    PairedBarChart(box, read(), MemberTotalsBars);
}
