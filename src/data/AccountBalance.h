#pragma once

#include "data/AmountSum.h"

#include <QVariant>

// 初始金额 + 收入金额 − 支出金额 + 转账金额 + 还款金额 + 借款金额, each stored amount counted as every
// figure counts it (CountStoredAmount), in whole cents; an empty value counts nothing, and a balance of
// nothing but empty values is an empty sum, which reads 0. Computed wherever a balance is shown, never
// stored.
AmountSum AccountBalance(const QVariant& opening, const QVariant& income, const QVariant& expense,
                         const QVariant& transfers, const QVariant& repayments, const QVariant& loans);

// The same of sums of those fields (each over many accounts).
AmountSum AccountBalance(const AmountSum& opening, const AmountSum& income, const AmountSum& expense,
                         const AmountSum& transfers, const AmountSum& repayments, const AmountSum& loans);
