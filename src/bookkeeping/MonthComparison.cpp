#include "bookkeeping/MonthComparison.h"

#include "data/Database.h"

#include "data/EntryQueries.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/MonthKey.h"

namespace {

QString shown(qint64 cents) {
    return FormatNumberText(CentsToAmount(cents), MoneyFormat::Grouped2);
}

} // namespace

MonthFigures MonthComparison(const Database& database, const SchemaTable& entries, const QDate& today) {
    const QDate firstDay(today.year(), today.month(), 1);
    const qint64 last = MonthAmountCents(database, entries, MonthKey(firstDay.addMonths(-1)));
    const qint64 current = MonthAmountCents(database, entries, MonthKey(today));
    return {shown(last), shown(current), shown(current - last)};
}
