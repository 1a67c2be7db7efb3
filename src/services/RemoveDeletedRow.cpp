#include "services/RemoveDeletedRow.h"

#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "services/InCellEditor.h"

void RemoveDeletedRow(GridControl& grid, int row, InCellEditor* editor) {
    if (grid.Rows() > 2) {
        grid.RemoveItem(row);
        if (editor != nullptr) editor->RowRemoved(row);
        grid.setRow(0);
        return;
    }
    for (int column = 1; column < grid.Cols(); ++column)
        grid.setTextMatrix(row, column, QString());
    grid.setRowRecord(row, GridCells::NoRecord);
    if (editor != nullptr) editor->RowEmptied(row);
}
