#include "data/AccountTotalsFromRecords.h"

#include "data/AccountBooking.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/ProgramSchema.h"
#include "data/RefusalText.h"
#include "data/Statement.h"
#include "data/ValueText.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void refuseRange(const QString& account, AccountTotal total) {
    throw DatabaseError(QStringLiteral("账户%1的%2将超出能精确到分保存的范围（最大 %3），没有保存。")
                            .arg(QuotedForMessage(account), AccountTotalField(total),
                                 FormatNumberText(CentsToAmount(LargestAmountCents), MoneyFormat::Grouped2)));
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
    if (!account.isEmpty()) {
        for (const AccountBookingRule& rule : AccountBookingRules()) {
            Statement records(connection.handle(),
                              QStringLiteral("select %1 from %2 where %3 = ?")
                                  .arg(QuotedName(rule.amountField), QuotedName(rule.table),
                                       QuotedName(rule.accountField)));
            records.bind(1, account);
            const size_t index = size_t(rule.total);
            while (records.step()) {
                qint64 sum = cents[index].value_or(0);
                // Each amount lies within the range, so only a sum of many can leave it; it is held to
                // the range all the way, as booking them one by one would have been.
                sum += BookedCents(rule.booking, BookingMove::Store, records.value(0));
                if (std::llabs(sum) > LargestAmountCents) refuseRange(account, rule.total);
                cents[index] = sum;
            }
        }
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
