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
// expenses (支出表). A month is a MonthKey: a row belongs to it as RowsOfMonth finds it. Every name and month
// is a bound parameter; sums are added up in cents (AmountSum); names compare as the tables' text fields do
// (NocaseKey). Each call throws DatabaseError.

// A name with the sum of its amounts; an empty sum when every amount it adds is empty.
struct NamedBudgetSum {
    QString name;
    AmountSum sum;
};

// Sums by name, looked up with NocaseKey; a name whose amounts are all empty is not there.
using BudgetSums = std::map<QString, AmountSum>;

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

// One subcategory as a category's month budget lists it: its 项目小类 and the 预算金额 given it, no value
// for none, or the AmountSum the line still shows as the month's rows were read.
struct BudgetLine {
    QVariant subcategory;
    QVariant amount;
};

// A line after StoreMonthBudget: the row of the month that holds its subcategory's budget (none while
// the subcategory has no row), and that budget as the month's sums count it. A subcategory listed on
// several lines is told on the first of them alone.
struct StoredBudgetLine {
    std::optional<qint64> record;
    AmountSum budget;
};

struct StoredMonthBudget {
    // Whether any row was written.
    bool written = false;
    // In the order of the lines.
    std::vector<StoredBudgetLine> lines;
};

// The category's budget of the month of `savedAt` brought to the lines, in one transaction. The lines of
// one subcategory (NocaseKey; a line without a name stands for the rows without one) are one budget,
// the sum of their amounts, compared with the sum of its rows of the month: where they agree (both past
// whole cents at one figure, or both uncounted, among them), nothing is written. Otherwise its first row
// takes the new amount (none for an emptied one) and its other rows are emptied: each row written keeps its
// record and its 区别1 and takes the day and the moment of the save; a subcategory without a row gets a new
// one, numbered by the month's rows of the category, with the new row. Rows of subcategories no line lists,
// of other months and of other categories stay as they are. The month and the day come from the one moment,
// so a save across midnight at a month's end writes the month it began in.
StoredMonthBudget StoreMonthBudget(const Database& database, const QDateTime& savedAt,
                                   const QString& category, const std::vector<BudgetLine>& lines);

// The category's budget rows of the month, every field, in the order they were stored.
Recordset MonthBudgetRecords(const Database& database, const QString& month, const QString& category);
