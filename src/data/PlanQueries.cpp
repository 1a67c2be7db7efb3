/*
 * Answers the plan tab's two questions per plan: its planned total and its reached amount.
 * PlanSums reads each table only once, on the first Planned or Reached call. It keeps a grouped
 * sum per plan name in a hash, and a sum per entry day with running totals before each day, so any
 * period costs two binary searches and a subtraction. Neither cache is read again, so a table
 * change needs a new PlanSums. PlanProgress answers one period by its own query, and
 * PlanChartSeries pulls both sums per grid row.
 */
#include "data/PlanQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/DatedRows.h"
#include "data/NocaseKey.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"

#include <algorithm>
#include <limits>

namespace {

// The first and the last day of the period; none when either text names no day.
std::optional<std::pair<QDate, QDate>> periodDays(const QString& start, const QString& end) {
    const std::optional<QDate> first = ParseDayText(start.trimmed());
    const std::optional<QDate> last = ParseDayText(end.trimmed());
    // Both days must parse. A start after the end still passes here, and Reached then finds no day
    // in the period and gives none.
    if (start.isEmpty() || end.isEmpty() || !first || !last) return std::nullopt;
    return std::pair{*first, *last};
}

} // namespace

Recordset PlanRecords(const Database& database, const SchemaTable& plans) {
    return OpenQuery(database, QStringLiteral("select %1 from %2 order by rowid")
                                   .arg(plans.fieldList({PlanNameField, PlanStartField, PlanEndField,
                                                         PlanAmountField, PlanNoteField}),
                                        QuotedName(plans.name)));
}

PlanSums::PlanSums(const Database& database, const SchemaTable& plans, const SchemaTable& entries)
    : database_(database), plans_(plans), entries_(entries),
      any_(database.connection().handle(),
           QStringLiteral("select 1 from %1 limit 1").arg(QuotedName(plans.name))) {}

bool PlanSums::HasPlans() {
    const bool any = any_.step();
    // Resetting makes the next call run the query afresh; left unreset, a second step would find
    // no further row and report an empty table.
    any_.reset();
    return any;
}

void PlanSums::readPlanned() {
    plannedRead_ = true;
    const QString name = QuotedName(plans_.field(PlanNameField));
    Statement statement(database_.connection().handle(),
                        QStringLiteral("select %1, %2 from %3 where %1 is not null group by %1")
                            .arg(name, CentsSumSql(AmountCentsSql(QuotedName(plans_.field(PlanAmountField)))),
                                 QuotedName(plans_.name)));
    // A group whose sum is null holds no plan with an amount and is skipped, which is how Planned
    // gives none for it. add, rather than assignment, sums groups that NocaseKey puts under one
    // key.
    while (statement.step())
        if (statement.type(1) != Statement::Type::Null)
            planned_[NocaseKey(statement.value(0).toString())].add(AmountSum::OfCents(statement.value(1)));
}

std::optional<double> PlanSums::Planned(const QString& name) {
    if (!plannedRead_) readPlanned();
    const auto found = planned_.constFind(NocaseKey(name));
    if (found == planned_.constEnd()) return std::nullopt;
    return found->value();
}

void PlanSums::readDays() {
    daysRead_ = true;
    const QString date = QuotedName(entries_.field(EntryDateField));
    // Each entry counts on the day its date names, as every period finds it (RowsOfDays).
    Statement statement(
        database_.connection().handle(),
        QStringLiteral("select %1 as 日, coalesce(%2, 0) from %3 where 日 is not null group by "
                       "日 order by 日")
            .arg(DayOfRowSql(date), CentsSumSql(AmountCentsSql(QuotedName(entries_.field(EntryAmountField)))),
                 QuotedName(entries_.name)));
    // before runs along the days: each day first records what the days before it hold, then adds
    // its own sum, so before_[k] covers days 0..k-1.
    DaysBefore before;
    while (statement.step()) {
        const AmountSum day = AmountSum::OfCents(statement.value(1));
        days_.push_back(statement.value(0).toString());
        daySums_.push_back(day);
        before_.push_back(before);
        if (day.isUncounted())
            ++before.uncounted;
        else if (const std::optional<qint64> cents = day.cents())
            before.cents += *cents;
        else
            ++before.pastCents;
    }
    // This closing entry covers every day, so before_ holds one entry more than days_, and index
    // to, which may equal days_.size(), stays valid.
    before_.push_back(before);
}

std::optional<double> PlanSums::Reached(const QString& start, const QString& end) {
    const auto period = periodDays(start, end);
    if (!period) return std::nullopt;
    if (!daysRead_) readDays();
    // lower_bound finds the first entry day on or after the start and upper_bound the first after
    // the end, so [from, to) is the inclusive period. For days holding 100, 200 and 50 cents,
    // before_ cents run 0, 100, 300, 350; a period over the last two days gives from 1, to 3 and
    // 350 − 100 = 250 cents.
    const auto from =
        size_t(std::lower_bound(days_.begin(), days_.end(), StoredDateText(period->first)) - days_.begin());
    const auto to =
        size_t(std::upper_bound(days_.begin(), days_.end(), StoredDateText(period->second)) - days_.begin());
    if (to <= from) return std::nullopt;
    // One uncounted day in the period makes the whole reached amount not a number.
    if (before_[to].uncounted > before_[from].uncounted) return std::numeric_limits<double>::quiet_NaN();
    const __int128 cents = before_[to].cents - before_[from].cents;
    // The two-entry shortcut applies only when no day in the period lies past whole cents and the
    // cent difference fits a qint64. Otherwise the period's day sums are added one by one below,
    // leaving them to AmountSum.
    if (before_[to].pastCents == before_[from].pastCents && cents >= std::numeric_limits<qint64>::min() &&
        cents <= std::numeric_limits<qint64>::max())
        return AmountSum::OfCents(qint64(cents)).value();
    AmountSum sum;
    for (size_t day = from; day < to; ++day)
        sum.add(daySums_[day]);
    return sum.value();
}

AmountSum PlanProgress(const Database& database, const SchemaTable& entries, const QString& start,
                       const QString& end) {
    const auto period = periodDays(start, end);
    if (!period) return {};
    const DatedRows rows =
        RowsOfDays(QuotedName(entries.field(EntryDateField)), period->first, period->second);
    Statement statement(database.connection().handle(),
                        QStringLiteral("select %1 as 总金额 from %2 where %3")
                            .arg(CentsSumSql(AmountCentsSql(QuotedName(entries.field(EntryAmountField)))),
                                 QuotedName(entries.name), rows.condition));
    // The condition from RowsOfDays carries placeholders, so its parameters must be bound before
    // the first step.
    statement.bindAll(rows.parameters);
    return statement.step() ? AmountSum::OfCents(statement.value(0)) : AmountSum();
}

PairedBarSeries PlanChartSeries(PlanSums& sums, const std::vector<PlanSlot>& rows) {
    PairedBarSeries series;
    // With no plan at all the chart gets no slot, rather than a row of zeros per grid row.
    if (!sums.HasPlans()) return series;
    for (const PlanSlot& slot : rows) {
        series.names << slot.name;
        series.first.push_back(sums.Planned(slot.name).value_or(0));
        series.second.push_back(sums.Reached(slot.start, slot.end).value_or(0));
    }
    return series;
}
