#include "data/PlanQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/DateText.h"
#include "data/ProgramSchema.h"

namespace {

QString quoted(const QString& name) {
    return QStringLiteral("\"%1\"").arg(name);
}

QString reachedSql(const SchemaTable& entries) {
    const QString date = quoted(entries.field(EntryDateField));
    // The end is compared with the day after it, so that an entry stamped with a time of that day counts
    // and the dates compare as days whatever their stored length.
    return QStringLiteral("select %1 as 总金额 from %2 where %3 >= ? and %3 < ?")
        .arg(AmountSumSql(quoted(entries.field(EntryAmountField))), quoted(entries.name), date);
}

std::optional<double> sumOf(Statement& statement) {
    std::optional<double> sum;
    if (statement.step() && statement.type(0) != Statement::Type::Null) sum = statement.real(0);
    statement.reset();
    return sum;
}

std::optional<double> reachedBy(Statement& statement, const QString& start, const QString& end) {
    const std::optional<QDate> first = ParseDayText(start.trimmed());
    const std::optional<QDate> last = ParseDayText(end.trimmed());
    if (start.isEmpty() || end.isEmpty() || !first || !last) return std::nullopt;
    statement.bindAll({StoredDateText(*first), StoredDateText(last->addDays(1))});
    return sumOf(statement);
}

} // namespace

PlanSums::PlanSums(const QString& database, const SchemaTable& plans, const SchemaTable& entries)
    : any_(Connection::of(database).handle(),
           QStringLiteral("select 1 from %1 limit 1").arg(quoted(plans.name))),
      planned_(Connection::of(database).handle(),
               QStringLiteral("select %1 as 总金额 from %2 where %3 = ?")
                   .arg(AmountSumSql(quoted(plans.field(PlanAmountField))), quoted(plans.name),
                        quoted(plans.field(PlanNameField)))),
      reached_(Connection::of(database).handle(), reachedSql(entries)) {}

bool PlanSums::HasPlans() {
    const bool any = any_.step();
    any_.reset();
    return any;
}

std::optional<double> PlanSums::Planned(const QString& name) {
    planned_.bindAll({name});
    return sumOf(planned_);
}

std::optional<double> PlanSums::Reached(const QString& start, const QString& end) {
    return reachedBy(reached_, start, end);
}

std::optional<double> PlanProgress(const QString& database, const SchemaTable& entries, const QString& start,
                                   const QString& end) {
    Statement statement(Connection::of(database).handle(), reachedSql(entries));
    return reachedBy(statement, start, end);
}

PairedBarSeries PlanChartSeries(PlanSums& sums, const std::vector<PlanSlot>& rows) {
    PairedBarSeries series;
    if (!sums.HasPlans()) return series;
    for (const PlanSlot& slot : rows) {
        series.names << slot.name;
        series.first.push_back(sums.Planned(slot.name).value_or(0));
        series.second.push_back(sums.Reached(slot.start, slot.end).value_or(0));
    }
    return series;
}
