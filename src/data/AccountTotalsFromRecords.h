#pragma once

#include "data/AccountTotal.h"

#include <QString>

class Database;

// Sets the five running totals of the account row with that identity to what the records naming the
// account book by the table of who moves which total, each amount counted as every figure counts it, so
// that the totals agree with the records. A total no record books is left empty. Records another program
// stored past the cents or as no finite number never refuse it: the total is stored as they count
// (StoredFigure). Names compare without regard to case, as every lookup of an account does. Runs in the
// caller's transaction, changing the row where it stands; throws DatabaseError.
void TakeAccountTotalsFromRecords(const Database& database, qint64 accountRecord);

// Sets one running total of the named account (the first of that name in natural order, as every
// change of a total takes it; none, nothing changes) to what the records naming it book, each record
// whose amount can't be booked to the cent booking nothing: what a delete of such a record does in
// place of moving the total back, so that no record is kept by its amount. A total no record books is
// left empty, and one its records add up past the range stays as it is. The account's row is rewritten
// as AdjustAccountTotal rewrites it. Runs in the caller's transaction; throws DatabaseError.
void SetAccountTotalFromRecords(const Database& database, const QString& account, AccountTotal total);

// Whether any record that books to an account names it.
bool RecordsNameAccount(const Database& database, const QString& account);
