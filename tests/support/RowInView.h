#pragma once

#include "platform/GridControl.h"
#include "platform/Twips.h"

#include <QScrollBar>
#include <QWidget>

// Whether the whole of a data row shows between the header row and the bottom of the list as it is
// scrolled now, give or take the pixel a twips position rounds to.
inline bool RowInView(const GridControl& grid, int row) {
    if (row < 1 || row >= grid.Rows()) return false;
    const int top = PixelsFromTwips(grid.RowPos(row));
    const int bottom = PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row));
    return top >= PixelsFromTwips(grid.RowHeight(0)) - 1 && bottom <= grid.viewport()->height() + 1;
}

// Brings that row into the list's view by its scroll bar alone, as the user scrolls: the current row
// stays where it was.
inline void ScrollToRow(GridControl& grid, int row) {
    QScrollBar* bar = grid.verticalScrollBar();
    bar->setValue(bar->value() + PixelsFromTwips(grid.RowPos(row) - grid.RowHeight(0)));
}
