#pragma once

#include "data/AccountTotal.h"

#include <QString>

class Database;

// Sets the five running totals of the account row with that identity to what the records naming the
// account book by the table of who moves which total: what storing each of them would have booked, so
// that the totals agree with the records. A total no record books is left empty. Names compare without
// regard to case, as every lookup of an account does. Runs in the caller's transaction; throws
// DatabaseError, naming the account and the total, where a total leaves the range amounts are held in.
void TakeAccountTotalsFromRecords(const Database& database, qint64 accountRecord);

// Sets one running total of the named account (the first of that name in natural order, as every
// change of a total takes it; none, nothing changes) to what the records naming it book, each record
// whose amount can't be booked to the cent booking nothing: what a delete of such a record does in
// place of moving the total back, so that no record is kept by its amount. A total no record books is
// left empty, and one its records add up past the range stays as it is. The account's row is rewritten
// as AdjustAccountTotal rewrites it. Runs in the caller's transaction; throws DatabaseError.
void SetAccountTotalFromRecords(const Database& database, const QString& account, AccountTotal total);
