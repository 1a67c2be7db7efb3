#pragma once

#include "data/AmountSum.h"

#include <QDate>

class Database;

struct SchemaTable;

// The sums behind the desktop's totals, each read by one query of its own and added up in whole cents.
// A sum is empty when nothing is there to add up: no record, or no record that holds an amount. Each
// throws DatabaseError.

// The sum of 金额 of the entries of the table (IncomeTable() or ExpenseTable()) dated in the month of
// that day (RowsOfMonth).
AmountSum MonthEntryTotal(const Database& database, const SchemaTable& entries, const QDate& anyDay);

// The sum of 金额 of every entry of the table.
AmountSum EntryTotal(const Database& database, const SchemaTable& entries);

// What the loans of the table (BorrowingTable() or LendingTable()) still owe together.
AmountSum LoanOwingTotal(const Database& database, const SchemaTable& loans);
