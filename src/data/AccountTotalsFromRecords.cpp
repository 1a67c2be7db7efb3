#include "data/AccountTotalsFromRecords.h"

#include "data/AccountBookingRules.h"
#include "data/AdjustAccountTotal.h"
#include "data/AmountSum.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/MoneyText.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/RewriteRecord.h"
#include "data/Statement.h"
#include "data/StoredFigure.h"
#include "data/ValueText.h"

#include <cstdlib>
#include <optional>

namespace {

// The records naming the account that move the total, each with the sign storing it moves the total by.
template <typename Each>
void forEachBooked(Connection& connection, const QString& account, AccountTotal total, Each each) {
    for (const AccountBookingRule& rule : AccountBookingRules()) {
        if (rule.total != total) continue;
        Statement records(connection.handle(), QStringLiteral("select %1 from %2 where %3 = ?")
                                                   .arg(QuotedName(rule.amountField), QuotedName(rule.table),
                                                        QuotedName(rule.accountField)));
        records.bind(1, account);
        while (records.step())
            each(rule, records.value(0));
    }
}

// The cents the records naming the account book to the total, each record whose amount can't be booked
// to the cent booking nothing; none when no record books it. Each amount lies within the range, so only a
// sum of many can leave it; it is held to the range all the way, as booking them one by one would have
// been.
struct Booked {
    std::optional<qint64> cents;
    bool pastRange = false;
};
Booked bookableByRecords(Connection& connection, const QString& account, AccountTotal total) {
    Booked booked;
    forEachBooked(connection, account, total, [&](const AccountBookingRule& rule, const QVariant& amount) {
        if (booked.pastRange || !IsBookableAmount(amount)) return;
        const qint64 sum = booked.cents.value_or(0) + BookedCents(rule.booking, BookingMove::Store, amount);
        if (std::llabs(sum) > LargestAmountCents)
            booked = {std::nullopt, true};
        else
            booked.cents = sum;
    });
    return booked;
}

// The total as the records naming the account count, every amount as every figure counts it (AmountSum),
// an amount another program stored past the cents or as no finite number included; none when no record
// books it.
std::optional<AmountSum> countedByRecords(Connection& connection, const QString& account,
                                          AccountTotal total) {
    std::optional<AmountSum> counted;
    forEachBooked(connection, account, total, [&](const AccountBookingRule& rule, const QVariant& amount) {
        if (!counted) counted = AmountSum::OfCents(qint64(0));
        const AmountSum one = AmountSum::OfStored(amount);
        counted->add(rule.storeSign > 0 ? one : AmountSum().minus(one));
    });
    return counted;
}

} // namespace

void TakeAccountTotalsFromRecords(const Database& database, qint64 accountRecord) {
    Connection& connection = database.connection();
    const SchemaTable& table = AccountTable();
    QString account;
    {
        Statement name(connection.handle(), QStringLiteral("select %1 from %2 where _rowid_ = ?")
                                                .arg(table.field(AccountNameField), table.name));
        name.bind(1, accountRecord);
        if (!name.step()) return;
        account = ValueText(name.value(0));
    }
    QStringList fields;
    QVariantList values;
    for (int index = 0; index < 5; ++index) {
        const AccountTotal total = AccountTotal(index);
        std::optional<AmountSum> counted;
        if (!account.isEmpty()) counted = countedByRecords(connection, account, total);
        fields << AccountTotalField(total) + QStringLiteral(" = ?");
        values << (counted ? StoredFigure(*counted) : QVariant());
    }
    values << accountRecord;
    // In place: the save that runs it has told its rows which records they stand for.
    connection.execute(QStringLiteral("update %1 set %2 where _rowid_ = ?")
                           .arg(table.name, fields.join(QStringLiteral(", "))),
                       values);
}

void SetAccountTotalFromRecords(const Database& database, const QString& account, AccountTotal total) {
    Recordset records = AccountNamed(database, account);
    if (records.IsEOF()) return;
    const Booked booked = bookableByRecords(database.connection(), account, total);
    // Past the range no figure to the cent is the total's, and the one it has stays.
    if (booked.pastRange) return;
    RewriteRecord(
        records, AccountFields(),
        {{AccountTotalField(total), booked.cents ? QVariant(CentsToAmount(*booked.cents)) : QVariant()}});
}

bool RecordsNameAccount(const Database& database, const QString& account) {
    Connection& connection = database.connection();
    for (const AccountBookingRule& rule : AccountBookingRules()) {
        Statement named(connection.handle(), QStringLiteral("select 1 from %1 where %2 = ? limit 1")
                                                 .arg(QuotedName(rule.table), QuotedName(rule.accountField)));
        named.bind(1, account);
        if (named.step()) return true;
    }
    return false;
}
