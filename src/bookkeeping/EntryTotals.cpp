#include "bookkeeping/EntryTotals.h"

#include "data/DataControl.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/Recordset.h"
#include "data/ValueText.h"

namespace {

QString distinctCount(DataControl& query, const QString& table, const QString& field) {
    query.setRecordSource(
        QStringLiteral("select count(*) from (select 1 from \"%1\" group by \"%2\")").arg(table, field));
    query.Refresh();
    return query.Recordset().Value(0).toString();
}

} // namespace

QStringList EntryTotalsTexts(DataControl& query, const QString& table, int records) {
    QStringList texts;
    texts << QStringLiteral("%1天(次)记录").arg(records);
    texts << QStringLiteral("收入项数：") + distinctCount(query, table, QStringLiteral("项目"));
    texts << QStringLiteral("成员总数：") + distinctCount(query, table, QStringLiteral("收付款人"));
    query.setRecordSource(QStringLiteral("select sum(金额) as 总金额 from \"%1\"").arg(table));
    query.Refresh();
    QVariant sum = query.Recordset().Value(0);
    // A sum of many amounts carries binary fractions; it is shown as the cents it stands for.
    if (!sum.isNull()) sum = CentsToAmount(RoundToCents(AmountValue(sum)));
    texts << FormatNumberText(sum, QStringLiteral("￥#,###.0")) + QStringLiteral("元");
    texts << QStringLiteral("账户总数：") + distinctCount(query, table, QStringLiteral("账户"));
    texts << QString();
    return texts;
}
