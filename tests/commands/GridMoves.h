#pragma once

#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/GridRoutines.h"
#include "support/TableRows.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Everything that moves a grid's cells under what lies over one of them (the cell editor, a pop-up list,
// the date picker), and where the grid draws a cell, worked out here from the twips of its rows and
// columns rather than asked of the grid.

// A cell as the grid draws it, in the pixels of its viewport: each edge its twips position from the
// grid's corner rounded to the pixel, less the scroll.
inline QRect drawnCell(const GridControl& grid, int row, int column) {
    int top = 0;
    for (int r = 0; r < row; ++r)
        top += grid.RowHeight(r);
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += grid.ColWidth(c);
    const int dx = grid.horizontalScrollBar()->value();
    const int dy = grid.verticalScrollBar()->value();
    return QRect(QPoint(PixelsFromTwips(left) - dx, PixelsFromTwips(top) - dy),
                 QPoint(PixelsFromTwips(left + grid.ColWidth(column)) - dx - 1,
                        PixelsFromTwips(top + grid.RowHeight(row)) - dy - 1));
}

// Where the data cells show: below the header row, right of the selector column.
inline QRect dataArea(const GridControl& grid) {
    const int fixedWidth = PixelsFromTwips(grid.ColWidth(0));
    const int fixedHeight = PixelsFromTwips(grid.RowHeight(0));
    return QRect(fixedWidth, fixedHeight, grid.viewport()->width() - fixedWidth,
                 grid.viewport()->height() - fixedHeight);
}

// Whether the cell's row shows whole, as the grid draws it now.
inline bool rowShowsWhole(const GridControl& grid, int row, int column) {
    const QRect cell = drawnCell(grid, row, column);
    const QRect area = dataArea(grid);
    return cell.top() >= area.top() && cell.bottom() <= area.bottom();
}

// A list long enough to scroll three views' worth, at least 40 rows, and a row one and a half views down
// it, scrolled to the middle of the view, so that the moves can take the row out of view either way or
// keep it whole. The row is given.
inline int rowInTheMiddle(GridControl& grid) {
    const QRect area = dataArea(grid);
    const int rowsInView = std::max(1, area.height() / std::max(1, PixelsFromTwips(grid.RowHeight(1))));
    grid.setRows(std::max({grid.Rows(), 40, 3 * rowsInView + 2}));
    const int row = rowsInView * 3 / 2 + 1;
    grid.ShowRow(row);
    const QRect cell = drawnCell(grid, row, 1);
    QScrollBar* bar = grid.verticalScrollBar();
    bar->setValue(bar->value() + cell.top() - area.top() - (area.height() - cell.height()) / 2);
    EXPECT_TRUE(rowShowsWhole(grid, row - 1, 1) && rowShowsWhole(grid, row + 1, 1))
        << "the grid shows too few rows for the moves";
    return row;
}

inline void wheelNotch(GridControl& grid) {
    const QPointF at(grid.viewport()->width() / 2.0, grid.viewport()->height() / 2.0);
    QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid.viewport(), &wheel);
}

// What the move does to what lies over the cell: it stays over it, closes, or either, as far as the
// move takes the cell.
enum class Over { Stays, Closes, EitherWay };

struct GridMove {
    const char* what;
    // Moves the grid whose cell in `row` is covered.
    std::function<void(GridControl& grid, int row)> apply;
    Over over;
};

inline std::vector<GridMove> everyGridMove() {
    const auto scrollBy = [](int pixels) {
        return [pixels](GridControl& grid, int) {
            grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->value() + pixels);
        };
    };
    // The scroll that brings the top of the row to `y` of the viewport.
    const auto scrollRowTopTo = [](GridControl& grid, int row, int y) {
        QScrollBar* bar = grid.verticalScrollBar();
        bar->setValue(bar->value() + drawnCell(grid, row, 1).top() - y);
    };
    return {
        {"scrolled by part of a row", scrollBy(7), Over::Stays},
        {"scrolled by a whole row",
         [](GridControl& grid, int) {
             grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         },
         Over::Stays},
        {"scrolled until the row lies half under the header row",
         [=](GridControl& grid, int row) {
             scrollRowTopTo(grid, row, dataArea(grid).top() - PixelsFromTwips(grid.RowHeight(row)) / 2);
         },
         Over::Closes},
        {"scrolled until the row lies half past the bottom edge",
         [=](GridControl& grid, int row) {
             scrollRowTopTo(grid, row,
                            dataArea(grid).bottom() + 1 - PixelsFromTwips(grid.RowHeight(row)) / 2);
         },
         Over::Closes},
        {"one notch of the wheel", [](GridControl& grid, int) { wheelNotch(grid); }, Over::EitherWay},
        {"PageDown", [](GridControl& grid, int) { QTest::keyClick(&grid, Qt::Key_PageDown); },
         Over::EitherWay},
        {"the down arrow held",
         [](GridControl& grid, int) {
             for (int i = 0; i < 30; ++i)
                 QTest::keyClick(&grid, Qt::Key_Down);
         },
         Over::EitherWay},
        {"the grid moved", [](GridControl& grid, int) { grid.setLeft(grid.Left() + 150); }, Over::Stays},
        {"the grid made shorter", [](GridControl& grid, int) { grid.setHeight(grid.Height() * 2 / 3); },
         Over::EitherWay},
        // Refilled without a word to what lies over it: that closes once the grid shows its new rows.
        {"the grid refilled",
         [](GridControl& grid, int) {
             SetupGrid(grid, GridLayout{{u("甲"), u("乙"), u("丙"), u("丁"), u("戊"), u("己"), u("庚")}});
             grid.viewport()->repaint();
             QCoreApplication::processEvents();
         },
         Over::Closes},
        // A row above taken out without a word to what lies over the cell, which would then stand over the
        // row slid into the cell's place: it closes once the grid shows its rows.
        {"a row above removed",
         [](GridControl& grid, int row) {
             grid.RemoveItem(row - 1);
             grid.viewport()->repaint();
             QCoreApplication::processEvents();
         },
         Over::Closes},
    };
}
