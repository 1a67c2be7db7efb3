/*
 * Redistributes the column widths of a totals grid so that each text of row 0 fits. It measures
 * each column's width and its text's width, then lets each short column borrow spare width from
 * the nearest columns, the right before the left at each distance, and finally writes the widths
 * back.
 */
#include "services/FitTotalsRow.h"

#include "platform/GridControl.h"

#include <algorithm>
#include <vector>

void FitTotalsRow(GridControl& totals) {
    const int columns = totals.Cols();
    std::vector<int> widths(static_cast<size_t>(columns));
    std::vector<int> needed(static_cast<size_t>(columns));
    // Column 0 is left out of the measuring, the borrowing and the writing.
    for (int column = 1; column < columns; ++column) {
        widths[size_t(column)] = totals.ColWidth(column);
        needed[size_t(column)] = totals.TextWidth(totals.TextMatrix(0, column));
    }
    const auto spare = [&](int column) { return widths[size_t(column)] - needed[size_t(column)]; };
    for (int column = 1; column < columns; ++column) {
        // Positive only when the column is too narrow: a width of 800 with a text of 1000 misses
        // 200.
        int missing = -spare(column);
        // Nearest first, the right before the left at the same distance: the columns between keep
        // their widths and only shift.
        for (int distance = 1; missing > 0 && distance < columns; ++distance) {
            for (const int giver : {column + distance, column - distance}) {
                if (giver < 1 || giver >= columns || missing <= 0 || spare(giver) <= 0) continue;
                // Takes no more than the giver's spare, so the giver still fits its own text.
                // Missing 200 from a spare of 150 takes 150 and looks further for the other 50.
                const int taken = std::min(missing, spare(giver));
                widths[size_t(giver)] -= taken;
                widths[size_t(column)] += taken;
                missing -= taken;
            }
        }
    }
    for (int column = 1; column < columns; ++column)
        totals.setColWidth(column, widths[size_t(column)]);
}
