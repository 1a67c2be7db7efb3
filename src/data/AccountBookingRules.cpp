#include "data/AccountBookingRules.h"

#include "data/DatabaseError.h"
#include "data/MoneyText.h"
#include "data/ProgramSchema.h"
#include "data/RefusalText.h"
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

bool IsBookableAmount(const QVariant& storedAmount) {
    return AmountCents(AmountValue(storedAmount)).has_value();
}

qint64 BookedCents(AccountBooking booking, BookingMove move, const QVariant& storedAmount) {
    const int sign = AccountBookingRuleOf(booking).storeSign * (move == BookingMove::Store ? 1 : -1);
    const std::optional<qint64> cents = AmountCents(AmountValue(storedAmount));
    // What a save stores is checked before it is booked: only an amount another program stored gets
    // here, and the user never typed it, so it is not quoted as if they had.
    if (!cents)
        throw DatabaseError(QStringLiteral("记录中原有的金额超出了能精确到分保存的范围，无法记入账户金额。") +
                            UnbookableRecordRemedy);
    return sign * *cents;
}
