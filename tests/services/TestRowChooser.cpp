#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/RowChooser.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A shown list of 20 rows of 300 twips and three columns, each choice noted with the row it chose.
struct ChoosingList {
    ChoosingList() : chooser(new RowChooser(grid, [this] { chosen.push_back(grid.Row()); })) {
        grid.setRows(20);
        grid.setCols(4);
        for (int r = 0; r < grid.Rows(); ++r)
            grid.setRowHeight(r, 300);
        for (int c = 0; c < grid.Cols(); ++c)
            grid.setColWidth(c, 1200);
        grid.Move(0, 0, 4800, 3000);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    QPoint cell(int row, int col) const {
        return {PixelsFromTwips(grid.ColPos(col) + 600), PixelsFromTwips(grid.RowPos(row) + 150)};
    }

    GridControl grid;
    RowChooser* chooser;
    std::vector<int> chosen;
};

} // namespace

// Every user choice, by the mouse or the keys, chooses once; what the program moves chooses nothing.
TEST(RowChooser, EachClickAndKeyMoveChoosesItsRowOnce) {
    enum Action { Click, DoubleClick, RightClick, HeaderClick, Key, ProgramMove };
    struct Case {
        const char* what;
        Action action;
        int row, col;
        std::vector<int> chosen;
    };
    const Case cases[] = {
        {"a click onto another row", Click, 4, 1, {4}},
        {"a click on the row chosen", Click, 4, 1, {4}},
        {"a click into another cell of the row", Click, 4, 2, {4}},
        {"a double click", DoubleClick, 6, 1, {6}},
        {"a key move", Key, 7, 1, {7}},
        {"a click on the row the keys chose", Click, 7, 1, {7}},
        {"the right button", RightClick, 2, 1, {}},
        {"the header row", HeaderClick, 0, 1, {}},
        {"the program's own move", ProgramMove, 9, 1, {}},
    };
    ChoosingList list;
    GridControl& grid = list.grid;
    grid.setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.chosen.clear();
        switch (c.action) {
        case Click:
        case HeaderClick:
            QTest::mouseClick(grid.windowHandle(), Qt::LeftButton, {}, list.cell(c.row, c.col));
            break;
        case DoubleClick:
            QTest::mouseDClick(grid.windowHandle(), Qt::LeftButton, {}, list.cell(c.row, c.col));
            break;
        case RightClick:
            QTest::mouseClick(grid.windowHandle(), Qt::RightButton, {}, list.cell(c.row, c.col));
            break;
        case Key:
            QTest::keyClick(&grid, Qt::Key_Down);
            break;
        case ProgramMove: {
            const auto quiet = list.chooser->Quiet();
            grid.setRow(c.row);
            break;
        }
        }
        EXPECT_EQ(list.chosen, c.chosen);
    }
    // A move that reaches no row, across a list without a current row, chooses nothing.
    {
        const auto quiet = list.chooser->Quiet();
        grid.setRow(0);
    }
    list.chosen.clear();
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_TRUE(list.chosen.empty());
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(list.chosen, std::vector<int>{1});
}
