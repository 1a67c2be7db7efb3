#pragma once

#include <functional>
#include <vector>

class GridEditing;
class RowChooser;

// 增加 of a grid that its save writes back whole: a row 300 twips high is added at the end, and chosen,
// only when column 1 of the last row holds text or that row is a stored record, so that pressing it
// twice without typing leaves one blank row; where no row is chosen, that last row is chosen. What the
// grids depending on the chosen row hold typed is asked about before another row is chosen, and
// `followChoice`, which lists what they show for the row chosen now, runs within that move; called off,
// nothing changes. Then the editor is laid over (chosen row, editorColumn) with that cell's text, its
// visibility as it was; where it stays hidden, the grid takes the keyboard. Nothing is stored. Whether a row
// was added.
bool AddGridInputRow(RowChooser& rows, GridEditing& editing, int editorColumn,
                     const std::function<void()>& followChoice = {});

// 增加 of a grid whose save stores only the rows typed since it was filled or saved. The grid is enabled
// and whatever is open over its cells closed. The blank row 1 of an otherwise empty grid, showing no
// record, is the new row however often this is pressed. Below a row 1 that is filled or shows a record,
// whose column 1 may be empty, a row is added at once; below more rows only when every required column of
// the last row holds text, or when that row is a stored record. An added row is 300 twips high; the
// current cell stays where it is, the row to type into is brought into view and the grid takes the
// keyboard. Whether a row was added.
bool AddGridInputRow(GridEditing& editing, const std::vector<int>& requiredColumns);
