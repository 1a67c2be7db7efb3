#include "data/AccountBooking.h"

#include "data/AdjustAccountTotal.h"
#include "data/MoneyText.h"
#include "data/ValueText.h"

const std::array<AccountBookingRule, 8>& AccountBookingRules() {
    // Transfers are net: money leaving an account counts against it. Loans and repayments are
    // counted from the household's side: borrowed money and repayments received come in, money lent
    // and repayments made go out.
    static const std::array<AccountBookingRule, 8> rules{{
        {AccountBooking::IncomeEntry, AccountTotal::Income, +1},
        {AccountBooking::ExpenseEntry, AccountTotal::Expense, +1},
        {AccountBooking::TransferOut, AccountTotal::Transfer, -1},
        {AccountBooking::TransferIn, AccountTotal::Transfer, +1},
        {AccountBooking::LoanBorrowed, AccountTotal::Loan, +1},
        {AccountBooking::LoanLent, AccountTotal::Loan, -1},
        {AccountBooking::RepaymentMade, AccountTotal::Repayment, -1},
        {AccountBooking::RepaymentReceived, AccountTotal::Repayment, +1},
    }};
    return rules;
}

const AccountBookingRule& AccountBookingRuleOf(AccountBooking booking) {
    for (const auto& rule : AccountBookingRules())
        if (rule.booking == booking) return rule;
    return AccountBookingRules().front();
}

qint64 BookedCents(AccountBooking booking, BookingMove move, const QVariant& storedAmount) {
    const int sign = AccountBookingRuleOf(booking).storeSign * (move == BookingMove::Store ? 1 : -1);
    return sign * RoundToCents(AmountValue(storedAmount));
}

void BookAccountAmount(DataControl& control, AccountBooking booking, BookingMove move, const QString& account,
                       const QVariant& storedAmount) {
    AdjustAccountTotal(control, account, AccountBookingRuleOf(booking).total,
                       BookedCents(booking, move, storedAmount));
}

void BookAccountEdit(DataControl& control, AccountBooking booking, const QString& oldAccount,
                     const QVariant& oldAmount, const QString& newAccount, const QVariant& newAmount) {
    if (oldAccount == newAccount) {
        AdjustAccountTotal(control, newAccount, AccountBookingRuleOf(booking).total,
                           BookedCents(booking, BookingMove::Store, newAmount) -
                               BookedCents(booking, BookingMove::Store, oldAmount));
        return;
    }
    BookAccountAmount(control, booking, BookingMove::Delete, oldAccount, oldAmount);
    BookAccountAmount(control, booking, BookingMove::Store, newAccount, newAmount);
}
