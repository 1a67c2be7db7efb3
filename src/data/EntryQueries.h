#pragma once

#include "data/AmountSum.h"
#include "data/CategoryTotals.h"
#include "data/DailyTotals.h"
#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class Database;

struct SchemaTable;

// The reads of the entry tables, 收入表 and 支出表 alike: `entries` is IncomeTable() or ExpenseTable().
// Each throws DatabaseError.

// The entry stored as that record, all its fields, on a record set of its own: none when it has gone.
Recordset EntryRecord(const Database& database, const SchemaTable& entries, qint64 record);

// How many entries the table holds.
qlonglong EntryCount(const Database& database, const SchemaTable& entries);

// The sum of the amounts of the entries dated in the month of the MonthKey (RowsOfMonth); empty without
// any.
AmountSum MonthAmountSum(const Database& database, const SchemaTable& entries, const QString& monthKey);

// The sums of the amounts of the twelve months of the year (RowsOfYear), January first; a month without
// amounts sums 0.
std::vector<double> MonthlyAmounts(const Database& database, const SchemaTable& entries, int year);

// Per big category in the order of their names (entries without one first), the sum of its amounts.
CategoryTotals CategoryTotalsByName(const Database& database, const SchemaTable& entries);

// The sum of the amounts of the entries of each payer or payee (收付款人), in the order given; 0 for one
// without amounts.
std::vector<double> PayeeAmounts(const Database& database, const SchemaTable& entries,
                                 const QStringList& payees);

// The sums of the amounts of the entry table per big category.
CategoryTotals CategoryTotalsSeries(const Database& database, const SchemaTable& entries);

// The days and their sums that a daily-totals query gives, one row per day with the fields 时间 and
// 总金额, in the order of its rows; the control keeps the query and its parameters.
DailyTotals DailyTotalsSeries(const Database& database, const QString& query,
                              const QVariantList& parameters = {});
