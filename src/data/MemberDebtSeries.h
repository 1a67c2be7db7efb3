#pragma once

#include "data/PairedBarSeries.h"

#include <QString>

class Database;

// Per member of 成员表, in stored order and by name, what is still owed on the loans the member
// borrowed (first, over 借入表.借款人) and on the loans the member lent (second, over 借出表.放款人),
// each exact to the cent; a loan without a remainder owes its whole amount, and a member without loans
// has 0. A member without a name matches no loan and shows blank. No members give no names. Throws
// DatabaseError.
PairedBarSeries MemberDebtSeries(const Database& database);
