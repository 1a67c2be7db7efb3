#pragma once

#include "data/Recordset.h"
#include "data/ReportPeriod.h"

class Database;

struct SchemaTable;

// The reads of the export over an entries table, IncomeTable() or ExpenseTable(): the entries dated in
// the period, both days included. Each throws DatabaseError.

// The day, item, payer, amount, account and note of every such entry in stored order, on a record set of
// its own.
Recordset ExportRecords(const Database& database, const SchemaTable& entries, const ReportPeriod& period);

// Whether the period holds any such entry, read without reading them all.
bool ExportPeriodHoldsEntries(const Database& database, const SchemaTable& entries,
                              const ReportPeriod& period);
