#pragma once

#include "data/ReportPeriod.h"

#include <QDate>
#include <QString>
#include <QVariantList>

struct sqlite3;

// Which rows a month, a year or a run of days holds, one rule for every figure: a row lies on the day
// its stored date text names, and in that day's month and year. The text begins with the four-digit
// year, "-", the month and "-" and the day, each of one or two digits, and may go on after the day
// with anything but a digit (a time of day, blanks): "2026-12-05", "2026-12-5", "2026-1-5" and
// "2026-12-05 08:30:00" all name a day of their month. The program writes "2026-12-05"; other
// programs write the others, and a user finds each row in the month its date shows. A text that names
// no day of the calendar lies in no month.

// A condition for the "where" of a query, with its parameters in order.
struct DatedRows {
    QString condition;
    QVariantList parameters;
};

// Makes daykey() and monthkey() known on the connection: daykey(date) is the day the date text names
// as "YYYY-MM-DD", monthkey(date) its MonthKey ("YYYY-MM"), no value for a text that names no day.
// Throws DatabaseError when SQLite refuses them.
void AddDateKeyFunctions(sqlite3* db);

// The day a date text names, as daykey() writes it ("YYYY-MM-DD"); the empty text when it names none.
QString DayKeyOfDate(const QString& date);

// SQL for the MonthKey of a date field's day: monthkey(field).
QString MonthOfRowSql(const QString& dateField);
// SQL for a date field's day as "YYYY-MM-DD": daykey(field).
QString DayOfRowSql(const QString& dateField);

// The rows dated in the month of the MonthKey. `dateField` may be an expression of the field, such as
// "+时间", which keeps the date index out.
DatedRows RowsOfMonth(const QString& dateField, const QString& monthKey);
// The rows dated in the year.
DatedRows RowsOfYear(const QString& dateField, int year);
// The rows dated from the first day to the last, both included; none when the first lies after the
// last.
DatedRows RowsOfDays(const QString& dateField, const QDate& first, const QDate& last);
// The rows dated in a report's period.
DatedRows RowsOfDays(const QString& dateField, const ReportPeriod& period);
// The rows dated on the day a text names, as DayOfRowSql writes it; none when it names no day.
DatedRows RowsOfDay(const QString& dateField, const QString& day);
