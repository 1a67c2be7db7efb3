#pragma once

#include <QStringList>
#include <vector>

// The points of the daily totals line chart in date order: each day as stored (empty for entries
// without a date) and the sum of its amounts (0 when there is none).
struct DailyTotals {
    QStringList days;
    std::vector<double> totals;
};

// The top edge of the chart's scale, as a multiple of the largest total: opening the account report
// leaves more room above the frame than a query from its query bar.
inline constexpr double DailyTotalsTabTop = 1.4;
inline constexpr double DailyTotalsQueryTop = 1.3;
