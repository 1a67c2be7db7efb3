#pragma once

#include "data/AmountSum.h"
#include "data/Recordset.h"
#include "data/ReportPeriod.h"

#include <QString>
#include <optional>

class Database;

struct SchemaTable;

// The reads of the debt report over a loans table, BorrowingTable() or LendingTable(): without a period
// every loan, with one only the loans dated within it, both of its days included; a loan without a date
// lies in no period. Each read is on a record set of its own and throws DatabaseError.

// The loans with all their fields, in the order they were stored.
Recordset DebtReportRecords(const Database& database, const SchemaTable& loans,
                            const std::optional<ReportPeriod>& period);

// What the same loans add up to, each in cents: lent or borrowed (借款金额), repaid (已还款), and still
// owed, a loan without a remainder owing its whole amount. An amount a loan lacks adds nothing.
struct DebtReportSums {
    AmountSum amount;
    AmountSum repaid;
    AmountSum owing;
};
DebtReportSums DebtReportTotals(const Database& database, const SchemaTable& loans,
                                const std::optional<ReportPeriod>& period);
