#pragma once

class GridControl;
class InCellEditor;

// The wholly blank last row a save leaves out, taken out of the grid before anything is checked, with
// the editor told its row is gone. When it was the row the user had chosen, the grid is left with none
// rather than with the row it slid onto, which the user never chose.
void DropTrailingBlankRow(GridControl& grid, InCellEditor* editor);
