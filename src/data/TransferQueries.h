#pragma once

#include "data/BarSeries.h"
#include "data/Recordset.h"

#include <QString>

class Database;

// The reads of the transfer table 转账表. Each throws DatabaseError.

// Every transfer with all its fields in natural order, on a record set of its own.
Recordset TransferRecords(const Database& database);

// The accounts and the amount of the transfer stored as that record, as the table holds them: none
// when it has gone.
Recordset StoredTransfer(const Database& database, qint64 record);

// Where the outflow and the inflow totals of the transfers differ: the query that adds up the amounts
// per account and the field of the account's name. Both send their query exactly as written.
struct TransferFlowTwin {
    QString query;
    QString nameField;
};
const TransferFlowTwin& OutflowTransfers();
const TransferFlowTwin& InflowTransfers();

// The sums of the transfer amounts per source (or destination) account, in the order the database
// gives the groups: each account's name (empty for transfers without one) and its total, the number
// its text begins with (0 when there is none).
BarSeries TransferFlowSeries(const Database& database, const TransferFlowTwin& twin);
