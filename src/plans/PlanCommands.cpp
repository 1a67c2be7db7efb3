#include "plans/PlanTab.h"

#include "data/Database.h"
#include "data/FieldKind.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "plans/PlanSide.h"
#include "platform/GridControl.h"
#include "services/AddGridInputRow.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/InCellEditor.h"
#include "services/RewriteTableFromGrid.h"
#include "services/TabbedPage.h"

#include <QLineEdit>

// The three commands of a plan tab. The save writes the whole grid back in grid order, so that the n-th
// stored plan is the plan of grid row n, and checks every row before the table is touched: a plan typed
// wrongly half-way never costs the plans stored.

namespace {

GridSave plansSave(const SchemaTable& plans) {
    GridSave save;
    save.table = plans.name;
    for (int column = PlanNameColumn; column <= PlanNoteColumn; ++column)
        save.columns.push_back({column, plans.field(column - 1)});
    save.rows = GridSave::Rows::All;
    save.keys = GridSave::Keys::RowOrdinal;
    save.ordinalField = plans.field(PlanOrdinalField);
    save.stampField = plans.field(PlanStampField);
    // A stored plan without a note reads "备注" in its note.
    save.completeRecord = [&plans](Recordset& plan) {
        if (IsEmptyValue(plan.Value(plans.field(PlanNoteField))))
            plan.Fields(plans.field(PlanNoteField)).setValue(QStringLiteral("备注"));
    };
    return save;
}

} // namespace

void PlanTab::AddPlanRow() {
    Editor->hide();
    panel_.Buttons.SetStates(side_.firstCommand);
    AddGridInputRow(*Grid, *Editing, PlanNameColumn);
}

bool PlanTab::DeletePlan() {
    GridDelete options;
    options.editor = Editing;
    // A row 增加 opened and never saved stays where it is.
    options.removeUnsavedRow = false;
    if (DeleteRecordAtGridRow(*Grid, Database::ofProgramFolder(), options) != GridDeleteOutcome::Deleted)
        return false;
    // The totals and the chart lose the plan, the details the plan they showed: no plan is chosen now.
    showFiguresOfTable();
    clearDetails();
    return true;
}

bool PlanTab::SavePlans() {
    panel_.Buttons.SetStatesKeepingOwn(side_.firstCommand + 2);
    // A refused save has said why and leaves 保存 open for the save after the mend.
    if (RewriteTableFromGrid(*Grid, Editing, Database::ofProgramFolder(), plansSave(side_.plans)).kind !=
        GridSaveOutcome::Kind::Saved)
        return false;
    panel_.Buttons.SetStates(side_.firstCommand + 2);
    page_.ShowTab(side_.tab);
    // The grid is read afresh, row 1 current as on every opening; the details show no plan until the user
    // chooses one, rather than figures a plan held before the save.
    clearDetails();
    return true;
}
