#pragma once

#include "data/AmountSum.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/ReportPeriod.h"

#include <QString>
#include <vector>

class Database;

// One day of the transaction report: the day as stored, and the sums of its income and of its expense
// entries, 0 for a kind it has none of.
struct ReportDay {
    QString day;
    AmountSum income;
    AmountSum expense;
};

// The days of a period that have entries in either table, each once and in calendar order, with the
// totals of the whole period.
struct ReportDays {
    std::vector<ReportDay> days;
    AmountSum income;
    AmountSum expense;
};

inline const QString ReportIncomeTable = IncomeTable().name;
inline const QString ReportExpenseTable = ExpenseTable().name;

// Reads the days of the period, both ends included, summed by the database in cents. Throws
// DatabaseError when the database can't be read.
ReportDays ReadReportDays(const Database& database, const ReportPeriod& period);

// The item, payer, amount, account and note of every entry of the table on that day, in stored order,
// on a record set of its own. Throws DatabaseError.
Recordset DayEntryRecords(const Database& database, const QString& table, const QString& day);
