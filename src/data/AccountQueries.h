#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The reads of the account table, each over the database file at `databasePath`, each on its own
// record set: none of them leaves a query behind for its caller. Each throws DatabaseError.

// Every account's name in natural order, one per record; a record without a name gives the empty
// text.
QStringList AccountNames(const QString& databasePath);

// One name per distinct account name, told apart as the table's text field tells them apart
// (without regard to the case of Latin letters), in the order the database gives the groups.
QStringList AccountNamesGrouped(const QString& databasePath);

// Per distinct account name (as AccountNamesGrouped), the sums of the amounts of the income and the
// expense entries booked to that name; a name without entries sums 0, and an account without a name
// stands for the entries whose account is the empty text. A table without accounts gives no names.
struct AccountIncomeExpense {
    QStringList names;
    std::vector<double> income;
    std::vector<double> expense;
};
AccountIncomeExpense AccountIncomeExpenseTotals(const QString& databasePath);

// The first `limit` accounts in natural order, each with its name as stored and its balance
// (AccountBalance of its opening amount and its five totals).
struct AccountBalances {
    QStringList names;
    std::vector<double> balances;
};
AccountBalances FirstAccountBalances(const QString& databasePath, int limit);

// What every account holds together: AccountBalance of the sums of the opening amounts and of each of
// the five totals over every account; 0 without accounts.
double AllAccountsBalance(const QString& databasePath);
