/*
 * Runs the summary reads of an entry table: one record, the count, month and year sums, totals per
 * category and per payee, and a caller's daily-totals query. Date filters come from RowsOfMonth
 * and RowsOfYear, whose conditions are spliced into the SQL and whose parameters are bound in
 * order. The SQL sums the amounts through AmountCentsSql with CentsSumSql, or through
 * AmountSumSql. SumValue turns each sum into a number, and a sum that is missing or can't be
 * counted reads as 0. Several reads name their sum column SumField.
 */
#include "data/EntryQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatedRows.h"
#include "data/MoneyText.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"
#include "data/StoredRecord.h"
#include "data/ValueText.h"

namespace {

// The alias of the sum column, so readers can fetch it by name; DailyTotalsSeries expects the
// caller's query to use it too.
const QString SumField = QStringLiteral("总金额");

} // namespace

Recordset EntryRecord(const Database& database, const SchemaTable& entries, qint64 record) {
    return StoredRecord(database, entries.name, record);
}

qlonglong EntryCount(const Database& database, const SchemaTable& entries) {
    Statement count(database.connection().handle(),
                    QStringLiteral("select count(*) from %1").arg(QuotedName(entries.name)));
    // count(*) always yields a row; the 0 covers only a step that yields none.
    return count.step() ? count.integer(0) : 0;
}

AmountSum MonthAmountSum(const Database& database, const SchemaTable& entries, const QString& monthKey) {
    const DatedRows month = RowsOfMonth(entries.field(EntryDateField), monthKey);
    Recordset rs = OpenQuery(database,
                             QStringLiteral("select %1 as %2 from %3 where %4")
                                 .arg(CentsSumSql(AmountCentsSql(entries.field(EntryAmountField))), SumField,
                                      QuotedName(entries.name), month.condition),
                             month.parameters);
    // The aggregate gives one row even when no entry lies in the month, so this only guards a set
    // with no row.
    if (rs.IsEOF()) return {};
    return AmountSum::OfCents(rs.Value(0));
}

namespace {

// The one sum a query gives, 0 without a row or without a value.
double sumOf(const Database& database, const QString& sql, const QVariantList& parameters) {
    Recordset rs = OpenQuery(database, sql, parameters);
    if (rs.RecordCount() == 0) return 0;
    const QVariant sum = rs.Value(SumField);
    // A sum that can't be counted reads so (not a number), never as the 0 its text begins with.
    return SumValue(sum).value_or(0);
}

} // namespace

std::vector<double> MonthlyAmounts(const Database& database, const SchemaTable& entries, int year) {
    const QString date = entries.field(EntryDateField);
    // The year bounds keep the index range; the daykey check drops texts that name no day, so
    // every grouped key is a real month.
    const DatedRows rows = RowsOfYear(date, year);
    Statement months(database.connection().handle(),
                     QStringLiteral("select %1, %2 from %3 where %4 group by 1")
                         .arg(MonthOfRowSql(date), AmountSumSql(entries.field(EntryAmountField)),
                              QuotedName(entries.name), rows.condition));
    months.bindAll(rows.parameters);
    // A month missing from the result keeps its 0.
    std::vector<double> sums(12, 0);
    while (months.step()) {
        // monthkey gives "YYYY-MM", so the text from index 5 on is the month: "2026-03" gives 3.
        const int month = months.value(0).toString().mid(5).toInt();
        // A sum that can't be counted reads so (not a number), never as the 0 its text begins with.
        if (month >= 1 && month <= 12) sums[size_t(month - 1)] = SumValue(months.value(1)).value_or(0);
    }
    return sums;
}

CategoryTotals CategoryTotalsByName(const Database& database, const SchemaTable& entries) {
    // In SQLite a null sorts before any text, so entries without a big category come first.
    Recordset rs =
        OpenQuery(database, QStringLiteral("select %1, %2 as %3 from %4 group by %1 order by %1")
                                .arg(entries.field(EntryMajorCategoryField),
                                     AmountSumSql(entries.field(EntryAmountField)), SumField, entries.name));
    CategoryTotals series;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.names << ValueText(rs.Value(0));
        series.totals.push_back(SumValue(rs.Value(1)).value_or(0));
    }
    return series;
}

std::vector<double> PayeeAmounts(const Database& database, const SchemaTable& entries,
                                 const QStringList& payees) {
    const QString payee = entries.field(EntryPayeeField);
    // One SQL text, run once per payee with the name bound. A payee without entries gives no row,
    // which sumOf reads as 0.
    const QString sql =
        QStringLiteral("select %1 as %2 from %3 where %4 = ? group by %4")
            .arg(AmountSumSql(entries.field(EntryAmountField)), SumField, entries.name, payee);
    std::vector<double> sums;
    for (const QString& name : payees)
        sums.push_back(sumOf(database, sql, {name}));
    return sums;
}

CategoryTotals CategoryTotalsSeries(const Database& database, const SchemaTable& entries) {
    const QString major = entries.field(EntryMajorCategoryField);
    Recordset rs = OpenQuery(
        database, QStringLiteral("select %1,%2 as %3 from %4 group by %1")
                      .arg(major, AmountSumSql(entries.field(EntryAmountField)), SumField, entries.name));
    CategoryTotals series;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // The values are read by column name: the category under its field's own name, the sum
        // under SumField.
        series.names << ValueText(rs.Value(major));
        series.totals.push_back(SumValue(rs.Value(SumField)).value_or(0));
    }
    return series;
}

DailyTotals DailyTotalsSeries(const Database& database, const QString& query,
                              const QVariantList& parameters) {
    Recordset rs = OpenQuery(database, query, parameters);
    DailyTotals series;
    // The day column is looked up under the income table's date field name, so the caller's query
    // must give its day column that name, whichever table it reads.
    const QString day = IncomeTable().field(EntryDateField);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.days << ValueText(rs.Value(day));
        // A day whose every amount is empty has no sum; it stands on the axis.
        series.totals.push_back(SumValue(rs.Value(SumField)).value_or(0));
    }
    return series;
}
