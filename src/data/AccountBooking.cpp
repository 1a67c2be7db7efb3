#include "data/AccountBooking.h"

#include "data/AdjustAccountTotal.h"
#include "data/MoneyText.h"
#include "data/ValueText.h"

const std::array<AccountBookingRule, 8>& AccountBookingRules() {
    // Transfers are net: money leaving an account counts against it. Loans and repayments are
    // counted from the household's side: borrowed money and repayments received come in, money lent
    // and repayments made go out.
    static const std::array<AccountBookingRule, 8> rules{{
        {AccountBooking::IncomeEntry, AccountTotal::Income, +1, QStringLiteral("收入表"),
         QStringLiteral("账户"), QStringLiteral("金额")},
        {AccountBooking::ExpenseEntry, AccountTotal::Expense, +1, QStringLiteral("支出表"),
         QStringLiteral("账户"), QStringLiteral("金额")},
        {AccountBooking::TransferOut, AccountTotal::Transfer, -1, QStringLiteral("转账表"),
         QStringLiteral("转出账户"), QStringLiteral("转账金额")},
        {AccountBooking::TransferIn, AccountTotal::Transfer, +1, QStringLiteral("转账表"),
         QStringLiteral("转入账户"), QStringLiteral("转账金额")},
        {AccountBooking::LoanBorrowed, AccountTotal::Loan, +1, QStringLiteral("借入表"),
         QStringLiteral("账户"), QStringLiteral("借款金额")},
        {AccountBooking::LoanLent, AccountTotal::Loan, -1, QStringLiteral("借出表"), QStringLiteral("账户"),
         QStringLiteral("借款金额")},
        {AccountBooking::RepaymentMade, AccountTotal::Repayment, -1, QStringLiteral("借入还款表"),
         QStringLiteral("还款账户"), QStringLiteral("还款金额")},
        {AccountBooking::RepaymentReceived, AccountTotal::Repayment, +1, QStringLiteral("借出还款表"),
         QStringLiteral("还款账户"), QStringLiteral("还款金额")},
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

void BookAccountAmount(const QString& databasePath, AccountBooking booking, BookingMove move,
                       const QString& account, const QVariant& storedAmount) {
    AdjustAccountTotal(databasePath, account, AccountBookingRuleOf(booking).total,
                       BookedCents(booking, move, storedAmount));
}

void BookAccountEdit(const QString& databasePath, AccountBooking booking, const QString& oldAccount,
                     const QVariant& oldAmount, const QString& newAccount, const QVariant& newAmount) {
    if (oldAccount == newAccount) {
        AdjustAccountTotal(databasePath, newAccount, AccountBookingRuleOf(booking).total,
                           BookedCents(booking, BookingMove::Store, newAmount) -
                               BookedCents(booking, BookingMove::Store, oldAmount));
        return;
    }
    BookAccountAmount(databasePath, booking, BookingMove::Delete, oldAccount, oldAmount);
    BookAccountAmount(databasePath, booking, BookingMove::Store, newAccount, newAmount);
}
