#pragma once

class GridEditing;
class RowChooser;

// Takes out of the list the row of a record just deleted, or blanks it (every cell empty, no record)
// when it is the list's only data row, the editor following its cell or hidden with its row. Either way
// nothing is chosen afterwards: the row that slides into its place, or the blank one, was never chosen.
void RemoveDeletedRow(RowChooser& rows, int row, GridEditing* editor);
