#include "plans/BudgetTab.h"

#include "data/BudgetQueries.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/MonthKey.h"
#include "data/NocaseKey.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"
#include "platform/GridControl.h"
#include "services/GridEditing.h"
#include "services/GridWrite.h"
#include "services/RewriteTableFromGrid.h"
#include "services/RowChooser.h"
#include "services/ShowCommandNotice.h"

#include <QRadioButton>
#include <map>
#include <set>

// 保存 of the month budget. The amounts grid is read and checked whole before anything is written, and
// the category's rows of the month for the subcategories it lists are brought to its amounts in one
// transaction: a refusal or a failure leaves the table as it was, and amounts that are what the rows
// hold write nothing and say nothing.

namespace {

const QString ChooseCategory = QStringLiteral("请先选择项目大类。");

// The subcategories the grid lists stored as the category's budget of the month of the save. Each
// subcategory's first row then stands for the row holding its budget, and shows that budget as a listing
// of the category does; a row without a subcategory stands for none, as a listing leaves it.
GridWrite writeMonthBudget(const Database& database, const GridSave& save, const QString& category,
                           const GridSnapshot& grid, const std::vector<CheckedGridRow>& checked) {
    // A subcategory is stored only where the user changed one of its rows: the others are left as the
    // file holds them, whatever their amounts. A name listed twice adds up every row of that name.
    const auto nameOf = [](const CheckedGridRow& row) { return NocaseKey(ValueText(row.values[0])); };
    std::set<QString> changed;
    for (const CheckedGridRow& row : checked)
        if (!row.kept) changed.insert(nameOf(row));
    std::vector<CheckedGridRow> rows;
    for (const CheckedGridRow& row : checked)
        if (changed.count(nameOf(row))) rows.push_back(row);
    if (rows.empty()) return GridWrite::NothingToStore();
    std::vector<BudgetLine> lines;
    for (const CheckedGridRow& row : rows)
        lines.push_back({row.values[0], row.values[1]});
    const QDateTime savedAt = Clock::now();
    TransactionScope scope = database.begin();
    const StoredMonthBudget stored = StoreMonthBudget(database, savedAt, category, lines);
    if (!stored.written) return GridWrite::NothingToStore();
    GridWrite written;
    written.readFields = StoredRowFields(save.table, grid);
    Recordset held = MonthBudgetRecords(database, MonthKey(savedAt.date()), category);
    // The first row of the month holding each subcategory the save left as it was.
    std::map<QString, qint64> heldBy;
    const QString subcategoryField = BudgetTable().field(BudgetSubcategoryField);
    for (held.MoveFirst(); !held.IsEOF(); held.MoveNext())
        heldBy.emplace(NocaseKey(ValueText(held.Value(subcategoryField))), held.RecordId());
    std::vector<CheckedGridRow> shown;
    std::vector<qint64> records;
    std::set<QString> standsFor;
    size_t line = 0;
    for (const CheckedGridRow& row : checked) {
        const QString name = nameOf(row);
        if (changed.count(name)) {
            const StoredBudgetLine& storedLine = stored.lines[line++];
            if (!storedLine.record || name.isEmpty()) continue;
            CheckedGridRow shownRow = row;
            shownRow.values[1] =
                storedLine.budget.isEmpty() ? QVariant() : QVariant(storedLine.budget.plainText());
            shown.push_back(std::move(shownRow));
            records.push_back(*storedLine.record);
            continue;
        }
        // Left as it was, the row goes on showing its budget, and stands for the row that holds it.
        const auto record = heldBy.find(name);
        if (name.isEmpty() || record == heldBy.end() || !standsFor.insert(name).second) continue;
        CheckedGridRow shownRow = row;
        shownRow.values[1] = grid.rows[size_t(row.row)].cells.value(save.columns[1].column);
        shown.push_back(std::move(shownRow));
        records.push_back(record->second);
    }
    AddStoredRows(written, shown, records, held);
    scope.commit();
    return written;
}

// The save's writer, for the amounts listed for the category.
GridWriter monthBudgetWriter(const Database& database, const GridSave& save, const QString& category) {
    return [&database, save, category](const GridSnapshot& grid, const std::vector<CheckedGridRow>& rows) {
        return writeMonthBudget(database, save, category, grid, rows);
    };
}

} // namespace

GridSave BudgetTab::budgetSave() const {
    const SchemaTable& budget = BudgetTable();
    GridSave save;
    save.table = budget.name;
    save.columns = {{1, budget.field(BudgetSubcategoryField)}, {2, budget.field(BudgetAmountField)}};
    // A blank row is never stored; the grid keeps its rows as they are.
    save.dropTrailingBlankRow = false;
    // The tab tells why it stored nothing in a plain box, as it tells everything else.
    save.refusalIcon = MessageIcon::None;
    return save;
}

bool BudgetTab::SaveMonthBudget() {
    AmountEditing->Close();
    // Only the edit view lists amounts to store, whichever mode button is checked by now: "是" on the way
    // to the query view stores them too.
    if (!amountsCategory_) {
        ShowCommandNotice(ChooseCategory);
        return false;
    }
    const QString category = *amountsCategory_;
    const Database& database = Database::ofProgramFolder();
    const GridSave save = budgetSave();
    const GridSaveOutcome outcome = RewriteTableFromGrid(*MSF2, AmountEditing, database, save,
                                                         monthBudgetWriter(database, save, category));
    if (outcome.kind != GridSaveOutcome::Kind::Saved) return false;
    // Each subcategory stored shows its budget as the table holds it, to the cent, on its first row, as a
    // fill of the category shows it; a later row of the same name shows none, or a further save would
    // add what it shows again.
    const int amountColumn = save.columns[1].column;
    std::map<QString, int> firstRows;
    for (const SavedGridRow& row : outcome.rows) {
        MSF2->setTextMatrix(row.row, amountColumn, ValueText(row.values[1]));
        firstRows.emplace(NocaseKey(ValueText(row.values[0])), row.row);
    }
    for (int row = 1; row < MSF2->Rows(); ++row) {
        const auto first = firstRows.find(NocaseKey(MSF2->TextMatrix(row, 1)));
        if (first != firstRows.end() && first->second < row) MSF2->setTextMatrix(row, amountColumn, {});
    }
    AmountEditing->ShowsFile();

    // The tab stays in the edit view, where every category must stay selectable: its month totals, the
    // saved one's row chosen again over the amounts still listed for it.
    BudgetCategoriesFill();
    CategoryRows->Choose(categoryRow(category));
    return true;
}
