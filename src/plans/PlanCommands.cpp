#include "plans/PlanTab.h"

#include "data/Database.h"
#include "data/FieldKind.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "plans/PlanSide.h"
#include "platform/GridControl.h"
#include "services/AddGridInputRow.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/GridEditing.h"
#include "services/RewriteTableFromGrid.h"
#include "services/RowChooser.h"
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
    Editing->Close();
    panel_.Buttons.SetStates(side_.firstCommand);
    AddGridInputRow(*Rows, *Editing, PlanNameColumn);
    // The details are those of the row 增加 chose, which holds no plan yet.
    showDetails();
}

bool PlanTab::DeletePlan() {
    GridDelete options;
    options.editor = Editing;
    // A row 增加 opened and never saved stays where it is.
    options.removeUnsavedRow = false;
    if (DeleteRecordAtGridRow(*Rows, Database::ofProgramFolder(), options) != GridDeleteOutcome::Deleted)
        return false;
    // The totals and the chart lose the plan, the details the plan they showed: no plan is chosen now.
    showFiguresOfTable();
    showDetails();
    return true;
}

bool PlanTab::SavePlans() {
    panel_.Buttons.SetStatesKeepingOwn(side_.firstCommand + 2);
    // A refused save has said why and leaves 保存 open for the save after the mend.
    if (RewriteTableFromGrid(*Grid, Editing, Database::ofProgramFolder(), plansSave(side_.plans)).kind !=
        GridSaveOutcome::Kind::Saved)
        return false;
    panel_.Buttons.SetStates(side_.firstCommand + 2);
    // The grid is read afresh as on every opening, but the plan the user chose stays chosen, its details
    // as it is stored now; where none was, none is.
    Rows->KeepChoiceAcross([this] { page_.ShowTab(side_.tab); });
    showDetails();
    return true;
}

GridSave PlanTab::plansLayout() const {
    return plansSave(side_.plans);
}
