#pragma once

#include <QDate>
#include <QString>

// The four-digit year, "-" and the two-digit month: the rows of a month are those whose date's first
// seven characters equal it. Without a day, the current one.
QString MonthKey();
QString MonthKey(const QDate& day);
