#include "charts/RecentAmountsSeries.h"

#include "data/LeadingNumber.h"

#include <algorithm>

namespace {
constexpr qsizetype MostBars = 7;
}

RecentAmounts RecentAmountsSeries(const QStringList& dates, const QStringList& amounts,
                                  const RecentAmountsTwin& twin) {
    RecentAmounts series;
    const qsizetype rows = std::min(dates.size(), amounts.size());
    if (rows == 0 || (rows == 1 && dates.front().isEmpty())) return series;
    for (qsizetype row = std::max<qsizetype>(0, rows - MostBars); row < rows; ++row) {
        series.amounts.push_back(LeadingNumber(amounts[row]));
        series.labels << (dates[row].isEmpty() ? twin.emptyDateLabel : dates[row].right(5));
    }
    return series;
}
