#include "services/DropTrailingBlankRow.h"

#include "platform/GridControl.h"
#include "services/GridRoutines.h"
#include "services/InCellEditor.h"

void DropTrailingBlankRow(GridControl& grid, InCellEditor* editor) {
    const int rowsBefore = grid.Rows();
    TrimTrailingEmptyRow(grid);
    if (grid.Rows() < rowsBefore && editor != nullptr) editor->RowRemoved(rowsBefore - 1);
}
