#include "desktop/DashboardQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/LoanOwingSql.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"

namespace {

std::optional<double> total(const Database& database, const QString& sql,
                            const QVariantList& parameters = {}) {
    Statement statement(database.connection().handle(), sql);
    statement.bindAll(parameters);
    if (!statement.step()) return std::nullopt;
    // A sum that can't be counted reads as no number, which the page names, never as 0.
    return SumValue(statement.value(0));
}

QString allOf(const SchemaTable& entries) {
    return QStringLiteral("select %1 as 总金额 from %2")
        .arg(AmountSumSql(entries.field(EntryAmountField)), entries.name);
}

} // namespace

std::optional<double> MonthEntryTotal(const Database& database, const SchemaTable& entries,
                                      const QDate& anyDay) {
    // A day range, which the index on 时间 serves; dates are stored as "YYYY-MM-DD", so the range holds
    // exactly the rows whose first seven characters are the month.
    const QDate first(anyDay.year(), anyDay.month(), 1);
    return total(database,
                 allOf(entries) +
                     QStringLiteral(" where %1 between ? and ?").arg(entries.field(EntryDateField)),
                 {StoredDateText(first), StoredDateText(first.addMonths(1).addDays(-1))});
}

std::optional<double> EntryTotal(const Database& database, const SchemaTable& entries) {
    return total(database, allOf(entries));
}

std::optional<double> LoanOwingTotal(const Database& database, const SchemaTable& loans) {
    return total(database, QStringLiteral("select %1 as 总金额 from %2")
                               .arg(CentsInYuanSql(CentsSumSql(LoanOwingCentsSql(loans))), loans.name));
}
