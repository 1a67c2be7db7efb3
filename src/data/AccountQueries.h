#pragma once

#include "data/AmountSum.h"
#include "data/PairedBarSeries.h"
#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <vector>

class Database;

// The reads of the account table, each over the program folder's database, each on its own
// record set: none of them leaves a query behind for its caller. Each throws DatabaseError.

// Every account with all its fields in natural order, on a record set of its own.
Recordset AccountRecords(const Database& database);

// Every account's name in natural order, one per record; a record without a name gives the empty
// text.
QStringList AccountNames(const Database& database);

// The first `limit` accounts in natural order, each with its name as stored and its balance
// (AccountBalance of its opening amount and its five totals), not a number where it can't be counted.
struct AccountBalances {
    QStringList names;
    std::vector<double> balances;
};
AccountBalances FirstAccountBalances(const Database& database, int limit);

// What every account holds together: AccountBalance of the sums of the opening amounts and of each of
// the five totals over every account, added up in whole cents; an empty sum without any amount.
AmountSum AllAccountsBalance(const Database& database);

// How many records the account table holds, read as the bare table "账户表".
int AccountRecordCount(const Database& database);

// Per distinct account name of the account table, in the order the database gives the groups, the
// sums of the amounts of the income (first) and the expense entries (second) booked to that name; a
// name without entries sums 0, and an account without a name stands for the entries without one. A
// table without accounts gives no names.
PairedBarSeries AccountIncomeExpenseSeries(const Database& database);
