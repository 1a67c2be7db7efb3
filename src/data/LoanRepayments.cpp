/*
 * Stores and deletes the repayments of a loan and keeps the loan's repaid and remainder figures
 * matched to them. StoreRepayments runs in one transaction. It inserts each row, books its amount
 * to the account, and then calls RewriteRepaidAmounts, which sums every repayment of the loan
 * through repaidSum and writes both figures. DeleteRepaymentsOf books each repayment with the
 * Delete move before removing it.
 */
#include "data/LoanRepayments.h"

#include "data/AccountBooking.h"
#include "data/AmountSum.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/FormatNumberText.h"
#include "data/LoanQueries.h"
#include "data/LoanTables.h"
#include "data/MoneyText.h"
#include "data/Recordset.h"
#include "data/RewriteRecord.h"
#include "data/Statement.h"
#include "data/StoredFigure.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"

const QString LoanChangedMessage = QStringLiteral("这笔借款已被修改或删除，没有保存；请重新打开后再操作。");

namespace {

// Sums the amounts of the repayments that carry both of the loan's keys, leaving out the row whose
// rowid is `leaving`.
AmountSum repaidSum(Connection& connection, const LoanTables& tables, const LoanLink& link, qint64 leaving) {
    const SchemaTable& repayments = tables.repayments;
    Statement amounts(connection.handle(),
                      QStringLiteral("select %1 from %2 where %3 = ? and %4 = ? and _rowid_ <> ?")
                          .arg(QuotedName(repayments.field(RepaymentAmountField)),
                               QuotedName(repayments.name),
                               QuotedName(repayments.field(RepaymentLoanOrdinalField)),
                               QuotedName(repayments.field(RepaymentLoanStampField))));
    // The binding order follows the three placeholders: ordinal, stamp, then the excluded rowid.
    amounts.bindAll({link.ordinal, link.stamp, leaving});
    // Each amount counted as every figure counts it, in decimal cents: an amount another program stored
    // between two cents (1.005) counts what the account was moved by.
    AmountSum repaid = AmountSum::OfCents(qint64(0));
    // When no repayment matches, the sum stays at 0 cents rather than becoming empty.
    while (amounts.step())
        repaid.addStored(amounts.value(0));
    return repaid;
}

void bookRepayment(const Database& database, const LoanTables& tables, const Recordset& repayment,
                   BookingMove move) {
    const SchemaTable& table = tables.repayments;
    // The account is passed as text and the amount as stored; `move` decides how BookAccountAmount
    // applies it.
    BookAccountAmount(database, tables.repaymentBooking, move,
                      ValueText(repayment.Value(table.field(RepaymentAccountField))),
                      repayment.Value(table.field(RepaymentAmountField)));
}

} // namespace

QVariant LoanRemainder(const QVariant& amount, const QVariant& repaid) {
    if (IsEmptyValue(repaid)) return {};
    return StoredFigure(AmountSum::OfStored(amount).minus(AmountSum::OfStored(repaid)));
}

qint64 RewriteRepaidAmounts(const LoanTables& tables, Recordset& loan, qint64 leaving) {
    const SchemaTable& loans = tables.loans;
    // repaidSum starts from 0, so repaidAmount is always a number and the remainder is always
    // computed here.
    const QVariant repaidAmount = StoredFigure(
        repaidSum(Connection::of(loan.DatabasePath()), tables, LoanLinkOf(loan, loans), leaving));
    // A number, 0 included, is stored: once a repayment was saved the loan's figures are never empty.
    RewriteRecord(loan, loans.fieldNames(),
                  {{loans.field(LoanRepaidField), repaidAmount},
                   {loans.field(LoanRemainderField),
                    LoanRemainder(loan.ExactValue(loans.field(LoanAmountField)), repaidAmount)}},
                  NewValues::AsGiven);
    // Returns the loan's record id, which StoreRepayments hands back as the loan that was written.
    return loan.RecordId();
}

std::optional<StoredRepayments> StoreRepayments(const Database& database, const LoanTables& tables,
                                                qint64 loanRecord,
                                                const std::function<bool(const Recordset& loan)>& stillShown,
                                                const std::vector<std::vector<QVariant>>& rows) {
    // Every return before the commit leaves this scope uncommitted.
    TransactionScope scope = database.begin();
    Recordset loan = LoanRecord(database, tables.loans, loanRecord);
    // If the loan has gone, or a given stillShown check rejects it, nothing is written. An empty
    // stillShown is not called.
    if (loan.RecordCount() != 1 || (stillShown && !stillShown(loan))) return std::nullopt;
    const LoanLink link = LoanLinkOf(loan, tables.loans);

    const SchemaTable& table = tables.repayments;
    Connection& connection = database.connection();
    QStringList fields;
    QStringList marks;
    // The insert names every field in schema order, and the values below are bound by position, so
    // they must follow that same order.
    for (const SchemaField& field : table.fields) {
        fields << QuotedName(field.name);
        marks << QStringLiteral("?");
    }
    Statement insert(connection.handle(), QStringLiteral("insert into %1 (%2) values (%3)")
                                              .arg(QuotedName(table.name), fields.join(QLatin1Char(',')),
                                                   marks.join(QLatin1Char(','))));
    // Every value as its field stores it, as a record set would store it.
    const auto stored = [&](int place, const QVariant& value) {
        return StoredValue(connection.kindOf(table.name, table.field(place)), table.field(place), value);
    };
    Statement count(connection.handle(),
                    QStringLiteral("select count(*) from %1").arg(QuotedName(table.name)));
    // Ordinals continue from the table's current count: with 7 repayments stored, two new rows get
    // 8 and 9.
    qint64 ordinal = count.step() ? count.value(0).toLongLong() : 0;
    StoredRepayments written;
    for (const std::vector<QVariant>& row : rows) {
        QVariantList values;
        // Each row is indexed by field place, so it must hold an entry up to RepaymentNoteField.
        for (int place = RepaymentDateField; place <= RepaymentNoteField; ++place)
            values << stored(place, row[size_t(place)]);
        values << stored(RepaymentSavedField, true) << stored(RepaymentLoanOrdinalField, link.ordinal)
               << stored(RepaymentLoanStampField, link.stamp);
        // The repayment's own ordinal counts every repayment of the table, its own included.
        values << stored(RepaymentOrdinalField, ++ordinal);
        // The reset lets the one prepared insert be bound again for each row.
        insert.reset();
        insert.bindAll(values);
        insert.run();
        written.repayments.push_back(connection.lastInsertId());
        // Booking uses the converted values, so the account moves by exactly what was stored.
        BookAccountAmount(database, tables.repaymentBooking, BookingMove::Store,
                          ValueText(values[RepaymentAccountField]), values[RepaymentAmountField]);
    }
    // The rowid -1 sits where repaidSum's `leaving` goes. After every insert, this sums the loan's
    // repayments again, the earlier ones included.
    written.loan = RewriteRepaidAmounts(tables, loan, -1);
    // The transaction is committed only after the loan's figures are rewritten, so the inserts,
    // bookings and figures go in together.
    scope.commit();
    return written;
}

void DeleteRepaymentsOf(const Database& database, const LoanTables& tables, const LoanLink& link) {
    Recordset repayments = RepaymentRecords(database, tables.repayments, link);
    for (repayments.MoveFirst(); !repayments.IsEOF(); repayments.MoveNext()) {
        // The booking is made before Delete, because it reads the account and amount from the
        // current row.
        bookRepayment(database, tables, repayments, BookingMove::Delete);
        repayments.Delete();
    }
}
