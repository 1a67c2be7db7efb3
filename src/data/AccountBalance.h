#pragma once

#include <QVariant>

// 初始金额 + 收入金额 − 支出金额 + 转账金额 + 还款金额 + 借款金额, each empty value counting 0.
// Computed wherever a balance is shown, never stored.
double AccountBalance(const QVariant& opening, const QVariant& income, const QVariant& expense,
                      const QVariant& transfers, const QVariant& repayments, const QVariant& loans);
