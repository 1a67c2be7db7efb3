/*
 * Formats a day as its zero-padded year-month key, taking Clock's today when no day is given.
 */
#include "data/MonthKey.h"

#include "data/Clock.h"

QString MonthKey() {
    return MonthKey(Clock::today());
}

QString MonthKey(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM"));
}
