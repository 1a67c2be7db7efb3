/*
 * Builds each desktop sum as one select that adds up whole cents over a table, runs it as one
 * statement and turns its single value into an AmountSum. The month sum appends the condition and
 * parameters RowsOfMonth gives for the day's month, and the loan sum adds what each loan still
 * owes rather than its amount field.
 */
#include "desktop/DashboardQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatedRows.h"
#include "data/LoanOwingSql.h"
#include "data/MonthKey.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"

namespace {

AmountSum total(const Database& database, const QString& sql, const QVariantList& parameters = {}) {
    Statement statement(database.connection().handle(), sql);
    statement.bindAll(parameters);
    // A query that yields no row gives the empty sum.
    if (!statement.step()) return {};
    return AmountSum::OfCents(statement.value(0));
}

QString allOf(const SchemaTable& entries) {
    return QStringLiteral("select %1 as 总金额 from %2")
        .arg(CentsSumSql(AmountCentsSql(entries.field(EntryAmountField))), entries.name);
}

} // namespace

AmountSum MonthEntryTotal(const Database& database, const SchemaTable& entries, const QDate& anyDay) {
    const DatedRows month = RowsOfMonth(entries.field(EntryDateField), MonthKey(anyDay));
    return total(database, allOf(entries) + QStringLiteral(" where ") + month.condition, month.parameters);
}

AmountSum EntryTotal(const Database& database, const SchemaTable& entries) {
    return total(database, allOf(entries));
}

AmountSum LoanOwingTotal(const Database& database, const SchemaTable& loans) {
    return total(
        database,
        QStringLiteral("select %1 as 总金额 from %2").arg(CentsSumSql(LoanOwingCentsSql(loans)), loans.name));
}
