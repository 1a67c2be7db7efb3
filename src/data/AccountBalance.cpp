#include "data/AccountBalance.h"

#include "data/ValueText.h"

double AccountBalance(const QVariant& opening, const QVariant& income, const QVariant& expense,
                      const QVariant& transfers, const QVariant& repayments, const QVariant& loans) {
    return AmountValue(opening) + AmountValue(income) - AmountValue(expense) + AmountValue(transfers) +
           AmountValue(repayments) + AmountValue(loans);
}
