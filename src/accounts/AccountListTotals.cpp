/*
 * Turns each row's stored amounts into the list's figures: each of the six amounts joins its
 * column sum, AccountBalance combines them into the row's balance, kept as a value and as text,
 * and every balance joins the seventh sum.
 */
#include "accounts/AccountListTotals.h"

#include "data/AccountBalance.h"
#include "data/FormatNumberText.h"

AccountListTotals ComputeAccountListTotals(const std::vector<QVariantList>& rows) {
    AccountListTotals totals;
    for (const QVariantList& row : rows) {
        // QList::value gives an empty QVariant past the row's end, so a short row still supplies
        // six values.
        const auto stored = [&row](int field) { return row.value(field); };
        for (int field = 0; field < 6; ++field)
            totals.sums[size_t(field)].add(AmountSum::OfStored(stored(field)));
        const AmountSum balance =
            AccountBalance(stored(0), stored(1), stored(2), stored(3), stored(4), stored(5));
        totals.balances.push_back(balance);
        totals.balanceTexts << balance.plainText();
        totals.sums[6].add(balance);
    }
    return totals;
}

QString AccountTotalText(const AmountSum& sum) {
    return sum.text(MoneyFormat::Yuan1);
}
