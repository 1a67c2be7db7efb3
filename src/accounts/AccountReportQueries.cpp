#include "accounts/AccountReportQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/CountedAmount.h"
#include "data/Database.h"
#include "data/DateScanKey.h"
#include "data/DatedRows.h"
#include "data/DistinctNames.h"
#include "data/EntryQueries.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/Statement.h"
#include "data/ValueText.h"

#include <QStringList>

namespace {

// Both entry tables share the layout the fields are named from.
QString field(int place) {
    return IncomeTable().field(place);
}
// The fields of the list query.
constexpr int ListedDate = 0;
constexpr int ListedItem = 1;
constexpr int ListedPayer = 2;
constexpr int ListedAmount = 3;

// "select <list> from <table>", kept to the account when there is one and to the period when told to
// follow it, then `ending`. `date` is how the query names the date field.
AccountReportQuery reportQuery(const QString& list, const AccountReportScope& scope, bool followsPeriod,
                               const QString& date, const QString& ending) {
    AccountReportQuery query{QStringLiteral("select %1 from %2").arg(list, scope.table), {}};
    QStringList conditions;
    // An entry stored without an account holds no value there, and is the one an empty box names. The
    // field tells names apart without regard to the case of Latin letters, and so does its test here:
    // coalesce() would otherwise compare by the bytes.
    if (scope.account) {
        conditions << QStringLiteral("coalesce(%1, '') = ? collate nocase").arg(field(EntryAccountField));
        query.parameters << *scope.account;
    }
    // A from-date after the to-date holds no day.
    if (followsPeriod && scope.period) {
        const DatedRows rows = RowsOfDays(date, *scope.period);
        conditions << rows.condition;
        query.parameters << rows.parameters;
    }
    if (!conditions.isEmpty())
        query.sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    query.sql += ending;
    return query;
}

// How many distinct values the field holds, an entry without one counting as one more.
QString distinctCount(const QString& field) {
    return QStringLiteral("count(distinct %1) + (count(*) > count(%1))").arg(field);
}

} // namespace

std::optional<QString> AccountOfBox(const QString& boxText) {
    if (boxText == AllAccountsText) return std::nullopt;
    return boxText;
}

AccountReportQuery AccountReportListQuery(const AccountReportScope& scope) {
    const QString date = DateScanKey(field(EntryDateField), scope.period);
    // The index gives its entries in date order for nothing; a table read through is put in date
    // order by AccountReportEntries, which over many entries costs far less than the query's sort.
    const QString order = DateIndexServes(scope.period) ? QStringLiteral(" order by %1, rowid").arg(date)
                                                        : QStringLiteral(" order by rowid");
    return reportQuery(IncomeTable().fieldList({EntryDateField, EntryItemField, EntryPayeeField,
                                                EntryAmountField, EntryNoteField}),
                       scope, true, date, order);
}

Recordset AccountReportEntries(const Database& database, const AccountReportScope& scope) {
    const AccountReportQuery list = AccountReportListQuery(scope);
    Recordset listed = OpenQuery(database, list.sql, list.parameters);
    // By the day each date names, as every figure takes it, so that "2026-12-1" comes before
    // "2026-12-07"; dates that name no day come first, as the database orders them without a day.
    listed.SortRows(ListedDate, [](const QString& date) -> QByteArray {
        const QString day = DayKeyOfDate(date);
        return day.isEmpty() ? QByteArray("0").append(date.toUtf8()) : QByteArray("1").append(day.toUtf8());
    });
    return listed;
}

AccountReportQuery AccountReportSummaryQuery(const AccountReportScope& scope) {
    return reportQuery(QStringLiteral("%1 as 项目数, %2 as 成员数, %3 as 总金额")
                           .arg(distinctCount(field(EntryItemField)), distinctCount(field(EntryPayeeField)),
                                CentsSumSql(AmountCentsSql(field(EntryAmountField)))),
                       scope, false, field(EntryDateField), QString());
}

AccountReportQuery AccountReportDailyTotalsQuery(const AccountReportScope& scope) {
    // One point per day the dates name, however each is written; a date that names no day has none.
    const QString day = DayOfRowSql(field(EntryDateField));
    return reportQuery(QStringLiteral("%1 as %2,%3 as 总金额")
                           .arg(day, field(EntryDateField), AmountSumSql(field(EntryAmountField))),
                       scope, false, field(EntryDateField),
                       QStringLiteral(" group by 1 having %1 is not null order by 1").arg(day));
}

AccountReportFigures ReadAccountReportFigures(const Database& database, const AccountReportScope& scope) {
    AccountReportFigures figures;
    const AccountReportQuery summary = AccountReportSummaryQuery(scope);
    // Counts and a sum over the scope: always one row.
    Statement row(database.connection().handle(), summary.sql);
    row.bindAll(summary.parameters);
    row.step();
    figures.items = row.value(0).toInt();
    figures.members = row.value(1).toInt();
    figures.total = AmountSum::OfCents(row.value(2));
    const AccountReportQuery daily = AccountReportDailyTotalsQuery(scope);
    figures.days = DailyTotalsSeries(database, daily.sql, daily.parameters);
    return figures;
}

AccountReportFigures FiguresOfListedEntries(Recordset& listed) {
    AccountReportFigures figures;
    DistinctNames items;
    DistinctNames payers;
    // A day is a run of dates that name it, as the list is ordered; a date that names no day (an empty
    // one, a number, another text) counts in the total but on no day, as the database groups them.
    QString day;
    AmountSum daySum;
    const auto closeDay = [&] {
        if (day.isEmpty()) return;
        figures.days.days << day;
        figures.days.totals.push_back(daySum.value());
    };
    QString lastDate;
    for (listed.MoveFirst(); !listed.IsEOF(); listed.MoveNext()) {
        items.add(listed, ListedItem);
        payers.add(listed, ListedPayer);
        const QVariant date = listed.Value(ListedDate);
        // Many entries share a date text: its day is read once for each run of them.
        const QString text = date.typeId() == QMetaType::QString ? date.toString() : QString();
        if (text != lastDate || day.isEmpty()) {
            lastDate = text;
            const QString named = DayKeyOfDate(text);
            if (named != day) {
                closeDay();
                day = named;
                daySum = {};
            }
        }
        const CountedAmount amount = CountStoredAmount(listed.Value(ListedAmount));
        if (!day.isEmpty()) daySum.add(amount);
        figures.total.add(amount);
    }
    closeDay();
    figures.items = items.count();
    figures.members = payers.count();
    return figures;
}
