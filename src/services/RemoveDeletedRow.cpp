#include "services/RemoveDeletedRow.h"

#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "services/InCellEditor.h"

void RemoveDeletedRow(GridControl& grid, int row, InCellEditor* editor) {
    if (grid.Rows() > 2) {
        grid.RemoveItem(row);
        if (editor != nullptr) editor->RowRemoved(row);
    } else {
        for (int column = 1; column < grid.Cols(); ++column)
            grid.setTextMatrix(row, column, QString());
        grid.setRowRecord(row, GridCells::NoRecord);
        if (editor != nullptr) editor->RowEmptied(row);
    }
    // The row that slides into the deleted one's place, or the blank row left, was never chosen.
    grid.setRow(0);
}
