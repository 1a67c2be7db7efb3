#include "data/AccountBooking.h"

#include "data/AccountTotalsFromRecords.h"
#include "data/AdjustAccountTotal.h"
#include "data/Database.h"
#include "data/MoneyText.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"

namespace {

AccountBookingRule rule(AccountBooking booking, AccountTotal total, int storeSign, const SchemaTable& table,
                        int accountPlace, int amountPlace) {
    return {booking, total, storeSign, table.name, table.field(accountPlace), table.field(amountPlace)};
}

} // namespace

const std::array<AccountBookingRule, 8>& AccountBookingRules() {
    // Transfers are net: money leaving an account counts against it. Loans and repayments are
    // counted from the household's side: borrowed money and repayments received come in, money lent
    // and repayments made go out.
    static const std::array<AccountBookingRule, 8> rules{{
        rule(AccountBooking::IncomeEntry, AccountTotal::Income, +1, IncomeTable(), EntryAccountField,
             EntryAmountField),
        rule(AccountBooking::ExpenseEntry, AccountTotal::Expense, +1, ExpenseTable(), EntryAccountField,
             EntryAmountField),
        rule(AccountBooking::TransferOut, AccountTotal::Transfer, -1, TransferTable(), TransferFromField,
             TransferAmountField),
        rule(AccountBooking::TransferIn, AccountTotal::Transfer, +1, TransferTable(), TransferToField,
             TransferAmountField),
        rule(AccountBooking::LoanBorrowed, AccountTotal::Loan, +1, BorrowingTable(), LoanAccountField,
             LoanAmountField),
        rule(AccountBooking::LoanLent, AccountTotal::Loan, -1, LendingTable(), LoanAccountField,
             LoanAmountField),
        rule(AccountBooking::RepaymentMade, AccountTotal::Repayment, -1, BorrowingRepaymentTable(),
             RepaymentAccountField, RepaymentAmountField),
        rule(AccountBooking::RepaymentReceived, AccountTotal::Repayment, +1, LendingRepaymentTable(),
             RepaymentAccountField, RepaymentAmountField),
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

void BookAccountAmount(const Database& database, AccountBooking booking, BookingMove move,
                       const QString& account, const QVariant& storedAmount) {
    const AccountTotal total = AccountBookingRuleOf(booking).total;
    // Every record can be deleted: one whose amount can't be booked leaves the total to be taken from
    // the records that remain, which it was never part of.
    if (move == BookingMove::Delete && !AmountCents(AmountValue(storedAmount))) {
        SetAccountTotalFromRecords(database, account, total);
        return;
    }
    AdjustAccountTotal(database, account, total, BookedCents(booking, move, storedAmount));
}

void BookAccountEdit(const Database& database, AccountBooking booking, const QString& oldAccount,
                     const QVariant& oldAmount, const QString& newAccount, const QVariant& newAmount) {
    if (oldAccount == newAccount) {
        AdjustAccountTotal(database, newAccount, AccountBookingRuleOf(booking).total,
                           BookedCents(booking, BookingMove::Store, newAmount) -
                               BookedCents(booking, BookingMove::Store, oldAmount));
        return;
    }
    BookAccountAmount(database, booking, BookingMove::Delete, oldAccount, oldAmount);
    BookAccountAmount(database, booking, BookingMove::Store, newAccount, newAmount);
}
