#pragma once

#include <QString>

class Database;

// Sets the five running totals of the account row with that identity to what the records naming the
// account book by the table of who moves which total: what storing each of them would have booked, so
// that the totals agree with the records. A total no record books is left empty. Names compare without
// regard to case, as every lookup of an account does. Runs in the caller's transaction; throws
// DatabaseError, naming the account and the total, where a total leaves the range amounts are held in.
void TakeAccountTotalsFromRecords(const Database& database, qint64 accountRecord);
