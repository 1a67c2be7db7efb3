#pragma once

#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/ReportPeriod.h"

#include <QString>
#include <optional>

class Database;

// The entries the report reads.
inline const QString IncomeReportTable = IncomeTable().name;
inline const QString ExpenseReportTable = ExpenseTable().name;

// The reads of the report table, each over every date unless given a period, both of its days included,
// each on a record set of its own; they throw DatabaseError. The totals come in the order of their
// group's name, a group without a name last; the entries in stored order. A category or item is matched
// by its whole name. A sum is added up in cents, exact to the cent, so that it reads as the plain number
// it is ("3354992.63"), never as binary noise.

// One row per major category with the sum of its amounts, "总金额".
Recordset CategoryTotalsRecords(const Database& database, const QString& table,
                                const std::optional<ReportPeriod>& period = {});
// One row per subcategory of the major category with the sum of its amounts.
Recordset ItemTotalsRecords(const Database& database, const QString& table, const QString& category,
                            const std::optional<ReportPeriod>& period = {});
// The date, payer, amount, account and note of every entry of the subcategory, whatever major category
// it is filed under.
Recordset ItemEntryRecords(const Database& database, const QString& table, const QString& item,
                           const std::optional<ReportPeriod>& period = {});
