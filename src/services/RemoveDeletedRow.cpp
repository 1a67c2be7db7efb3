/*
 * Removes the grid row of a deleted record, or blanks it, then tells the editor and clears the row
 * choice.
 */
#include "services/RemoveDeletedRow.h"

#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "services/GridEditing.h"
#include "services/RowChooser.h"

void RemoveDeletedRow(RowChooser& rows, int row, GridEditing* editor) {
    GridControl& grid = rows.grid();
    // Two rows means the deleted one is the only data row, so it is blanked rather than removed.
    if (grid.Rows() > 2) {
        grid.RemoveItem(row);
        if (editor != nullptr) editor->RowRemoved(row);
    } else {
        // Columns start at 1, so column 0 keeps what it shows.
        for (int column = 1; column < grid.Cols(); ++column)
            grid.setTextMatrix(row, column, QString());
        grid.setRowRecord(row, GridCells::NoRecord);
        if (editor != nullptr) editor->RowEmptied(row);
    }
    rows.Clear();
}
