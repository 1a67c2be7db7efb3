#include "accounts/AccountListTotals.h"

#include "data/FormatNumberText.h"
#include "data/LeadingNumber.h"
#include "data/ValueText.h"

AccountListTotals ComputeAccountListTotals(const std::vector<QStringList>& rows) {
    AccountListTotals totals;
    for (const QStringList& row : rows) {
        const auto amount = [&row](int column) {
            return column < row.size() ? LeadingNumber(row[column]) : 0.0;
        };
        for (int column = 2; column <= 7; ++column)
            totals.sums[size_t(column - 2)] += amount(column - 1);
        const double balance = amount(1) + amount(2) - amount(3) + amount(4) + amount(5) + amount(6);
        const QString text = ValueText(balance);
        totals.balances.push_back(balance);
        totals.balanceTexts << text;
        totals.sums[6] += LeadingNumber(text);
    }
    return totals;
}

QString AccountTotalText(double sum) {
    return FormatNumberText(sum, MoneyFormat::Yuan1);
}
