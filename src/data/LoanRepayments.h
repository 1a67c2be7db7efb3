#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class Database;

class Recordset;
struct LoanLink;
struct LoanTables;

// The writes that keep a loan and its repayments in step: what a loan has repaid is the sum of the
// repayments stored under its keys, what it still owes its amount less that, and each repayment
// books its amount to the account it names.

// The message of a loan that has changed or gone since it was shown.
extern const QString LoanChangedMessage;

// The stored loan and repayments after a repayment save, each by its record.
struct StoredRepayments {
    qint64 loan;
    std::vector<qint64> repayments;
};

// In one transaction: each row (the repayment's date, account, amount, payer and note as they are stored)
// is stored under the loan's keys and books its amount, and the loan's repaid amount and remainder are
// written anew from all its repayments. The loan is the stored record `loanRecord`; `stillShown` tells
// whether it still holds what the user sees, else nothing is written and there is no result
// (LoanChangedMessage says so). Throws DatabaseError; a failure leaves every table as it was.
std::optional<StoredRepayments> StoreRepayments(const Database& database, const LoanTables& tables,
                                                qint64 loanRecord,
                                                const std::function<bool(const Recordset& loan)>& stillShown,
                                                const std::vector<std::vector<QVariant>>& rows);

// Inside the caller's transaction: writes the repaid amount and the remainder of the loan the record
// set stands on from the repayments stored under its keys, leaving out the repayment `leaving` (one
// about to be deleted). The loan's record is rewritten and comes last in natural order with its keys;
// the record set stands on it. Its new record.
qint64 RewriteRepaidAmounts(const LoanTables& tables, Recordset& loan, qint64 leaving);

// Inside the caller's transaction: the repayments stored under the keys are deleted, each moving back
// what it booked.
void DeleteRepaymentsOf(const Database& database, const LoanTables& tables, const LoanLink& link);

// The remainder a loan is stored with when its amount or what it repaid changes: its amount less what
// it repaid, the negated repayments when it has no amount. None while nothing was repaid. A figure to
// the cent where it is held so, else the number it counts for, to be stored as given.
QVariant LoanRemainder(const QVariant& amount, const QVariant& repaid);
