#include "data/DebtReportQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/LoanOwingSql.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"

namespace {

struct LoansInPeriod {
    QString condition;
    QVariantList parameters;
};

// The stored days are "YYYY-MM-DD" and the period's are too, so the range compares them as text.
LoansInPeriod inPeriod(const SchemaTable& loans, const std::optional<ReportPeriod>& period) {
    if (!period) return {};
    return {QStringLiteral(" where %1 between ? and ?").arg(QuotedName(loans.field(LoanDateField))),
            {period->from, period->to}};
}

qint64 cents(const Recordset& sums, int field) {
    const QVariant value = sums.Value(field);
    return value.isNull() ? 0 : value.toLongLong();
}

} // namespace

Recordset DebtReportRecords(const Database& database, const SchemaTable& loans,
                            const std::optional<ReportPeriod>& period) {
    const LoansInPeriod kept = inPeriod(loans, period);
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2%3 order by _rowid_")
                         .arg(loans.allFields(), QuotedName(loans.name), kept.condition),
                     kept.parameters);
}

DebtReportSums DebtReportTotals(const Database& database, const SchemaTable& loans,
                                const std::optional<ReportPeriod>& period) {
    const LoansInPeriod kept = inPeriod(loans, period);
    Recordset sums = OpenQuery(database,
                               QStringLiteral("select sum(%1), sum(%2), sum(%3) from %4%5")
                                   .arg(AmountCentsSql(loans.field(LoanAmountField)),
                                        AmountCentsSql(loans.field(LoanRepaidField)),
                                        LoanOwingCentsSql(loans), QuotedName(loans.name), kept.condition),
                               kept.parameters);
    if (sums.RecordCount() == 0) return {};
    sums.MoveFirst();
    return {cents(sums, 0), cents(sums, 1), cents(sums, 2)};
}
