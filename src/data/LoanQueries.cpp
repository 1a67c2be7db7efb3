/*
 * Builds the queries for loans and repayments from schema tables, quoting each name, and returns
 * each result as its own record set.
 */
#include "data/LoanQueries.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/LoanOwingSql.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"
#include "data/StoredRecord.h"
#include "data/ValueText.h"

Recordset LoanRecords(const Database& database, const SchemaTable& loans, bool unpaidOnly) {
    // A row where both the remainder and the amount are null gives null, and null <> 0 is not
    // true, so that row is left out along with the loans owing 0.
    const QString owing = QStringLiteral(" where %1 <> 0").arg(LoanOwingCentsSql(loans));
    // Without unpaidOnly, %3 is empty and no where clause is added.
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2%3 order by %4")
                         .arg(loans.allFields(), QuotedName(loans.name), unpaidOnly ? owing : QString(),
                              QuotedName(loans.field(LoanOrdinalField))));
}

Recordset LoanRecord(const Database& database, const SchemaTable& loans, qint64 record) {
    return StoredRecord(database, loans.name, record);
}

LoanLink LoanLinkOf(const Recordset& loan, const SchemaTable& loans) {
    // Both keys go through ValueText, so they compare as text against the repayment fields they
    // are bound to.
    return {ValueText(loan.Value(loans.field(LoanOrdinalField))),
            ValueText(loan.Value(loans.field(LoanStampField)))};
}

Recordset RepaymentRecords(const Database& database, const SchemaTable& repayments, const LoanLink& link) {
    // The keys are bound as parameters rather than written into the SQL, and _rowid_ gives the
    // order in which the rows were stored.
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where %3 = ? and %4 = ? order by _rowid_")
                         .arg(repayments.allFields(), QuotedName(repayments.name),
                              QuotedName(repayments.field(RepaymentLoanOrdinalField)),
                              QuotedName(repayments.field(RepaymentLoanStampField))),
                     {link.ordinal, link.stamp});
}
