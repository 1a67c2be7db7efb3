#pragma once

#include "data/PairedBarSeries.h"

#include <QString>
#include <QStringList>

class Database;

// Per name, in the order given, the income (first, over 收入表) and the expenses (second, over 支出表)
// whose 收付款人 is that name, whatever their dates, each exact to the cent; a name without entries
// has 0. Throws DatabaseError.
PairedBarSeries MemberTotalsSeries(const Database& database, const QStringList& names);
