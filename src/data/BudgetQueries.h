#pragma once

#include "data/AmountSum.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <map>
#include <optional>
#include <vector>

class Database;
class Recordset;

// The reads and the one write of the month budget (预算表) and what it is set against, the month's
// expenses (支出表). A month is a MonthKey: a row belongs to it when its date's first seven characters
// equal it. Every name and month is a bound parameter; sums are added up in cents (AmountSum). Each call
// throws DatabaseError.

// A name with the sum of its amounts; an empty sum when every amount it adds is empty.
struct NamedBudgetSum {
    QString name;
    AmountSum sum;
};

// Sums by name, looked up with BudgetNameKey; a name whose amounts are all empty is not there.
using BudgetSums = std::map<QString, AmountSum>;

// Names compare as the tables' text fields do, without regard to the case of latin letters.
QString BudgetNameKey(const QString& name);

// The month's budget per major category, one entry for each 项目大类 that has rows in the month, in the
// order of the major categories' list; those it no longer holds follow in the order they were budgeted.
std::vector<NamedBudgetSum> MonthBudgetTotals(const Database& database, const QString& month);
// The same sums, by major category.
BudgetSums MonthBudgetByMajorCategory(const Database& database, const QString& month);
// The month's budget per 项目小类, whatever major category a row names.
BudgetSums MonthBudgetBySubcategory(const Database& database, const QString& month);
// The month's budget per 项目小类 of one major category.
BudgetSums MonthBudgetOfCategory(const Database& database, const QString& month, const QString& category);
// The month's spending per 项目.
BudgetSums MonthSpendingByItem(const Database& database, const QString& month);

// One row of a category's month budget: its 项目小类 and 预算金额, either possibly empty.
struct BudgetLine {
    QVariant subcategory;
    QVariant amount;
};

// The category's budget of the month of `savedAt` replaced by the lines, in one transaction: its rows of
// that month go, each line becomes a row dated that day, numbered 1, 2, ... in order and stamped with
// `savedAt`. Rows of other months and other categories stay as they are. The month and the new rows'
// date come from the one moment, so a save across midnight at a month's end replaces the month it writes.
// The new rows' records, in the order of the lines.
std::vector<qint64> StoreMonthBudget(const Database& database, const QDateTime& savedAt,
                                     const QString& category, const std::vector<BudgetLine>& lines);

// The category's budget rows of the month, every field, in the order they were stored.
Recordset MonthBudgetRecords(const Database& database, const QString& month, const QString& category);
