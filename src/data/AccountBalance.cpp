/*
 * Adds an account's opening amount, income, transfers, repayments and loans, then takes away its
 * expense, all as AmountSum; the QVariant form first converts each stored field with
 * AmountSum::OfStored.
 */
#include "data/AccountBalance.h"

AmountSum AccountBalance(const AmountSum& opening, const AmountSum& income, const AmountSum& expense,
                         const AmountSum& transfers, const AmountSum& repayments, const AmountSum& loans) {
    AmountSum balance = opening;
    // Transfers and loans are stored as signed net totals, so they are added just as income is.
    for (const AmountSum* added : {&income, &transfers, &repayments, &loans})
        balance.add(*added);
    return balance.minus(expense);
}

AmountSum AccountBalance(const QVariant& opening, const QVariant& income, const QVariant& expense,
                         const QVariant& transfers, const QVariant& repayments, const QVariant& loans) {
    return AccountBalance(AmountSum::OfStored(opening), AmountSum::OfStored(income),
                          AmountSum::OfStored(expense), AmountSum::OfStored(transfers),
                          AmountSum::OfStored(repayments), AmountSum::OfStored(loans));
}
