#include "charts/RecentAmountsSeries.h"

#include "data/ValueText.h"
#include "platform/GridControl.h"

#include <algorithm>

namespace {
constexpr qsizetype MostBars = 7;
constexpr int DateColumn = 2;
constexpr int AmountColumn = 5;
} // namespace

RecentAmounts RecentAmountsSeries(const QStringList& dates, const QStringList& amounts,
                                  const RecentAmountsTwin& twin) {
    RecentAmounts series;
    const qsizetype rows = std::min(dates.size(), amounts.size());
    if (rows == 0 || (rows == 1 && dates.front().isEmpty())) return series;
    for (qsizetype row = std::max<qsizetype>(0, rows - MostBars); row < rows; ++row) {
        series.amounts.push_back(FigureTextValue(amounts[row]));
        series.labels << (dates[row].isEmpty() ? twin.emptyDateLabel : dates[row].right(5));
    }
    return series;
}

RecentAmounts RecentAmountsSeries(const GridControl& grid, const RecentAmountsTwin& twin) {
    QStringList dates;
    QStringList amounts;
    // Only the last rows make bars: a long list is not copied to find them.
    for (int row = std::max(1, grid.Rows() - int(MostBars)); row < grid.Rows(); ++row) {
        dates << grid.TextMatrix(row, DateColumn);
        amounts << grid.TextMatrix(row, AmountColumn);
    }
    return RecentAmountsSeries(dates, amounts, twin);
}
