#pragma once

class GridControl;

// Gives each text of a totals row the room it needs to show whole: a column too narrow for its text
// takes the room the nearest other columns leave over beyond their own texts (all of an empty one's),
// so that as few column edges as possible move away from the list's above it. The row keeps its
// width; what still doesn't fit, the grid draws smaller. Run after the texts are written.
void FitTotalsRow(GridControl& totals);
