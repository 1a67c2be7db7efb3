#pragma once

#include "data/AccountBookingRules.h"

#include <QString>
#include <QVariant>

class Database;

// Books the record's stored amount to the account it names, through AdjustAccountTotal on the
// database file. A delete of a record whose amount can't be booked to the cent sets the total from the
// records instead (SetAccountTotalFromRecords), so that it never fails for that amount. Run it inside
// the transaction that stores or deletes the record.
void BookAccountAmount(const Database& database, AccountBooking booking, BookingMove move,
                       const QString& account, const QVariant& storedAmount);

// Books a change of a stored entry or loan: on one account, the difference of the amounts (nothing where
// they count alike); moved to another account, the old amount leaves the old account and the new amount
// goes to the new one.
void BookAccountEdit(const Database& database, AccountBooking booking, const QString& oldAccount,
                     const QVariant& oldAmount, const QString& newAccount, const QVariant& newAmount);
