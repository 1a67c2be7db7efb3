#include "data/EntryQueries.h"

#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/MoneyText.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"
#include "data/ValueText.h"

namespace {

const QString SumField = QStringLiteral("总金额");

} // namespace

Recordset EntryRecord(const QString& databasePath, const SchemaTable& entries, qint64 record) {
    return OpenQuery(databasePath,
                     QStringLiteral("select * from %1 where _rowid_ = ?").arg(QuotedName(entries.name)),
                     {record});
}

qlonglong EntryCount(const QString& databasePath, const SchemaTable& entries) {
    RequireDatabaseFile(databasePath);
    Statement count(Connection::of(databasePath).handle(),
                    QStringLiteral("select count(*) from %1").arg(QuotedName(entries.name)));
    return count.step() ? count.integer(0) : 0;
}

qint64 MonthAmountCents(const QString& databasePath, const SchemaTable& entries, const QString& monthKey) {
    // Every text that begins with the key lies between the key and the key with its last character
    // raised, so the date index finds the month's rows without reading the whole table.
    QString after = monthKey;
    after.back() = QChar(after.back().unicode() + 1);
    const QString day = entries.field(EntryDateField);
    Recordset rs = OpenQuery(
        databasePath,
        QStringLiteral("select sum(%1) as %2 from %3 where %4 >= ? and %4 < ? and substr(%4, 1, 7) = ?")
            .arg(entries.field(EntryAmountField), SumField, QuotedName(entries.name), day),
        {monthKey, after, monthKey});
    if (rs.IsEOF()) return 0;
    return RoundToCents(AmountValue(rs.Value(0)));
}

CategoryTotals CategoryTotalsSeries(DataControl& adodc3, const SchemaTable& entries) {
    const QString major = entries.field(EntryMajorCategoryField);
    adodc3.setRecordSource(QStringLiteral("select %1,sum(%2) as %3 from %4 group by %1")
                               .arg(major, entries.field(EntryAmountField), SumField, entries.name));
    adodc3.Refresh();
    CategoryTotals series;
    Recordset& rs = adodc3.Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.names << ValueText(rs.Value(major));
        series.totals.push_back(AmountValue(rs.Value(SumField)));
    }
    return series;
}

DailyTotals DailyTotalsSeries(DataControl& adodc3, const QString& query, const QVariantList& parameters) {
    adodc3.setRecordSource(query, parameters);
    adodc3.Refresh();
    DailyTotals series;
    Recordset& rs = adodc3.Recordset();
    const QString day = IncomeTable().field(EntryDateField);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.days << ValueText(rs.Value(day));
        // A day whose every amount is empty has no sum; it stands on the axis.
        series.totals.push_back(AmountValue(rs.Value(SumField)));
    }
    return series;
}
