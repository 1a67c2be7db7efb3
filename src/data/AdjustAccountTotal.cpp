#include "data/AdjustAccountTotal.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/RefusalText.h"
#include "data/RewriteRecord.h"
#include "data/ValueText.h"

#include <cstdlib>

void RefuseTotalPastRange(const QString& account, AccountTotal total) {
    throw DatabaseError(QStringLiteral("账户%1的%2将超出能精确到分保存的范围（最大 %3）。")
                            .arg(QuotedForMessage(account), AccountTotalField(total),
                                 FormatNumberText(CentsToAmount(LargestAmountCents), MoneyFormat::Grouped2)));
}

Recordset AccountNamed(const Database& database, const QString& account) {
    const SchemaTable& table = AccountTable();
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where %3 = ? order by _rowid_")
                         .arg(table.allFields(), table.name, table.field(AccountNameField)),
                     {account});
}

void AdjustAccountTotal(const Database& database, const QString& account, AccountTotal total,
                        qint64 changeCents) {
    const QString field = AccountTotalField(total);
    Recordset records = AccountNamed(database, account);
    if (records.IsEOF()) return;

    const qint64 before = RoundToCents(AmountValue(records.Value(field)));
    // Both lie within the held range, so the sum can't overflow; only the range itself is checked.
    if (std::llabs(changeCents) > LargestAmountCents || std::llabs(before + changeCents) > LargestAmountCents)
        RefuseTotalPastRange(account, total);

    RewriteRecord(records, AccountFields(), {{field, CentsToAmount(before + changeCents)}});
}
