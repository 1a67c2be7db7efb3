/*
 * Builds the two debt-report reads over one loans table: the loans themselves and their three
 * sums. Both reads get their filter from inPeriod, so they keep the same loans. inPeriod turns an
 * optional ReportPeriod into a where clause and its parameters through RowsOfDays. Each read then
 * formats the fields, the table and that clause into SQL and runs it through OpenQuery with the
 * same parameters.
 */
#include "data/DebtReportQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatedRows.h"
#include "data/LoanOwingSql.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"

namespace {

// " where" and the condition that keeps the loans of the period; nothing without one.
DatedRows inPeriod(const SchemaTable& loans, const std::optional<ReportPeriod>& period) {
    // Without a period the condition stays empty, so the SQL ends at the table name and every loan
    // is read.
    if (!period) return {};
    DatedRows rows = RowsOfDays(QuotedName(loans.field(LoanDateField)), *period);
    // The leading blank matters: the condition is appended straight after the quoted table name.
    rows.condition.prepend(QStringLiteral(" where "));
    return rows;
}

AmountSum sumOf(const Recordset& sums, int field) {
    return AmountSum::OfCents(sums.Value(field));
}

} // namespace

Recordset DebtReportRecords(const Database& database, const SchemaTable& loans,
                            const std::optional<ReportPeriod>& period) {
    const DatedRows kept = inPeriod(loans, period);
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2%3 order by _rowid_")
                         .arg(loans.allFields(), QuotedName(loans.name), kept.condition),
                     kept.parameters);
}

DebtReportSums DebtReportTotals(const Database& database, const SchemaTable& loans,
                                const std::optional<ReportPeriod>& period) {
    const DatedRows kept = inPeriod(loans, period);
    Recordset sums =
        OpenQuery(database,
                  QStringLiteral("select %1, %2, %3 from %4%5")
                      .arg(CentsSumSql(AmountCentsSql(loans.field(LoanAmountField))),
                           CentsSumSql(AmountCentsSql(loans.field(LoanRepaidField))),
                           CentsSumSql(LoanOwingCentsSql(loans)), QuotedName(loans.name), kept.condition),
                  kept.parameters);
    // An aggregate select without group by gives one row even over no loans, so this only guards a
    // set with no row at all.
    if (sums.RecordCount() == 0) return {};
    sums.MoveFirst();
    return {sumOf(sums, 0), sumOf(sums, 1), sumOf(sums, 2)};
}
