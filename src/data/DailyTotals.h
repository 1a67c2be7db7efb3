#pragma once

#include <QStringList>
#include <vector>

// The sums of entries per day in date order: each day as stored (empty for entries without a date)
// and the sum of its amounts (0 when there is none).
struct DailyTotals {
    QStringList days;
    std::vector<double> totals;
};
