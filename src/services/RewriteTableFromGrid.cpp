#include "services/RewriteTableFromGrid.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/RefusalText.h"
#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/CheckGridRows.h"
#include "services/GridRoutines.h"
#include "services/InCellEditor.h"
#include "services/WriteGridRows.h"

// The window's side of a save: the grid is read into plain rows, which are checked and then written
// without it, and the outcome is shown on it afterwards.

namespace {

// The checked rows written, or why nothing was.
GridWrite checkAndWrite(const GridSnapshot& grid, const Database& database, const GridSave& save) {
    try {
        const GridRowsCheck check = CheckGridRows(grid, save, SaveFieldKinds(database, save));
        if (check.refused()) return {check.refusal, {}, {}, {}};
        return WriteGridRows(database, save, grid, check.rows);
    } catch (const DatabaseError& error) {
        return {TellUndone(error.message(), UndoneAction::Save, QStringLiteral("表中的记录保持原样。")),
                {},
                {},
                {}};
    }
}

// The blank last row goes before anything is checked. When it was the row the user had chosen, the grid
// is left with none rather than with the row it slid onto, which the user never chose.
void dropTrailingBlankRow(GridControl& grid, InCellEditor* editor) {
    const int rowsBefore = grid.Rows();
    const bool chosenRowLast = grid.Row() == rowsBefore - 1;
    TrimTrailingEmptyRow(grid);
    if (grid.Rows() == rowsBefore) return;
    if (editor != nullptr) editor->RowRemoved(rowsBefore - 1);
    if (chosenRowLast) grid.setRow(0);
}

// The rows stand for the records just written; a row not stored in a rewrite shows none.
void setRowRecords(GridControl& grid, const GridSave& save, const GridWrite& written) {
    GridControl::RecordColumns recordSource = grid.RecordSource();
    if (recordSource.table.compare(save.table, Qt::CaseInsensitive) != 0)
        recordSource = {save.table, 1, 0, {}};
    recordSource.readFields = written.readFields;
    grid.setRecordSource(recordSource);
    if (save.rows == GridSave::Rows::All)
        for (int row = 1; row < grid.Rows(); ++row)
            grid.setRowRecord(row, GridCells::NoRecord);
    for (size_t i = 0; i < written.rows.size(); ++i)
        grid.setRowRecord(written.rows[i].row, written.rows[i].record, written.fingerprints[i]);
}

} // namespace

GridSaveOutcome RewriteTableFromGrid(GridControl& grid, InCellEditor* editor, const Database& database,
                                     const GridSave& save) {
    if (editor != nullptr) editor->Hide();
    for (const auto& [field, value] : save.group)
        if (IsEmptyValue(value)) return {GridSaveOutcome::Kind::NoGroup, {}, {}};
    if (save.dropTrailingBlankRow) dropTrailingBlankRow(grid, editor);

    const GridWrite written = checkAndWrite(SnapshotOfGrid(grid), database, save);
    if (written.refused()) {
        MessageService::Show(written.refusal, QString(), MessageIcon::Warning);
        return {GridSaveOutcome::Kind::Refused, written.refusal, {}};
    }
    setRowRecords(grid, save, written);
    // Appending rows that turned out to be none (a blank new row, or one that shows a stored record)
    // stored nothing, and must not say it did.
    if (save.rows != GridSave::Rows::NewOnly || !written.rows.empty())
        MessageService::Show(save.savedMessage);
    return {GridSaveOutcome::Kind::Saved, {}, written.rows};
}
