#include "data/BudgetQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatedRows.h"
#include "data/MoneyText.h"
#include "data/MonthKey.h"
#include "data/NocaseKey.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"

#include <QHash>

namespace {

QString field(const SchemaTable& table, int place) {
    return QuotedName(table.field(place));
}

DatedRows inMonth(const SchemaTable& table, int datePlace, const QString& month) {
    return RowsOfMonth(field(table, datePlace), month);
}

// The sums of `amount` grouped by `name` over the rows the condition keeps.
BudgetSums sumsBy(const Database& database, const SchemaTable& table, int name, int amount,
                  const DatedRows& rows) {
    Recordset sums = OpenQuery(database,
                               QStringLiteral("select %1, %2 from %3 where %4 group by %1")
                                   .arg(field(table, name), CentsSumSql(AmountCentsSql(table.field(amount))),
                                        QuotedName(table.name), rows.condition),
                               rows.parameters);
    BudgetSums found;
    for (sums.MoveFirst(); !sums.IsEOF(); sums.MoveNext()) {
        const QVariant cents = sums.Value(1);
        if (!sums.Value(0).isNull() && !cents.isNull())
            found[NocaseKey(sums.Value(0).toString())] = AmountSum::OfCents(cents);
    }
    return found;
}

// A category stored without a name is the one the rows without a name belong to.
QVariant categoryValue(const QString& category) {
    return category.isEmpty() ? QVariant() : QVariant(category);
}

// A category's rows of a month.
DatedRows monthCategoryRows(const QString& month, const QString& category) {
    const SchemaTable& budget = BudgetTable();
    DatedRows rows = inMonth(budget, BudgetDateField, month);
    rows.condition =
        QStringLiteral("(%1) and %2 is ?").arg(rows.condition, field(budget, BudgetMajorCategoryField));
    rows.parameters << categoryValue(category);
    return rows;
}

// One subcategory the lines list, with what they give it and what the month holds for it.
struct ListedSubcategory {
    size_t firstLine;
    AmountSum listed;
    // Its rows of the month, in the order they were stored.
    std::vector<qint64> records;
    AmountSum stored;
};

// The row's day and stamp are those of the save that writes it.
void stampRow(Recordset& rows, const QDateTime& savedAt) {
    const SchemaTable& budget = BudgetTable();
    rows.Fields(budget.field(BudgetStampField)).setValue(savedAt);
    rows.Fields(budget.field(BudgetDateField)).setValue(savedAt.date());
}

// A sum past whole cents goes to the field as the number it is, which refuses it as too large.
QVariant amountOf(const AmountSum& sum) {
    if (sum.isEmpty()) return {};
    const auto cents = sum.cents();
    return cents ? CentsToAmount(*cents) : sum.value();
}

// The subcategory's rows brought to what the lines give it; whether a row was written.
bool storeSubcategory(Recordset& rows, const QDateTime& savedAt, const QVariant& category,
                      const QVariant& name, ListedSubcategory& subcategory) {
    const SchemaTable& budget = BudgetTable();
    const QString amountField = budget.field(BudgetAmountField);
    // Listed as the rows hold it, whatever its size or kind, the budget is left as it is.
    if (subcategory.listed == subcategory.stored) return false;
    if (subcategory.records.empty()) {
        rows.AddNew();
        rows.Fields(budget.field(BudgetMajorCategoryField)).setValue(category);
        rows.Fields(budget.field(BudgetSubcategoryField)).setValue(name);
        rows.Fields(amountField).setValue(amountOf(subcategory.listed));
        rows.Fields(budget.field(BudgetOrdinalField)).setValue(qlonglong(rows.RecordCount()));
        stampRow(rows, savedAt);
        rows.Update();
        subcategory.records.push_back(rows.RecordId());
        return true;
    }
    // The first row holds the budget, and the others nothing, so that the sum is the amount listed.
    bool written = false;
    for (size_t i = 0; i < subcategory.records.size(); ++i) {
        const AmountSum held = i == 0 ? subcategory.listed : AmountSum();
        rows.MoveToRecord(subcategory.records[i]);
        AmountSum holds;
        holds.addStored(rows.Value(amountField));
        if (holds == held) continue;
        rows.Fields(amountField).setValue(amountOf(held));
        stampRow(rows, savedAt);
        rows.Update();
        written = true;
    }
    return written;
}

} // namespace

