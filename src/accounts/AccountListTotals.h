#pragma once

#include "data/AmountSum.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <vector>

// The figures of the account list, from the amounts its records store, each counted as every figure
// counts a stored amount (CountStoredAmount), never from the texts of its cells: an amount stored as no
// finite number makes the balance and the sums it joins read UncountedFigureText, and a text counts as
// the number it begins with, however the cell shows either.
struct AccountListTotals {
    // Row 1 first: 初始金额 + 收入金额 − 支出金额 + 转账金额 + 还款金额 + 借款金额 (AccountBalance).
    std::vector<AmountSum> balances;
    // The balances as the list writes them.
    QStringList balanceTexts;
    // The sums of columns 2 to 8, the balances' last.
    std::array<AmountSum, 7> sums{};
};

// Each row holds the stored values of the opening amount and the five totals, in that order.
AccountListTotals ComputeAccountListTotals(const std::vector<QVariantList>& rows);

// A sum as the totals row shows it, "￥##,##0.0".
QString AccountTotalText(const AmountSum& sum);
