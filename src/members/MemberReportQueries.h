#pragma once

#include "data/Recordset.h"
#include "data/ReportPeriod.h"

#include <QString>

class Database;

struct SchemaTable;

// The reads of the member report over an entries table, IncomeTable() or ExpenseTable(), each on a record
// set of its own, in the order its grid lists them. Each throws DatabaseError.

// The member's days of the period in the entries table, both ends included, each day once in calendar
// order with the sum of its amounts, added up in cents. A member is matched by the name the entries name
// as their payer or payee; a period whose first day lies after its last holds no day.
Recordset MemberDaySums(const Database& database, const SchemaTable& entries, const QString& member,
                        const ReportPeriod& period);

// Every entry of the table on that day, whoever it names, in stored order: item, payer or payee, amount,
// account and note.
Recordset DayEntriesOfEveryMember(const Database& database, const SchemaTable& entries, const QString& day);
