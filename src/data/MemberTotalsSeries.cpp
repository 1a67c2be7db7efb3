/*
 * Builds per-name income and expense bars. Each of the two tables is summed once per payer, in
 * cents, grouped in SQL. Each given name is then looked up by its NocaseKey, so the bars follow
 * the order of the names passed in.
 */
#include "data/MemberTotalsSeries.h"

#include "data/AmountCentsSql.h"
#include "data/AmountSum.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/NocaseKey.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"

#include <QHash>

namespace {

// The cents of each payer's entries, read in one pass over the table however many members there are,
// keyed as the payer field compares names.
QHash<QString, AmountSum> sumsByPayer(const Database& database, const SchemaTable& entries) {
    const QString payer = QuotedName(entries.field(EntryPayeeField));
    Statement sums(database.connection().handle(),
                   QStringLiteral("select %1, %2 from %3 where %1 is not null group by %1")
                       .arg(payer, CentsSumSql(AmountCentsSql(QuotedName(entries.field(EntryAmountField)))),
                            QuotedName(entries.name)));
    QHash<QString, AmountSum> byPayer;
    while (sums.step())
        if (sums.type(1) != Statement::Type::Null)
            byPayer[NocaseKey(sums.value(0).toString())].add(AmountSum::OfCents(sums.value(1)));
    return byPayer;
}

} // namespace

PairedBarSeries MemberTotalsSeries(const Database& database, const QStringList& names) {
    const QHash<QString, AmountSum> income = sumsByPayer(database, IncomeTable());
    const QHash<QString, AmountSum> expenses = sumsByPayer(database, ExpenseTable());
    PairedBarSeries series;
    series.names = names;
    for (const QString& name : names) {
        const QString key = NocaseKey(name);
        // A name missing from the hash takes a default-constructed AmountSum, so no name is ever
        // skipped and the vectors stay as long as the names.
        series.first.push_back(income.value(key).value());
        series.second.push_back(expenses.value(key).value());
    }
    return series;
}
