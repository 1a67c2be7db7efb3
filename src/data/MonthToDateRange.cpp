/*
 * Builds the month-to-date range from one unpadded year-month prefix, appending day 1 for the
 * start and the given day for the end.
 */
#include "data/MonthToDateRange.h"

#include "data/Clock.h"

DateRangeTexts MonthToDateRange() {
    return MonthToDateRange(Clock::today());
}

DateRangeTexts MonthToDateRange(const QDate& today) {
    const QString month = QStringLiteral("%1-%2-").arg(today.year()).arg(today.month());
    return {month + QLatin1Char('1'), month + QString::number(today.day())};
}
