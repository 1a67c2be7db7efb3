#pragma once

#include "data/Recordset.h"

#include <QString>

class Database;

struct LoanTables;
struct SchemaTable;

// The reads of the loans and their repayments, each on a record set of its own. Each throws
// DatabaseError.

// Every loan with all its fields in the order of its first key 区别; with `unpaidOnly`, only those still
// owing something: a loan's remainder, or its whole amount while no repayment has been saved for it.
Recordset LoanRecords(const Database& database, const SchemaTable& loans, bool unpaidOnly = false);

// The loan stored as that record, or none when it has gone.
Recordset LoanRecord(const Database& database, const SchemaTable& loans, qint64 record);

// A loan's two keys as its repayments carry them: as text.
struct LoanLink {
    QString ordinal;
    QString stamp;
};
LoanLink LoanLinkOf(const Recordset& loan, const SchemaTable& loans);

// The repayments of the loan with those keys, in the order they were stored.
Recordset RepaymentRecords(const Database& database, const SchemaTable& repayments, const LoanLink& link);
