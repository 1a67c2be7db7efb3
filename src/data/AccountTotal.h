#pragma once

#include <QString>
#include <QStringList>

// The five running totals every account row carries besides its opening amount.
enum class AccountTotal { Income, Expense, Transfer, Repayment, Loan };

// The field of 账户表 that holds the total.
QString AccountTotalField(AccountTotal total);

// The fields of 账户表 in stored order; a rewritten account row carries each of them.
const QStringList& AccountFields();
