#include "bookkeeping/EntryTotals.h"

#include "bookkeeping/EntrySide.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/Recordset.h"
#include "data/ValueText.h"

#include <QSet>
#include <algorithm>
#include <array>

namespace {

// The table's text fields compare Latin letters without their case, as SQLite's NOCASE does, and
// nothing else.
QString caseless(const QString& text) {
    const auto upper = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    // Most names hold no Latin capital, and keep sharing the text read.
    if (std::none_of(text.begin(), text.end(), upper)) return text;
    QString folded = text;
    for (QChar& c : folded)
        if (upper(c)) c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

struct DistinctValues {
    QSet<QString> texts;
    // The texts the record set keeps that were counted already: most rows repeat a few names, and
    // telling one apart by where it is kept costs less than folding and hashing it again.
    QSet<const QString*> counted;
    bool none = false;

    void add(const Recordset& records, int field) {
        if (const QString* kept = records.KeptText(field)) {
            if (!counted.contains(kept)) {
                counted.insert(kept);
                texts.insert(caseless(*kept));
            }
            return;
        }
        const QVariant value = records.Value(field);
        if (value.isNull())
            none = true;
        else
            texts.insert(caseless(ValueText(value)));
    }
    int count() const { return int(texts.size()) + (none ? 1 : 0); }
};

} // namespace

QStringList EntryTotalsTexts(const EntrySide& side, Recordset& records) {
    const int item = records.FieldIndex(EntryBoxFields[ItemBox]);
    const int payer = records.FieldIndex(EntryBoxFields[PayerBox]);
    const int amount = records.FieldIndex(EntryBoxFields[AmountBox]);
    const int account = records.FieldIndex(EntryBoxFields[AccountBox]);
    std::array<DistinctValues, 3> distinct;
    qint64 cents = 0;
    bool anyAmount = false;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        distinct[0].add(records, item);
        distinct[1].add(records, payer);
        distinct[2].add(records, account);
        const QVariant value = records.Value(amount);
        if (value.isNull()) continue;
        anyAmount = true;
        cents += RoundToCents(AmountValue(value));
    }
    QStringList texts;
    texts << QStringLiteral("%1天(次)记录").arg(records.RecordCount());
    texts << side.itemCountCaption + QString::number(distinct[0].count());
    texts << QStringLiteral("成员总数：%1").arg(distinct[1].count());
    // No amount at all leaves the sum without a value, and the cell shows "元" alone.
    const QVariant sum = anyAmount ? QVariant(CentsToAmount(cents)) : QVariant();
    texts << FormatNumberText(sum, QStringLiteral("￥#,###.0")) + QStringLiteral("元");
    texts << QStringLiteral("账户总数：%1").arg(distinct[2].count());
    texts << QString();
    return texts;
}
