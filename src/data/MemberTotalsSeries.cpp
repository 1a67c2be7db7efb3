#include "data/MemberTotalsSeries.h"

#include "data/AmountCentsSql.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"

namespace {

QString sumByPayer(const SchemaTable& entries) {
    return QStringLiteral("select %1 as 总金额 from %2 where %3 = ?")
        .arg(AmountSumSql(entries.field(EntryAmountField)), entries.name, entries.field(EntryPayeeField));
}

double sumOf(const QString& databasePath, const QString& sql, const QString& name) {
    Recordset rs = OpenQuery(databasePath, sql, {name});
    return rs.IsEOF() ? 0 : AmountValue(rs.Value(0));
}

} // namespace

PairedBarSeries MemberTotalsSeries(const QString& databasePath, const QStringList& names) {
    const QString income = sumByPayer(IncomeTable());
    const QString expenses = sumByPayer(ExpenseTable());
    PairedBarSeries series;
    series.names = names;
    for (const QString& name : names) {
        series.first.push_back(sumOf(databasePath, income, name));
        series.second.push_back(sumOf(databasePath, expenses, name));
    }
    return series;
}
