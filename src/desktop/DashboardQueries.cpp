#include "desktop/DashboardQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/LoanOwingSql.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"

namespace {

AmountSum total(const Database& database, const QString& sql, const QVariantList& parameters = {}) {
    Statement statement(database.connection().handle(), sql);
    statement.bindAll(parameters);
    if (!statement.step()) return {};
    return AmountSum::OfCents(statement.value(0));
}

QString allOf(const SchemaTable& entries) {
    return QStringLiteral("select %1 as 总金额 from %2")
        .arg(CentsSumSql(AmountCentsSql(entries.field(EntryAmountField))), entries.name);
}

} // namespace

AmountSum MonthEntryTotal(const Database& database, const SchemaTable& entries, const QDate& anyDay) {
    // A day range, which the index on 时间 serves; dates are stored as "YYYY-MM-DD", so the range holds
    // exactly the rows whose first seven characters are the month.
    const QDate first(anyDay.year(), anyDay.month(), 1);
    return total(database,
                 allOf(entries) +
                     QStringLiteral(" where %1 between ? and ?").arg(entries.field(EntryDateField)),
                 {StoredDateText(first), StoredDateText(first.addMonths(1).addDays(-1))});
}

AmountSum EntryTotal(const Database& database, const SchemaTable& entries) {
    return total(database, allOf(entries));
}

AmountSum LoanOwingTotal(const Database& database, const SchemaTable& loans) {
    return total(
        database,
        QStringLiteral("select %1 as 总金额 from %2").arg(CentsSumSql(LoanOwingCentsSql(loans)), loans.name));
}
