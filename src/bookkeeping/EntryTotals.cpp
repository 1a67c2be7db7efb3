/*
 * Reads every record of the freshly read entry table once. It feeds the item, payer and account
 * columns to three distinct-name counters and each amount to one sum, then turns the counts and
 * the sum into the six texts of the totals row.
 */
#include "bookkeeping/EntryTotals.h"

#include "bookkeeping/EntrySide.h"
#include "data/AmountSum.h"
#include "data/DistinctNames.h"
#include "data/Recordset.h"

#include <array>

QStringList EntryTotalsTexts(const EntrySide& side, Recordset& records) {
    const int item = records.FieldIndex(EntryBoxFields[ItemBox]);
    const int payer = records.FieldIndex(EntryBoxFields[PayerBox]);
    const int amount = records.FieldIndex(EntryBoxFields[AmountBox]);
    const int account = records.FieldIndex(EntryBoxFields[AccountBox]);
    // Slot 0 counts items, slot 1 payers and slot 2 accounts, and the texts below read them in
    // that order.
    std::array<DistinctNames, 3> distinct;
    AmountSum sum;
    // The loop ends with the record set at its end, so a later reader of the same records has to
    // move back first.
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        distinct[0].add(records, item);
        distinct[1].add(records, payer);
        distinct[2].add(records, account);
        sum.add(records.Counted(amount));
    }
    QStringList texts;
    texts << QStringLiteral("%1天(次)记录").arg(records.RecordCount());
    texts << side.itemCountCaption + QString::number(distinct[0].count());
    texts << QStringLiteral("成员总数：%1").arg(distinct[1].count());
    // No amount at all leaves the sum without a value, and its cell empty: "元" alone would read as
    // a figure gone missing.
    texts << (sum.isEmpty() ? QString() : sum.text(QStringLiteral("￥#,###.0"), QStringLiteral("元")));
    texts << QStringLiteral("账户总数：%1").arg(distinct[2].count());
    // The sixth cell is always left blank.
    texts << QString();
    return texts;
}