std::vector<NamedBudgetSum> MonthBudgetTotals(const Database& database, const QString& month) {
    const SchemaTable& budget = BudgetTable();
    const SchemaTable& majors = ExpenseMajorCategoryTable();
    // The categories in the order of their list, as the edit view shows them, so that a save does not
    // move its category; any the list no longer holds come after them.
    const QString place =
        QStringLiteral("(select min(_rowid_) from %1 where %2 = %3)")
            .arg(QuotedName(majors.name), field(majors, MajorCategoryNameField),
                 QuotedName(budget.name) + QLatin1Char('.') + field(budget, BudgetMajorCategoryField));
    const DatedRows rows = inMonth(budget, BudgetDateField, month);
    Recordset sums = OpenQuery(
        database,
        QStringLiteral("select %1, %2 from %3 where %4 group by %1 order by %5 is null, %5, min(_rowid_)")
            .arg(field(budget, BudgetMajorCategoryField),
                 CentsSumSql(AmountCentsSql(budget.field(BudgetAmountField))), QuotedName(budget.name),
                 rows.condition, place),
        rows.parameters);
    std::vector<NamedBudgetSum> totals;
    for (sums.MoveFirst(); !sums.IsEOF(); sums.MoveNext()) {
        totals.push_back({sums.Value(0).toString(), AmountSum::OfCents(sums.Value(1))});
    }
    return totals;
}

BudgetSums MonthBudgetByMajorCategory(const Database& database, const QString& month) {
    return sumsBy(database, BudgetTable(), BudgetMajorCategoryField, BudgetAmountField,
                  inMonth(BudgetTable(), BudgetDateField, month));
}

BudgetSums MonthBudgetBySubcategory(const Database& database, const QString& month) {
    return sumsBy(database, BudgetTable(), BudgetSubcategoryField, BudgetAmountField,
                  inMonth(BudgetTable(), BudgetDateField, month));
}

BudgetSums MonthBudgetOfCategory(const Database& database, const QString& month, const QString& category) {
    const SchemaTable& budget = BudgetTable();
    DatedRows rows = inMonth(budget, BudgetDateField, month);
    rows.condition =
        QStringLiteral("(%1) and %2 = ?").arg(rows.condition, field(budget, BudgetMajorCategoryField));
    rows.parameters << category;
    return sumsBy(database, budget, BudgetSubcategoryField, BudgetAmountField, rows);
}

BudgetSums MonthSpendingByItem(const Database& database, const QString& month) {
    return sumsBy(database, ExpenseTable(), EntryItemField, EntryAmountField,
                  inMonth(ExpenseTable(), EntryDateField, month));
}

StoredMonthBudget StoreMonthBudget(const Database& database, const QDateTime& savedAt,
                                   const QString& category, const std::vector<BudgetLine>& lines) {
    const SchemaTable& budget = BudgetTable();
    TransactionScope scope = database.begin();
    Recordset rows = MonthBudgetRecords(database, MonthKey(savedAt.date()), category);

    std::vector<ListedSubcategory> listed;
    QHash<QString, size_t> byName;
    for (size_t line = 0; line < lines.size(); ++line) {
        const QString name = NocaseKey(ValueText(lines[line].subcategory));
        auto found = byName.constFind(name);
        if (found == byName.cend()) {
            found = byName.insert(name, listed.size());
            listed.push_back({line, {}, {}, {}});
        }
        const QVariant& amount = lines[line].amount;
        if (amount.metaType() == QMetaType::fromType<AmountSum>())
            listed[*found].listed.add(amount.value<AmountSum>());
        else
            listed[*found].listed.addStored(amount);
    }
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const auto found =
            byName.constFind(NocaseKey(ValueText(rows.Value(budget.field(BudgetSubcategoryField)))));
        if (found == byName.cend()) continue;
        listed[*found].records.push_back(rows.RecordId());
        listed[*found].stored.addStored(rows.Value(budget.field(BudgetAmountField)));
    }

    StoredMonthBudget stored;
    stored.lines.resize(lines.size());
    for (ListedSubcategory& subcategory : listed) {
        const bool written = storeSubcategory(rows, savedAt, categoryValue(category),
                                              lines[subcategory.firstLine].subcategory, subcategory);
        stored.written = stored.written || written;
        StoredBudgetLine& line = stored.lines[subcategory.firstLine];
        if (!subcategory.records.empty()) line.record = subcategory.records.front();
        line.budget = written ? subcategory.listed : subcategory.stored;
    }
    // Nothing written, nothing to keep: the transaction ends with the file as it was.
    if (stored.written) scope.commit();
    return stored;
}

Recordset MonthBudgetRecords(const Database& database, const QString& month, const QString& category) {
    const DatedRows rows = monthCategoryRows(month, category);
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where %3 order by _rowid_")
                         .arg(BudgetTable().allFields(), QuotedName(BudgetTable().name), rows.condition),
                     rows.parameters);
}
