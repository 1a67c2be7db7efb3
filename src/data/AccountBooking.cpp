#include "data/AccountBooking.h"

#include "data/AccountTotalsFromRecords.h"
#include "data/AdjustAccountTotal.h"
#include "data/AmountSum.h"

void BookAccountAmount(const Database& database, AccountBooking booking, BookingMove move,
                       const QString& account, const QVariant& storedAmount) {
    const AccountTotal total = AccountBookingRuleOf(booking).total;
    // Every record can be deleted: one whose amount can't be booked leaves the total to be taken from
    // the records that remain, which it was never part of.
    if (move == BookingMove::Delete && !IsBookableAmount(storedAmount)) {
        SetAccountTotalFromRecords(database, account, total);
        return;
    }
    AdjustAccountTotal(database, account, total, BookedCents(booking, move, storedAmount));
}

void BookAccountEdit(const Database& database, AccountBooking booking, const QString& oldAccount,
                     const QVariant& oldAmount, const QString& newAccount, const QVariant& newAmount) {
    if (oldAccount == newAccount) {
        // An amount that counts as it did moves no total, so that one another program stored past the
        // cents or as no finite number, left as it was, never stands in the way of a change elsewhere in
        // the record.
        if (AmountSum::OfStored(oldAmount) == AmountSum::OfStored(newAmount)) return;
        AdjustAccountTotal(database, newAccount, AccountBookingRuleOf(booking).total,
                           BookedCents(booking, BookingMove::Store, newAmount) -
                               BookedCents(booking, BookingMove::Store, oldAmount));
        return;
    }
    BookAccountAmount(database, booking, BookingMove::Delete, oldAccount, oldAmount);
    BookAccountAmount(database, booking, BookingMove::Store, newAccount, newAmount);
}
