#include "categories/CategoryReportQueries.h"

#include "data/AmountCentsSql.h"
#include "data/DateScanKey.h"
#include "data/DatedRows.h"
#include "data/OpenQuery.h"

#include <QStringList>
#include <QVariantList>

namespace {

// Both entry tables share the layout the fields are named from.
QString field(int place) {
    return IncomeTable().field(place);
}

// "select <list> from <table>", with the rows kept to those whose `matched` field equals `name` when a
// field is given, and to the period when there is one, then `ending`. The fields compare names without
// regard to the case of Latin letters.
Recordset readReport(const Database& database, const QString& list, const QString& table,
                     const QString& matched, const QString& name, const std::optional<ReportPeriod>& period,
                     const QString& ending) {
    QString sql = QStringLiteral("select %1 from %2").arg(list, table);
    QVariantList parameters;
    QStringList conditions;
    if (!matched.isEmpty()) {
        conditions << matched + QStringLiteral(" = ?");
        parameters << name;
    }
    if (period) {
        const DatedRows rows = RowsOfDays(DateScanKey(field(EntryDateField), period), *period);
        conditions << rows.condition;
        parameters << rows.parameters;
    }
    if (!conditions.isEmpty()) sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    sql += ending;
    return OpenQuery(database, sql, parameters);
}

// The name and the sum of its amounts, exact to the cent, so that it shows as the plain number it is.
QString nameAndSum(const QString& name) {
    return QStringLiteral("%1,%2 as 总金额").arg(name, AmountSumSql(field(EntryAmountField)));
}

// Groups by the name, the named groups in the order of their names and the group without a name last, so
// that the first row, which the report opens, names a group wherever one has a name.
QString groupedByName(const QString& column) {
    return QStringLiteral(" group by %1 order by coalesce(%1, '') = '', %1").arg(column);
}

} // namespace

Recordset CategoryTotalsRecords(const Database& database, const QString& table,
                                const std::optional<ReportPeriod>& period) {
    const QString major = field(EntryMajorCategoryField);
    return readReport(database, nameAndSum(major), table, QString(), QString(), period, groupedByName(major));
}

Recordset ItemTotalsRecords(const Database& database, const QString& table, const QString& category,
                            const std::optional<ReportPeriod>& period) {
    const QString item = field(EntryItemField);
    return readReport(database, nameAndSum(item), table, field(EntryMajorCategoryField), category, period,
                      groupedByName(item));
}

Recordset ItemEntryRecords(const Database& database, const QString& table, const QString& item,
                           const std::optional<ReportPeriod>& period) {
    return readReport(database,
                      IncomeTable().fieldList({EntryDateField, EntryPayeeField, EntryAmountField,
                                               EntryAccountField, EntryNoteField}),
                      table, field(EntryItemField), item, period, QStringLiteral(" order by rowid"));
}
