#pragma once

#include <QString>

struct SchemaTable;

// SQL for the cents a loan of that table still owes: its remainder (剩余金额), or its whole amount
// (借款金额) while no repayment has written a remainder. Every total, filter and chart that reads what
// is owed reads it through this one rule.
QString LoanOwingCentsSql(const SchemaTable& loans);
