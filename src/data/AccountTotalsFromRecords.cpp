#include "data/AccountTotalsFromRecords.h"

#include "data/AccountBooking.h"
#include "data/AdjustAccountTotal.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/MoneyText.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"
#include "data/ValueText.h"

#include <array>
#include <cstdlib>
#include <optional>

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
                if (std::llabs(sum) > LargestAmountCents) RefuseTotalPastRange(account, rule.total);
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
