#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The reads of the account table, each over the database file at `databasePath`, each on its own
// record set: none of them leaves a query behind for its caller. Each throws DatabaseError.

// Every account's name in natural order, one per record; a record without a name gives the empty
// text.
QStringList AccountNames(const QString& databasePath);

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
