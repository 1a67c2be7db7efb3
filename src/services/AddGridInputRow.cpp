#include "services/AddGridInputRow.h"

#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "services/InCellEditor.h"
#include "services/RowChooser.h"

#include <QLineEdit>
#include <algorithm>

namespace {

constexpr int InputRowHeight = 300;

void appendRow(GridControl& grid) {
    grid.setRows(grid.Rows() + 1);
    grid.setRowHeight(grid.Rows() - 1, InputRowHeight);
}

// The blank row 1 of an otherwise empty grid counted as the new row: a result of exactly 2 goes back
// to 1, so that the blank row 1 stays the one new row however often 增加 is pressed.
void countBlankRowAsNew(int& counter) {
    ++counter;
    if (counter == 2) counter = 1;
}

} // namespace

bool AddGridInputRow(RowChooser& rows, InCellEditor& editor, int editorColumn) {
    GridControl& grid = rows.grid();
    // The move to the row may scroll the cell the box covered away, which closes the box.
    QLineEdit* box = editor.box();
    const bool shown = box != nullptr && !box->isHidden();
    const int last = grid.Rows() - 1;
    // A stored last row has been saved as it is: an empty first cell of it never keeps a new row out.
    const bool add = !grid.TextMatrix(last, 1).isEmpty() || grid.RowRecord(last) != GridCells::NoRecord;
    // The row 增加 opens is the one to fill: the new row, or, where no row is chosen, the last row, which
    // is still to be filled.
    if (add) appendRow(grid);
    if (add || rows.Row() < 1) rows.Choose(grid.Rows() - 1);
    editor.PlaceCellEditor(rows.Row(), editorColumn);
    if (shown) box->show();
    return add;
}

bool AddGridInputRow(GridControl& grid, int& newRowCount, const std::vector<int>& requiredColumns,
                     InCellEditor* editorToHide) {
    grid.setEnabled(true);
    if (editorToHide != nullptr) editorToHide->Hide();
    if (grid.Rows() <= 2) {
        // A stored record is never the new row, whatever its first cell shows.
        if (grid.TextMatrix(1, 1).isEmpty() && grid.RowRecord(1) == GridCells::NoRecord) {
            countBlankRowAsNew(newRowCount);
            return false;
        }
    } else {
        const int last = grid.Rows() - 1;
        // A stored last row has been saved as it is: what it lacks never keeps a new row out.
        const bool complete = grid.RowRecord(last) != GridCells::NoRecord ||
                              std::all_of(requiredColumns.begin(), requiredColumns.end(), [&](int column) {
                                  return !grid.TextMatrix(last, column).isEmpty();
                              });
        if (!complete) return false;
    }
    appendRow(grid);
    ++newRowCount;
    return true;
}
