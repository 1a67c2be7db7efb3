#pragma once

#include "data/AccountTotal.h"

#include <QString>
#include <QVariant>
#include <array>

// Every record whose save books money to an account, by the account it names.
enum class AccountBooking {
    IncomeEntry,       // 收入表.账户
    ExpenseEntry,      // 支出表.账户
    TransferOut,       // 转账表.转出账户
    TransferIn,        // 转账表.转入账户
    LoanBorrowed,      // 借入表.账户
    LoanLent,          // 借出表.账户
    RepaymentMade,     // 借入还款表.还款账户
    RepaymentReceived, // 借出还款表.还款账户
};

// Whether the record is being stored or a stored record is being deleted.
enum class BookingMove { Store, Delete };

struct AccountBookingRule {
    AccountBooking booking;
    AccountTotal total;
    // +1 or −1: the direction in which storing the record moves the total. Deleting a stored record
    // moves it back the other way, so that the total never keeps money of a record that is gone.
    int storeSign;
    // Where the records lie: their table, the field that names the account and that of the amount.
    QString table;
    QString accountField;
    QString amountField;
};

// The one table of who moves which total, and which way. Changing a stored entry (income or
// expense) or a stored loan books the change (BookAccountEdit); a stored transfer or repayment is
// never changed, only deleted.
const std::array<AccountBookingRule, 8>& AccountBookingRules();
const AccountBookingRule& AccountBookingRuleOf(AccountBooking booking);

// Whether a record's stored amount can be booked to the cent: no value books 0; an amount beyond the
// cents an amount is held in, or no finite number (only another program stores one), can't be.
bool IsBookableAmount(const QVariant& storedAmount);

// The signed change of the total in cents for a record's stored amount (no value books 0).
qint64 BookedCents(AccountBooking booking, BookingMove move, const QVariant& storedAmount);
