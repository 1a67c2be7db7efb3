/*
 * Builds the categories page inside a shown top-level window, the way the main window opens it, so
 * that tests can click its grids and read them back. The members depend on one another in order:
 * the form is parented to the window, and the page is built from the form. The static helpers read
 * and click grid cells, and they convert the grids' twip positions to pixels.
 */
#pragma once

#include "categories/CategoriesPage.h"
#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/SharedForm.h"
#include "support/ProgramForm.h"
#include "support/TableRows.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

// The page "收支分类" of the navigation bar.
inline const NavigationEntry& categoriesEntry() {
    // If no entry has index 2, this throws, so a missing entry fails the fixture before any page
    // is built.
    for (const NavigationEntry& entry : NavigationTables::entries())
        if (entry.index == 2) return entry;
    throw std::logic_error("no categories entry");
}

// The page in a window as the main window builds and wires it, opened.
struct CategoriesUnderTest {
    // Members are initialised in declaration order, which is window, then form, then page, so
    // `&window` and `form` exist before they are used here.
    CategoriesUnderTest() : form(&window), page(categoriesEntry(), form, &window) {
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        page.resize(PixelsFromTwips(14160), PixelsFromTwips(6825));
        window.show();
        // Waits until the window is exposed so that later mouse clicks reach widgets that are on
        // screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        page.ShowCategoriesPage();
    }

    CategoryTree& tree(bool expense) { return expense ? *page.ExpenseTree : *page.IncomeTree; }
    // Starts at row 1, skipping header row 0, so a grid with Rows() == 4 yields three texts.
    static QStringList column(const GridControl& grid, int col) {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }
    // Clicks the centre of a cell, for example ColPos 200 and ColWidth 3315 give 200 + 1657 = 1857
    // twips, and then converts that to pixels on the viewport.
    static void clickCell(GridControl& grid, int row, int col) {
        const QPoint at(PixelsFromTwips(grid.ColPos(col) + grid.ColWidth(col) / 2),
                        PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }

    QWidget window;
    ProgramForm form;
    CategoriesPage page;
};
