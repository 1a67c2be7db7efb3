#include "services/AddGridInputRow.h"

#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "services/GridEditing.h"
#include "services/RowChooser.h"
#include "services/TypedInputMove.h"

#include <algorithm>

namespace {

constexpr int InputRowHeight = 300;

void appendRow(GridControl& grid) {
    grid.setRows(grid.Rows() + 1);
    grid.setRowHeight(grid.Rows() - 1, InputRowHeight);
}

} // namespace

bool AddGridInputRow(RowChooser& rows, GridEditing& editing, int editorColumn,
                     const std::function<void()>& followChoice) {
    GridControl& grid = rows.grid();
    const int last = grid.Rows() - 1;
    // A stored last row has been saved as it is: an empty first cell of it never keeps a new row out.
    const bool add = !grid.TextMatrix(last, 1).isEmpty() || grid.RowRecord(last) != GridCells::NoRecord;
    // The row 增加 opens is the one to fill: the new row, or, where no row is chosen, the last row, which
    // is still to be filled. Chosen, it lists nothing under it: what a grid typed under the row chosen
    // before would go, and is asked about first.
    const bool choose = add || rows.Row() < 1;
    if (choose) {
        const TypedInputMove move(rows.Dependents());
        if (!move) return false;
        if (add) appendRow(grid);
        rows.Choose(grid.Rows() - 1);
        if (followChoice) followChoice();
    }
    editing.LayBox(rows.Row(), editorColumn);
    // The keyboard belongs to the grid the row was opened in, never to a box left open over another.
    if (!editing.IsEditorOpen()) grid.setFocus(Qt::OtherFocusReason);
    return add;
}

bool AddGridInputRow(GridEditing& editing, const std::vector<int>& requiredColumns) {
    GridControl& grid = *editing.grid();
    grid.setEnabled(true);
    editing.Close();
    const int last = grid.Rows() - 1;
    bool add = true;
    if (grid.Rows() <= 2) {
        // A stored record is never the new row, whatever its first cell shows.
        add = !grid.TextMatrix(1, 1).isEmpty() || grid.RowRecord(1) != GridCells::NoRecord;
    } else {
        // A stored last row has been saved as it is: what it lacks never keeps a new row out.
        add = grid.RowRecord(last) != GridCells::NoRecord ||
              std::all_of(requiredColumns.begin(), requiredColumns.end(),
                          [&](int column) { return !grid.TextMatrix(last, column).isEmpty(); });
    }
    if (add) appendRow(grid);
    // The user types into the last row next, whether added now or still to be filled: it is shown, and
    // the keyboard is the grid's, never a box's left open over another.
    grid.ShowRow(grid.Rows() - 1);
    grid.setFocus(Qt::OtherFocusReason);
    return add;
}
