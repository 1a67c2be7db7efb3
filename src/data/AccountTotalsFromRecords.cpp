#include "data/AccountTotalsFromRecords.h"

#include "data/AccountBookingRules.h"
#include "data/AdjustAccountTotal.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/MoneyText.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/RewriteRecord.h"
#include "data/Statement.h"
#include "data/ValueText.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace {

// What becomes of a record whose amount can't be booked to the cent (only another program stores one):
// its booking fails, or it books nothing.
enum class Unbookable { Fails, BooksNothing };

// The cents the records naming the account book to the total, by the table of who moves which total;
// none when no record books it. Each amount lies within the range, so only a sum of many can leave it;
// it is held to the range all the way, as booking them one by one would have been.
struct Booked {
    std::optional<qint64> cents;
    bool pastRange = false;
};
Booked bookedByRecords(Connection& connection, const QString& account, AccountTotal total,
                       Unbookable unbookable) {
    Booked booked;
    for (const AccountBookingRule& rule : AccountBookingRules()) {
        if (rule.total != total) continue;
        Statement records(connection.handle(), QStringLiteral("select %1 from %2 where %3 = ?")
                                                   .arg(QuotedName(rule.amountField), QuotedName(rule.table),
                                                        QuotedName(rule.accountField)));
        records.bind(1, account);
        while (records.step()) {
            const QVariant amount = records.value(0);
            if (unbookable == Unbookable::BooksNothing && !IsBookableAmount(amount)) continue;
            const qint64 sum =
                booked.cents.value_or(0) + BookedCents(rule.booking, BookingMove::Store, amount);
            if (std::llabs(sum) > LargestAmountCents) return {std::nullopt, true};
            booked.cents = sum;
        }
    }
    return booked;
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
    // By AccountTotal, in the order of the fields the update below writes.
    std::array<std::optional<qint64>, 5> cents;
    if (!account.isEmpty())
        for (size_t index = 0; index < cents.size(); ++index) {
            const Booked booked =
                bookedByRecords(connection, account, AccountTotal(index), Unbookable::Fails);
            if (booked.pastRange) RefuseTotalPastRange(account, AccountTotal(index));
            cents[index] = booked.cents;
        }
    QStringList fields;
    QVariantList values;
    for (size_t index = 0; index < cents.size(); ++index) {
        fields << AccountTotalField(AccountTotal(index)) + QStringLiteral(" = ?");
        values << (cents[index] ? QVariant(CentsToAmount(*cents[index])) : QVariant());
    }
    values << accountRecord;
    connection.execute(QStringLiteral("update %1 set %2 where _rowid_ = ?")
                           .arg(table.name, fields.join(QStringLiteral(", "))),
                       values);
}

void SetAccountTotalFromRecords(const Database& database, const QString& account, AccountTotal total) {
    Recordset records = AccountNamed(database, account);
    if (records.IsEOF()) return;
    const Booked booked = bookedByRecords(database.connection(), account, total, Unbookable::BooksNothing);
    // Past the range no figure to the cent is the total's, and the one it has stays.
    if (booked.pastRange) return;
    RewriteRecord(
        records, AccountFields(),
        {{AccountTotalField(total), booked.cents ? QVariant(CentsToAmount(*booked.cents)) : QVariant()}});
}
