/*
 * Trims a trailing empty row and, when the row count fell, tells the editor that the former last
 * row is gone.
 */
#include "services/DropTrailingBlankRow.h"

#include "platform/GridControl.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"

void DropTrailingBlankRow(GridControl& grid, GridEditing* editor) {
    const int rowsBefore = grid.Rows();
    TrimTrailingEmptyRow(grid);
    // The former last row is rowsBefore - 1: with 5 rows before the trim, row 4 is reported.
    if (grid.Rows() < rowsBefore && editor != nullptr) editor->RowRemoved(rowsBefore - 1);
}
