/*
 * Sums an entry table's amounts for last month and this month and lays out both, with their
 * difference, in one money format.
 */
#include "bookkeeping/MonthComparison.h"

#include "data/Database.h"

#include "data/EntryQueries.h"
#include "data/FormatNumberText.h"
#include "data/MonthKey.h"

MonthFigures MonthComparison(const Database& database, const SchemaTable& entries, const QDate& today) {
    const QDate firstDay(today.year(), today.month(), 1);
    // Last month is keyed from the first day of this month moved back one, so January's previous
    // month lands in December of the year before.
    const AmountSum last = MonthAmountSum(database, entries, MonthKey(firstDay.addMonths(-1)));
    const AmountSum current = MonthAmountSum(database, entries, MonthKey(today));
    return {last.text(MoneyFormat::Grouped2), current.text(MoneyFormat::Grouped2),
            current.minus(last).text(MoneyFormat::Grouped2)};
}
