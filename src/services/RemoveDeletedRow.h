#pragma once

class GridControl;
class InCellEditor;

// Takes out of the grid the row of a record just deleted, or blanks it (every cell empty, no record)
// when it is the grid's only data row, the editor following its cell or hidden with its row. Either way
// the grid is left without a current row: the row that slides into its place, or the blank one, was
// never chosen.
void RemoveDeletedRow(GridControl& grid, int row, InCellEditor* editor);
