/*
 * The spending less the budget, worked in cents through AmountSum::minus.
 */
#include "data/BudgetDifference.h"

QString BudgetDifference(const AmountSum& spending, const AmountSum& budget) {
    return spending.minus(budget).plainText();
}
