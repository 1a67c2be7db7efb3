#pragma once

#include "data/AccountTotal.h"

#include <QString>

class Database;

class Recordset;

// The rows of 账户表 of that name in natural order, every field of the account, on a record set of its
// own that stands on the first of them: the account a change of a total moves. Throws DatabaseError.
Recordset AccountNamed(const Database& database, const QString& account);

// Moves one running total of the named account of the database file by a signed number of cents, on
// a record set of its own, so that no caller's record set moves. Names are loose references: with no account
// of that name nothing changes; with two, the first in natural order. An empty total counts 0. The account's
// row is rewritten (RewriteRecord), so it comes last in natural order and keeps its stamps and every other
// field. The total is added to in whole cents, as every figure counts it. A total that would leave the range
// an amount is held to the cent in is refused before anything is written, and so is a total another program
// stored as no number; one it stored past that range takes a change that leaves it whole yuan. Throws
// DatabaseError; a failure leaves 账户表 as it was.
void AdjustAccountTotal(const Database& database, const QString& account, AccountTotal total,
                        qint64 changeCents);

// Throws the DatabaseError of a total of the named account that would leave the range an amount is held
// to the cent in, naming the account and the total.
[[noreturn]] void RefuseTotalPastRange(const QString& account, AccountTotal total);
