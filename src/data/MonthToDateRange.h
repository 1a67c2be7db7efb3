#pragma once

#include <QDate>
#include <QString>

struct DateRangeTexts {
    QString from;
    QString to;
};

// The default range of the report tabs: from the first of the month up to the given day, written as
// the date picker writes days, without leading zeros ("2026-3-1" to "2026-3-5"). Without a day, today.
DateRangeTexts MonthToDateRange();
DateRangeTexts MonthToDateRange(const QDate& today);
