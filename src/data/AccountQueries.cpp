/*
 * Reads the account table through OpenQuery record sets or, for the overall balance, one SQL
 * statement. Balances are computed from the opening amount and the five stored totals by
 * AccountBalance, whether per account or over sums taken in SQL. The income and expense series
 * runs one grouped query for the names, then two summing queries per name against the income and
 * expense tables.
 */
#include "data/AccountQueries.h"

#include "data/AccountBalance.h"
#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/Statement.h"
#include "data/ValueText.h"

#include <algorithm>

namespace {

QString nameField() {
    return AccountTable().fields[AccountNameField].name;
}

// Collects column 0 of every row through ValueText, in the order the query gives.
QStringList namesOf(const Database& database, const QString& sql) {
    QStringList names;
    for (Recordset rs = OpenQuery(database, sql); !rs.IsEOF(); rs.MoveNext())
        names << ValueText(rs.Value(0));
    return names;
}

} // namespace

Recordset AccountRecords(const Database& database) {
    return OpenQuery(database, AccountTable().name);
}

QStringList AccountNames(const Database& database) {
    return namesOf(database,
                   QStringLiteral("select %1 from %2 order by rowid").arg(nameField(), AccountTable().name));
}

namespace {

// The name, the opening amount and the five totals lead the account table's fields.
const int BalanceFieldCount = 7;

} // namespace

AccountBalances FirstAccountBalances(const Database& database, int limit) {
    const SchemaTable& table = AccountTable();
    QStringList fields;
    for (int f = 0; f < BalanceFieldCount; ++f)
        fields << table.fields[size_t(f)].name;
    Recordset rs = OpenQuery(
        database,
        QStringLiteral("select %1 from %2 order by _rowid_").arg(fields.join(QLatin1Char(',')), table.name));
    AccountBalances accounts;
    // Reads no more rows than exist: with 5 accounts and a limit of 3, n is 3; with 2 accounts, n
    // is 2.
    const int n = std::min(rs.RecordCount(), limit);
    rs.MoveFirst();
    for (int i = 0; i < n; ++i, rs.MoveNext()) {
        accounts.names << rs.Value(0).toString();
        accounts.balances.push_back(
            AccountBalance(rs.Value(1), rs.Value(2), rs.Value(3), rs.Value(4), rs.Value(5), rs.Value(6))
                .value());
    }
    return accounts;
}

AmountSum AllAccountsBalance(const Database& database) {
    const SchemaTable& table = AccountTable();
    QStringList sums;
    // Fields 1 to 6 are summed as cents in SQL and passed on in that order, so they must run in
    // AccountBalance's parameter order: opening, income, expense, transfers, repayments, loans.
    for (int f = 1; f < BalanceFieldCount; ++f)
        sums << CentsSumSql(AmountCentsSql(table.fields[size_t(f)].name));
    Statement row(database.connection().handle(),
                  QStringLiteral("select %1 from %2").arg(sums.join(QStringLiteral(", ")), table.name));
    // An aggregate gives its one row even over no accounts.
    row.step();
    // Each summed column is taken as whole cents into an AmountSum.
    const auto column = [&row](int i) { return AmountSum::OfCents(row.value(i)); };
    return AccountBalance(column(0), column(1), column(2), column(3), column(4), column(5));
}

int AccountRecordCount(const Database& database) {
    Recordset count = OpenQuery(database, QStringLiteral("select count(*) from %1").arg(AccountTable().name));
    // count(*) gives one row, so its first value is read without an end-of-records check.
    return count.Value(0).toInt();
}

namespace {

double sumOfAmounts(const Database& database, const SchemaTable& entries, const QString& account) {
    // The account is bound as a parameter rather than written into the SQL text.
    Recordset rs = OpenQuery(database,
                             QStringLiteral("select %1 as 总金额 from %2 where %3 = ?")
                                 .arg(AmountSumSql(entries.field(EntryAmountField)), entries.name,
                                      entries.field(EntryAccountField)),
                             {account});
    if (rs.IsEOF()) return 0;
    // A sum that can't be counted reads so, never as the 0 its text begins with.
    return SumValue(rs.Value(QStringLiteral("总金额"))).value_or(0);
}

} // namespace

PairedBarSeries AccountIncomeExpenseSeries(const Database& database) {
    PairedBarSeries series;
    Recordset accounts = OpenQuery(
        database, QStringLiteral("select %1 from %2 group by %1").arg(nameField(), AccountTable().name));
    // Grouping leaves one row per distinct name, including a null one.
    for (accounts.MoveFirst(); !accounts.IsEOF(); accounts.MoveNext())
        series.names << ValueText(accounts.Value(nameField()));
    // Each name costs two more queries, one per entry table.
    for (const QString& name : series.names) {
        // An account without a name is matched as the empty text, never as no value.
        const QString account = name.isNull() ? QStringLiteral("") : name;
        series.first.push_back(sumOfAmounts(database, IncomeTable(), account));
        series.second.push_back(sumOfAmounts(database, ExpenseTable(), account));
    }
    return series;
}
