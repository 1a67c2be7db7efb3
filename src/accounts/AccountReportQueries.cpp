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
    // The date field has no collation of its own, which is the order SortRows gives.
    listed.SortRows(ListedDate);
    return listed;
}

AccountReportQuery AccountReportSummaryQuery(const AccountReportScope& scope) {
    return reportQuery(QStringLiteral("%1 as 项目数, %2 as 成员数, %3 as 总金额")
                           .arg(distinctCount(field(EntryItemField)), distinctCount(field(EntryPayeeField)),
                                CentsSumSql(AmountCentsSql(field(EntryAmountField)))),
                       scope, false, field(EntryDateField), QString());
}

AccountReportQuery AccountReportDailyTotalsQuery(const AccountReportScope& scope) {
    const QString date = DateScanKey(field(EntryDateField), std::nullopt);
    return reportQuery(
        QStringLiteral("%1,%2 as 总金额").arg(field(EntryDateField), AmountSumSql(field(EntryAmountField))),
        scope, false, date, QStringLiteral(" group by %1 order by %1").arg(date));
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
    // A day is a run of equal dates; an empty date, a number and a text are each days of their own,
    // as the database groups them.
    int dayKind = -1;
    QString day;
    AmountSum daySum;
    const auto closeDay = [&] {
        if (dayKind < 0) return;
        figures.days.days << day;
        figures.days.totals.push_back(daySum.value());
    };
    for (listed.MoveFirst(); !listed.IsEOF(); listed.MoveNext()) {
        items.add(listed, ListedItem);
        payers.add(listed, ListedPayer);
        const QVariant date = listed.Value(ListedDate);
        const int kind = date.isNull() ? 0 : date.typeId() == QMetaType::QString ? 2 : 1;
        const QString text = ValueText(date);
        if (kind != dayKind || text != day) {
            closeDay();
            dayKind = kind;
            day = text;
            daySum = {};
        }
        const CountedAmount amount = CountStoredAmount(listed.Value(ListedAmount));
        daySum.add(amount);
        figures.total.add(amount);
    }
    closeDay();
    figures.items = items.count();
    figures.members = payers.count();
    return figures;
}
