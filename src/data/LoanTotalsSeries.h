#pragma once

#include "data/BarSeries.h"

#include <QString>

class Database;

struct SchemaTable;

// The amounts (借款金额) of a loans table, BorrowingTable() or LendingTable(), summed per person of the
// field `personField` (借款人 or 放款人, a field of that table): one bar per person in the order the
// database gives the groups, named by the person (blank for loans without one), its total exact to the
// cent and 0 for a person none of whose loans has an amount. Throws DatabaseError, also for a field the
// table does not have.
BarSeries LoanTotalsSeries(const Database& database, const SchemaTable& loans, const QString& personField);
