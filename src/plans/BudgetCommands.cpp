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
                           const GridSnapshot& grid, const std::vector<CheckedGridRow>& rows) {
    std::vector<BudgetLine> lines;
    for (const CheckedGridRow& row : rows)
        lines.push_back({row.values[0], row.values[1]});
    const QDateTime savedAt = Clock::now();
    TransactionScope scope = database.begin();
    const StoredMonthBudget stored = StoreMonthBudget(database, savedAt, category, lines);
    if (!stored.written) return GridWrite::NothingToStore();
    GridWrite written;
    written.readFields = StoredRowFields(save.table, grid);
    std::vector<CheckedGridRow> shown;
    std::vector<qint64> records;
    for (size_t i = 0; i < rows.size(); ++i) {
        const StoredBudgetLine& line = stored.lines[i];
        if (!line.record || ValueText(rows[i].values[0]).isEmpty()) continue;
        CheckedGridRow row = rows[i];
        row.values[1] = line.budget.isEmpty() ? QVariant() : QVariant(line.budget.plainText());
        shown.push_back(std::move(row));
        records.push_back(*line.record);
    }
    Recordset held = MonthBudgetRecords(database, MonthKey(savedAt.date()), category);
    AddStoredRows(written, shown, records, held);
    scope.commit();
    return written;
}

// The save's writer, for the amounts listed for the category: 保存 and the question before a move that
// would drop them ask the same.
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
    // A budget the user left as listed stands for the rows as they are, even one the field could not
    // take as text (past whole cents, or one that can't be counted): the writer finds it unchanged and
    // leaves those rows alone, and the other rows are stored.
    save.columns[1].shownAs = [listed = listedBudgets_](int row,
                                                        const QString& text) -> std::optional<QVariant> {
        const auto found = listed.find(row);
        if (found == listed.end() || found->second.shown != text) return std::nullopt;
        if (found->second.sum.isEmpty()) return QVariant();
        return QVariant::fromValue(found->second.sum);
    };
    // A blank row is never stored; the grid keeps its rows as they are.
    save.dropTrailingBlankRow = false;
    // The tab tells why it stored nothing in a plain box, as it tells everything else.
    save.refusalIcon = MessageIcon::None;
    return save;
}

bool BudgetTab::SaveMonthBudget() {
    AmountEditing->Close();
    // The query view's columns are no amounts to store.
    if (!Option2->isChecked()) return false;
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
    // What each row now shows stands for the rows as stored, for the next save.
    try {
        listBudgets(MonthBudgetOfCategory(database, MonthKey(), category));
    } catch (const DatabaseError&) {
        listedBudgets_.clear();
    }

    // The tab stays in the edit view, where every category must stay selectable: its month totals, the
    // saved one's row chosen again over the amounts still listed for it.
    BudgetCategoriesFill();
    CategoryRows->Choose(categoryRow(category));
    return true;
}

bool BudgetTab::AmountsWouldStore() const {
    // Only the edit view lists amounts to store; the mode buttons may have moved already.
    if (!amountsCategory_) return false;
    const Database& database = Database::ofProgramFolder();
    const GridSave save = budgetSave();
    return GridSaveWouldStore(*MSF2, database, save, monthBudgetWriter(database, save, *amountsCategory_));
}
