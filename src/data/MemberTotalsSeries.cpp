#include "data/MemberTotalsSeries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/NocaseKey.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"

#include <QHash>

namespace {

// The cents of each payer's entries, read in one pass over the table however many members there are,
// keyed as the payer field compares names.
QHash<QString, qint64> centsByPayer(const Database& database, const SchemaTable& entries) {
    const QString payer = QuotedName(entries.field(EntryPayeeField));
    Statement sums(database.connection().handle(),
                   QStringLiteral("select %1, sum(%2) from %3 where %1 is not null group by %1")
                       .arg(payer, AmountCentsSql(QuotedName(entries.field(EntryAmountField))),
                            QuotedName(entries.name)));
    QHash<QString, qint64> cents;
    while (sums.step())
        if (sums.type(1) != Statement::Type::Null)
            cents[NocaseKey(sums.value(0).toString())] += sums.integer(1);
    return cents;
}

} // namespace

PairedBarSeries MemberTotalsSeries(const Database& database, const QStringList& names) {
    const QHash<QString, qint64> income = centsByPayer(database, IncomeTable());
    const QHash<QString, qint64> expenses = centsByPayer(database, ExpenseTable());
    PairedBarSeries series;
    series.names = names;
    for (const QString& name : names) {
        const QString key = NocaseKey(name);
        series.first.push_back(double(income.value(key)) / 100.0);
        series.second.push_back(double(expenses.value(key)) / 100.0);
    }
    return series;
}
