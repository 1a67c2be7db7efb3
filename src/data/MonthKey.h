#pragma once

#include <QDate>
#include <QString>

// The four-digit year, "-" and the two-digit month: the rows of a month are those whose date names a
// day of it (RowsOfMonth). Without a day, the current one.
QString MonthKey();
QString MonthKey(const QDate& day);
