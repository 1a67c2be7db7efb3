#pragma once

#include <vector>

class GridControl;
class Recordset;

// The grid row shows the record the record set stands on, as the grid's fill showed its records: each
// field the rows were filled with, by name, in its column (an empty value an empty cell), and the row
// carries the record with the fingerprint of those values. For a command that has rewritten a record the
// row shows, so that the row shows what the file now holds and later commands find that record as it is.
// Given `columns`, only those are written: the command changed only their fields, and the other cells keep
// what they show, what the user typed there included. The owner of the grid's editing is told
// (GridEditing::RowRewritten).
void ShowRecordInGridRow(GridControl& grid, int row, const Recordset& record,
                         const std::vector<int>& columns = {});
