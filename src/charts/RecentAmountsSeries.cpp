/*
 * Turns an entry list into at most MostBars bars, keeping only its last rows. The record-set
 * overload positions itself near the end and reads on to the last record. It hands the dates and
 * amounts it collects to the list overload, which builds the amounts and labels.
 */
#include "charts/RecentAmountsSeries.h"

#include "data/AmountSum.h"
#include "data/Recordset.h"

#include <algorithm>

namespace {
constexpr qsizetype MostBars = 7;
} // namespace

RecentAmounts RecentAmountsSeries(const QStringList& dates, const QVariantList& amounts,
                                  const RecentAmountsTwin& twin) {
    RecentAmounts series;
    // Rows beyond the shorter of the two lists are ignored.
    const qsizetype rows = std::min(dates.size(), amounts.size());
    if (rows == 0 || (rows == 1 && dates.front().isEmpty())) return series;
    // With 10 rows this starts at row 3 and yields rows 3 to 9, seven bars.
    for (qsizetype row = std::max<qsizetype>(0, rows - MostBars); row < rows; ++row) {
        series.amounts.push_back(AmountSum::OfStored(amounts[row]).value());
        series.labels << (dates[row].isEmpty() ? twin.emptyDateLabel : dates[row].right(5));
    }
    return series;
}

RecentAmounts RecentAmountsSeries(Recordset& records, int dateField, int amountField,
                                  const RecentAmountsTwin& twin) {
    QStringList dates;
    QVariantList amounts;
    // Only the last records make bars: a long list is not read through to find them.
    const int count = records.RecordCount();
    if (count > 0) {
        // With 10 records the read starts at position 10 - 7 + 1 = 4; fewer than seven start at 1.
        for (records.setAbsolutePosition(std::max(1, count - int(MostBars) + 1)); !records.IsEOF();
             records.MoveNext()) {
            dates << records.Text(dateField);
            amounts << records.Value(amountField);
        }
    }
    return RecentAmountsSeries(dates, amounts, twin);
}
