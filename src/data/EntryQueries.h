#pragma once

#include "data/CategoryTotals.h"
#include "data/DailyTotals.h"
#include "data/Recordset.h"

#include <QString>
#include <QVariantList>

class DataControl;
struct SchemaTable;

// The reads of the entry tables, 收入表 and 支出表 alike: `entries` is IncomeTable() or ExpenseTable().
// The series read through a page's own query control, which keeps the query as its record source; the
// control must already be connected. Each throws DatabaseError.

// The entry stored as that record, all its fields, on a record set of its own: none when it has gone.
Recordset EntryRecord(const QString& databasePath, const SchemaTable& entries, qint64 record);

// How many entries the table holds.
qlonglong EntryCount(const QString& databasePath, const SchemaTable& entries);

// The sum in cents of the amounts of the entries dated in the month "YYYY-MM" (0 without any).
qint64 MonthAmountCents(const QString& databasePath, const SchemaTable& entries, const QString& monthKey);

// The sums of the amounts of the entry table per big category.
CategoryTotals CategoryTotalsSeries(DataControl& adodc3, const SchemaTable& entries);

// The days and their sums that a daily-totals query gives, one row per day with the fields 时间 and
// 总金额, in the order of its rows; the control keeps the query and its parameters.
DailyTotals DailyTotalsSeries(DataControl& adodc3, const QString& query, const QVariantList& parameters = {});
