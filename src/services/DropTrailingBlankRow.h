#pragma once

class GridControl;
class GridEditing;

// The wholly blank last row a save leaves out, taken out of the grid before anything is checked, with
// the editor told its row is gone. When it was the row chosen, nothing is chosen any more: the grid
// keeps no current row whose row went.
void DropTrailingBlankRow(GridControl& grid, GridEditing* editor);
