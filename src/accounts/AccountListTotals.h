#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The figures of the account list, read from its cells as they show, as every figure's text is read
// (FigureTextValue): an amount beyond every number ("inf", "-inf") counts as what it stands for, and
// makes the balance and the sums it joins endless or uncountable, never a sum that left it out; an
// empty cell, or one laid out with "￥" in front, counts 0.
struct AccountListTotals {
    // Row 1 first: 初始金额 + 收入金额 − 支出金额 + 转账金额 + 还款金额 + 借款金额, left to right.
    std::vector<double> balances;
    // The balances as the list writes them.
    QStringList balanceTexts;
    // The sums of columns 2 to 8, the balances' as their texts read.
    std::array<double, 7> sums{};
};

// Each row holds the texts of columns 1 to 7.
AccountListTotals ComputeAccountListTotals(const std::vector<QStringList>& rows);

// A sum as the totals row shows it, "￥##,##0.0".
QString AccountTotalText(double sum);
