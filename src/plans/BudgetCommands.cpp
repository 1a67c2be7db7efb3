#include "plans/BudgetTab.h"

#include "data/BudgetQueries.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/MonthKey.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"
#include "platform/GridControl.h"
#include "services/GridWrite.h"
#include "services/GridEditing.h"
#include "services/RewriteTableFromGrid.h"
#include "services/RowChooser.h"
#include "services/ShowCommandNotice.h"

#include <QRadioButton>

// 保存 of the month budget. The amounts grid is read and checked whole before anything is written, and
// the category's rows of the month are replaced in one transaction: a refusal or a failure leaves the
// table as it was.

namespace {

const QString ChooseCategory = QStringLiteral("请先选择项目大类。");

GridSave budgetSave() {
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

// The rows stored as the category's budget of the month of the save, each then standing for its row.
GridWrite writeMonthBudget(const Database& database, const GridSave& save, const QString& category,
                           const GridSnapshot& grid, const std::vector<CheckedGridRow>& rows) {
    std::vector<BudgetLine> lines;
    for (const CheckedGridRow& row : rows)
        lines.push_back({row.values[0], row.values[1]});
    const QDateTime savedAt = Clock::now();
    // A category without subcategories and without a budget of the month has nothing to store.
    if (lines.empty() && MonthBudgetRecords(database, MonthKey(savedAt.date()), category).RecordCount() == 0)
        return GridWrite::NothingToStore();
    GridWrite written;
    written.readFields = StoredRowFields(save.table, grid);
    TransactionScope scope = database.begin();
    const std::vector<qint64> records = StoreMonthBudget(database, savedAt, category, lines);
    Recordset stored = MonthBudgetRecords(database, MonthKey(savedAt.date()), category);
    AddStoredRows(written, rows, records, stored);
    scope.commit();
    return written;
}

} // namespace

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
    const GridSaveOutcome outcome =
        RewriteTableFromGrid(*MSF2, AmountEditing, database, save,
                             [&](const GridSnapshot& grid, const std::vector<CheckedGridRow>& rows) {
                                 return writeMonthBudget(database, save, category, grid, rows);
                             });
    if (outcome.kind != GridSaveOutcome::Kind::Saved) return false;
    // Each row stored shows its amount as the table holds it, to the cent, as a fill of the category
    // shows it.
    const int amountColumn = save.columns[1].column;
    for (const SavedGridRow& row : outcome.rows)
        MSF2->setTextMatrix(row.row, amountColumn, ValueText(row.values[1]));

    // The tab stays in the edit view, where every category must stay selectable: its month totals, the
    // saved one's row chosen again over the amounts still listed for it.
    BudgetCategoriesFill();
    CategoryRows->Choose(categoryRow(category));
    return true;
}

bool BudgetTab::AmountsWouldStore() const {
    // Only the edit view lists amounts to store; the mode buttons may have moved already.
    if (!amountsCategory_) return false;
    const QString category = *amountsCategory_;
    const Database& database = Database::ofProgramFolder();
    const GridSave save = budgetSave();
    return GridSaveWouldStore(*MSF2, database, save,
                              [&](const GridSnapshot& grid, const std::vector<CheckedGridRow>& rows) {
                                  return writeMonthBudget(database, save, category, grid, rows);
                              });
}
