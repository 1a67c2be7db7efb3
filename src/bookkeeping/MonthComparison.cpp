#include "bookkeeping/MonthComparison.h"

#include "data/DataControl.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/MonthKey.h"
#include "data/Recordset.h"
#include "data/ValueText.h"

namespace {

// The sum in cents, so that the difference is exact.
qint64 monthCents(DataControl& query, const QString& table, const QString& key) {
    // Every text that begins with the key lies between the key and the key with its last character
    // raised, so the date index finds the month's rows without reading the whole table.
    QString after = key;
    after.back() = QChar(after.back().unicode() + 1);
    query.setRecordSource(
        QStringLiteral("select sum(金额) as 总金额 from \"%1\" where 时间 >= ? and 时间 < ? and "
                       "substr(时间, 1, 7) = ?")
            .arg(table),
        {key, after, key});
    query.Refresh();
    if (query.Recordset().IsEOF()) return 0;
    return RoundToCents(AmountValue(query.Recordset().Value(0)));
}

QString shown(qint64 cents) {
    return FormatNumberText(CentsToAmount(cents), MoneyFormat::Grouped2);
}

} // namespace

MonthFigures MonthComparison(DataControl& query, const QString& table, const QDate& today) {
    const QDate firstDay(today.year(), today.month(), 1);
    const qint64 last = monthCents(query, table, MonthKey(firstDay.addMonths(-1)));
    const qint64 current = monthCents(query, table, MonthKey(today));
    return {shown(last), shown(current), shown(current - last)};
}
