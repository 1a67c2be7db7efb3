#include "plans/BudgetTab.h"

#include "data/BudgetQueries.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramSchema.h"
#include "data/RefusalText.h"
#include "platform/GridControl.h"
#include "services/CheckGridRows.h"
#include "services/GridSnapshot.h"
#include "services/InCellEditor.h"
#include "services/OpenDataConnection.h"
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
    return save;
}

} // namespace

bool BudgetTab::SaveMonthBudget() {
    AmountEditing->Hide();
    OpenDataConnection(Adodc3);
    // The query view's columns are no amounts to store.
    if (!Option2->isChecked()) return false;
    if (!amountsCategory_) {
        ShowCommandNotice(ChooseCategory);
        return false;
    }
    const QString category = *amountsCategory_;
    const QString database = Adodc3.ConnectionString();
    const GridSave save = budgetSave();
    std::vector<BudgetLine> lines;
    try {
        const GridRowsCheck check =
            CheckGridRows(SnapshotOfGrid(*MSF2), save, SaveFieldKinds(Database::ofProgramFolder(), save));
        if (check.refused()) {
            ShowCommandNotice(check.refusal);
            return false;
        }
        for (const CheckedGridRow& row : check.rows)
            lines.push_back({row.values[0], row.values[1]});
        StoreMonthBudget(Database::ofProgramFolder(), Clock::now(), category, lines);
    } catch (const DatabaseError& error) {
        ShowCommandNotice(
            TellUndone(error.message(), UndoneAction::Save, QStringLiteral("表中的记录保持原样。")));
        return false;
    }
    ShowCommandNotice(QStringLiteral("保存完毕。"));

    // The tab stays in the edit view, where every category must stay selectable: its month totals, the
    // saved one's row current again over the amounts still listed for it.
    BudgetCategoriesFill();
    if (const int row = categoryRow(category); row >= 1) {
        filling_ = true;
        MSF1->setRow(row);
        filling_ = false;
        selectedRow_ = row;
    }
    return true;
}
