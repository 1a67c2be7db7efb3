#include "data/AdjustAccountTotal.h"

#include "data/CountedAmount.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/RefusalText.h"
#include "data/RewriteRecord.h"
#include "data/StoredFigure.h"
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

namespace {

// Another program stored the total as no finite number: no sum of it is a figure.
[[noreturn]] void refuseTotalNotANumber(const QString& account, AccountTotal total) {
    throw DatabaseError(QStringLiteral("账户%1的%2不是一个数，无法把金额记入这个账户。")
                            .arg(QuotedForMessage(account), AccountTotalField(total)));
}

} // namespace

void AdjustAccountTotal(const Database& database, const QString& account, AccountTotal total,
                        qint64 changeCents) {
    const QString field = AccountTotalField(total);
    Recordset records = AccountNamed(database, account);
    if (records.IsEOF()) return;

    // The total counted as every figure counts it, in whole cents: a whole number as it is, never through
    // a double, which would move 9007199254740993 to its neighbour.
    const CountedAmount before = CountStoredAmount(records.ExactValue(field));
    if (before.kind == CountedAmount::Kind::Uncounted) refuseTotalNotANumber(account, total);
    const bool beforeHeld = std::llabs(before.cents) <= LargestAmountCents;
    qint64 after = 0;
    if (before.kind == CountedAmount::Kind::Beyond || std::llabs(changeCents) > LargestAmountCents ||
        __builtin_add_overflow(before.cents, changeCents, &after))
        RefuseTotalPastRange(account, total);
    // A total held to the cent stays so. One another program stored past that range takes what keeps it
    // a whole number of yuan, which is stored exactly as such.
    const std::optional<QVariant> stored = StoredCents(after);
    if (!stored || (beforeHeld && std::llabs(after) > LargestAmountCents))
        RefuseTotalPastRange(account, total);

    RewriteRecord(records, AccountFields(), {{field, *stored}}, NewValues::AsGiven);
}
