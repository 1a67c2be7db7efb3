#pragma once

#include <QDate>
#include <optional>

class Database;

struct SchemaTable;

// The sums behind the desktop's totals, each read by one query of its own. A sum is none when nothing
// is there to add up: no record, or no record that holds an amount. Each throws DatabaseError.

// The sum of 金额 of the entries of the table (IncomeTable() or ExpenseTable()) dated in the month of
// that day.
std::optional<double> MonthEntryTotal(const Database& database, const SchemaTable& entries,
                                      const QDate& anyDay);

// The sum of 金额 of every entry of the table.
std::optional<double> EntryTotal(const Database& database, const SchemaTable& entries);

// What the loans of the table (BorrowingTable() or LendingTable()) still owe together.
std::optional<double> LoanOwingTotal(const Database& database, const SchemaTable& loans);
