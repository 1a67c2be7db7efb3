#include "bookkeeping/MonthComparison.h"

#include "data/EntryQueries.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/MonthKey.h"

namespace {

QString shown(qint64 cents) {
    return FormatNumberText(CentsToAmount(cents), MoneyFormat::Grouped2);
}

} // namespace

MonthFigures MonthComparison(const QString& databasePath, const SchemaTable& entries, const QDate& today) {
    const QDate firstDay(today.year(), today.month(), 1);
    const qint64 last = MonthAmountCents(databasePath, entries, MonthKey(firstDay.addMonths(-1)));
    const qint64 current = MonthAmountCents(databasePath, entries, MonthKey(today));
    return {shown(last), shown(current), shown(current - last)};
}
