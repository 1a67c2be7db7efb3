#include "data/BudgetQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/MonthKey.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/TransactionScope.h"

namespace {

QString field(const SchemaTable& table, int place) {
    return QuotedName(table.field(place));
}

QString inMonth(const SchemaTable& table, int datePlace) {
    return QStringLiteral("substr(%1, 1, 7) = ?").arg(field(table, datePlace));
}

// The sums of `amount` grouped by `name` over the rows the condition keeps.
BudgetSums sumsBy(const Database& database, const SchemaTable& table, int name, int amount,
                  const QString& condition, const QVariantList& parameters) {
    Recordset sums = OpenQuery(database,
                               QStringLiteral("select %1, %2 from %3 where %4 group by %1")
                                   .arg(field(table, name), CentsSumSql(AmountCentsSql(table.field(amount))),
                                        QuotedName(table.name), condition),
                               parameters);
    BudgetSums found;
    for (sums.MoveFirst(); !sums.IsEOF(); sums.MoveNext()) {
        const QVariant cents = sums.Value(1);
        if (!sums.Value(0).isNull() && !cents.isNull())
            found[BudgetNameKey(sums.Value(0).toString())] = AmountSum::OfCents(cents);
    }
    return found;
}

// A category's rows of a month, bound to the month and categoryValue(category).
QString monthCategoryRows() {
    const SchemaTable& budget = BudgetTable();
    return QStringLiteral("%1 and %2 is ?")
        .arg(inMonth(budget, BudgetDateField), field(budget, BudgetMajorCategoryField));
}

// A category stored without a name is the one the rows without a name belong to.
QVariant categoryValue(const QString& category) {
    return category.isEmpty() ? QVariant() : QVariant(category);
}

} // namespace

QString BudgetNameKey(const QString& name) {
    QString key = name;
    for (QChar& c : key)
        if (c.unicode() < 128) c = c.toLower();
    return key;
}

std::vector<NamedBudgetSum> MonthBudgetTotals(const Database& database, const QString& month) {
    const SchemaTable& budget = BudgetTable();
    const SchemaTable& majors = ExpenseMajorCategoryTable();
    // The categories in the order of their list, as the edit view shows them, so that a save does not
    // move its category; any the list no longer holds come after them.
    const QString place =
        QStringLiteral("(select min(_rowid_) from %1 where %2 = %3)")
            .arg(QuotedName(majors.name), field(majors, MajorCategoryNameField),
                 QuotedName(budget.name) + QLatin1Char('.') + field(budget, BudgetMajorCategoryField));
    Recordset sums = OpenQuery(
        database,
        QStringLiteral("select %1, %2 from %3 where %4 group by %1 order by %5 is null, %5, min(_rowid_)")
            .arg(field(budget, BudgetMajorCategoryField),
                 CentsSumSql(AmountCentsSql(budget.field(BudgetAmountField))), QuotedName(budget.name),
                 inMonth(budget, BudgetDateField), place),
        {month});
    std::vector<NamedBudgetSum> totals;
    for (sums.MoveFirst(); !sums.IsEOF(); sums.MoveNext()) {
        totals.push_back({sums.Value(0).toString(), AmountSum::OfCents(sums.Value(1))});
    }
    return totals;
}

BudgetSums MonthBudgetByMajorCategory(const Database& database, const QString& month) {
    return sumsBy(database, BudgetTable(), BudgetMajorCategoryField, BudgetAmountField,
                  inMonth(BudgetTable(), BudgetDateField), {month});
}

BudgetSums MonthBudgetBySubcategory(const Database& database, const QString& month) {
    return sumsBy(database, BudgetTable(), BudgetSubcategoryField, BudgetAmountField,
                  inMonth(BudgetTable(), BudgetDateField), {month});
}

BudgetSums MonthBudgetOfCategory(const Database& database, const QString& month, const QString& category) {
    const SchemaTable& budget = BudgetTable();
    return sumsBy(database, budget, BudgetSubcategoryField, BudgetAmountField,
                  inMonth(budget, BudgetDateField) +
                      QStringLiteral(" and %1 = ?").arg(field(budget, BudgetMajorCategoryField)),
                  {month, category});
}

BudgetSums MonthSpendingByItem(const Database& database, const QString& month) {
    return sumsBy(database, ExpenseTable(), EntryItemField, EntryAmountField,
                  inMonth(ExpenseTable(), EntryDateField), {month});
}

std::vector<qint64> StoreMonthBudget(const Database& database, const QDateTime& savedAt,
                                     const QString& category, const std::vector<BudgetLine>& lines) {
    const SchemaTable& budget = BudgetTable();
    const QString group = monthCategoryRows();
    const QVariantList groupValues{MonthKey(savedAt.date()), categoryValue(category)};
    TransactionScope scope = database.begin();
    database.connection().execute(
        QStringLiteral("delete from %1 where %2").arg(QuotedName(budget.name), group), groupValues);
    // Emptied by the delete: the new rows are added to it.
    Recordset rows = MonthBudgetRecords(database, MonthKey(savedAt.date()), category);
    std::vector<qint64> stored;
    for (const BudgetLine& line : lines) {
        rows.AddNew();
        rows.Fields(budget.field(BudgetMajorCategoryField)).setValue(groupValues[1]);
        rows.Fields(budget.field(BudgetSubcategoryField)).setValue(line.subcategory);
        if (!line.amount.isNull()) rows.Fields(budget.field(BudgetAmountField)).setValue(line.amount);
        rows.Fields(budget.field(BudgetOrdinalField)).setValue(qlonglong(rows.RecordCount()));
        rows.Fields(budget.field(BudgetStampField)).setValue(savedAt);
        rows.Fields(budget.field(BudgetDateField)).setValue(savedAt.date());
        rows.Update();
        stored.push_back(rows.RecordId());
    }
    scope.commit();
    return stored;
}

Recordset MonthBudgetRecords(const Database& database, const QString& month, const QString& category) {
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where %3 order by _rowid_")
                         .arg(BudgetTable().allFields(), QuotedName(BudgetTable().name), monthCategoryRows()),
                     {month, categoryValue(category)});
}
