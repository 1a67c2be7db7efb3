#include "services/DropTrailingBlankRow.h"

#include "platform/GridControl.h"
#include "services/GridRoutines.h"
#include "services/InCellEditor.h"

void DropTrailingBlankRow(GridControl& grid, InCellEditor* editor) {
    const int rowsBefore = grid.Rows();
    const bool chosenRowLast = grid.Row() == rowsBefore - 1;
    TrimTrailingEmptyRow(grid);
    if (grid.Rows() == rowsBefore) return;
    if (editor != nullptr) editor->RowRemoved(rowsBefore - 1);
    if (chosenRowLast) grid.setRow(0);
}
