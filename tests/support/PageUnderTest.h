#pragma once

#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/PopupChoiceList.h"
#include "support/ProgramForm.h"

#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

inline const NavigationEntry& NavigationEntryOf(int index) {
    for (const NavigationEntry& entry : NavigationTables::entries())
        if (entry.index == index) return entry;
    throw std::logic_error("no navigation entry of that index");
}

// A click at the middle of the cell as the grid is scrolled now; column 0 is the row's selector.
inline void ClickGridCell(GridControl& grid, int row, int column) {
    const QPoint at(PixelsFromTwips(grid.ColPos(column) + grid.ColWidth(column) / 2),
                    PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
}

// A main page in a window as the main window builds and wires it, at the page box's place, opened by
// its opener.
template <class Page> struct PageUnderTest {
    PageUnderTest(int navigationIndex, void (Page::*open)())
        : form(&window), page(NavigationEntryOf(navigationIndex), form, &window) {
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        PlaceInTwips(&page, 330, 1710, 14160, 6825);
        form.List1->raise();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        (page.*open)();
    }

    // Every row of the grid from row 1, its columns from 1 joined by "|".
    static QStringList rows(const GridControl& grid) {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < grid.Cols(); ++c)
                cells << grid.TextMatrix(r, c);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
    // The texts of one column from row 1.
    static QStringList column(const GridControl& grid, int col) {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }
    static QStringList headers(const GridControl& grid) {
        QStringList texts;
        for (int c = 1; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(0, c);
        return texts;
    }
    static void clickCell(GridControl& grid, int row, int column) { ClickGridCell(grid, row, column); }

    QWidget window;
    ProgramForm form;
    Page page;
};
