#include "accounts/AccountListTotals.h"

#include "data/AmountSum.h"
#include "data/FormatNumberText.h"
#include "data/ValueText.h"

AccountListTotals ComputeAccountListTotals(const std::vector<QStringList>& rows) {
    AccountListTotals totals;
    // In cents, so that the totals row rounds the decimals the cells show.
    std::array<AmountSum, 7> sums;
    for (const QStringList& row : rows) {
        const auto amount = [&row](int column) {
            return column < row.size() ? FigureTextValue(row[column]) : 0.0;
        };
        AmountSum balance;
        for (int column = 2; column <= 7; ++column) {
            sums[size_t(column - 2)].add(amount(column - 1));
            balance.add(column == 4 ? -amount(column - 1) : amount(column - 1));
        }
        const QString text = ValueText(balance.value());
        totals.balances.push_back(balance.value());
        totals.balanceTexts << text;
        sums[6].add(FigureTextValue(text));
    }
    for (size_t i = 0; i < sums.size(); ++i)
        totals.sums[i] = sums[i].value();
    return totals;
}

QString AccountTotalText(double sum) {
    return FormatNumberText(sum, MoneyFormat::Yuan1);
}
