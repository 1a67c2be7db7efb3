#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/GridRoutines.h"
#include "services/RowChooser.h"
#include "support/RowInView.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A shown list of 19 data rows of 300 twips and three columns, row r carrying the record 100 + r, each
// choice noted with the row it chose.
struct ChoosingList {
    ChoosingList() : chooser(new RowChooser(grid, [this] { chosen.push_back(grid.Row()); })) {
        fill({});
        for (int c = 0; c < grid.Cols(); ++c)
            grid.setColWidth(c, 1200);
        grid.Move(0, 0, 4800, 3000);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // The rows emptied and filled again, as a page refills its list; the records listed, or 101 to 119.
    void fill(std::vector<qint64> records) {
        if (records.empty())
            for (qint64 record = 101; record <= 119; ++record)
                records.push_back(record);
        SetupGrid(grid, {.headers = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}});
        grid.setRows(int(records.size()) + 1);
        for (int r = 1; r < grid.Rows(); ++r) {
            grid.setRowHeight(r, 300);
            grid.setTextMatrix(r, 1, QString::number(records[size_t(r) - 1]));
            grid.setRowRecord(r, records[size_t(r) - 1]);
        }
    }
    QPoint cell(int row, int col) const {
        return {PixelsFromTwips(grid.ColPos(col) + grid.ColWidth(col) / 2),
                PixelsFromTwips(grid.RowPos(row) + 150)};
    }

    GridControl grid;
    RowChooser* chooser;
    std::vector<int> chosen;
};

} // namespace

// Every user choice of another row, by the mouse or the keys, chooses once; a click or a move that stays on
// the row chosen chooses nothing (what the row shows is not read again over what was typed there), and
// neither does what the program chooses for the user.
TEST(RowChooser, EachClickAndKeyMoveOntoAnotherRowChoosesItOnce) {
    enum Action { Click, DoubleClick, RightClick, Key, ProgramChoice };
    struct Case {
        const char* what;
        Action action;
        int row, col;
        std::vector<int> chosen;
        Qt::Key key = Qt::Key_Down;
    };
    const Case cases[] = {
        {"a click onto another row", Click, 4, 1, {4}},
        {"a click on the row chosen", Click, 4, 1, {}},
        {"a click into another cell of the row", Click, 4, 2, {}},
        {"a double click", DoubleClick, 6, 1, {6}},
        {"a key move down", Key, 7, 1, {7}},
        {"a click on the row the keys chose", Click, 7, 1, {}},
        {"a key move across the row", Key, 7, 2, {}, Qt::Key_Right},
        {"a key move back across it", Key, 7, 1, {}, Qt::Key_Left},
        {"a click on the selector column of another row", Click, 3, 0, {3}},
        {"a click on the selector column of the row chosen", Click, 3, 0, {}},
        {"the right button", RightClick, 2, 1, {}},
        {"the header row", Click, 0, 1, {}},
        {"the program's choice", ProgramChoice, 9, 1, {}},
    };
    ChoosingList list;
    GridControl& grid = list.grid;
    grid.setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.chosen.clear();
        switch (c.action) {
        case Click:
            QTest::mouseClick(grid.windowHandle(), Qt::LeftButton, {}, list.cell(c.row, c.col));
            break;
        case DoubleClick:
            QTest::mouseDClick(grid.windowHandle(), Qt::LeftButton, {}, list.cell(c.row, c.col));
            break;
        case RightClick:
            QTest::mouseClick(grid.windowHandle(), Qt::RightButton, {}, list.cell(c.row, c.col));
            break;
        case Key:
            QTest::keyClick(&grid, c.key);
            break;
        case ProgramChoice:
            list.chooser->Choose(c.row);
            break;
        }
        EXPECT_EQ(list.chosen, c.chosen);
        if (c.action != RightClick && c.row >= 1) {
            EXPECT_EQ(list.chooser->Row(), c.row);
            EXPECT_EQ(grid.Row(), c.row) << "the list marks the row chosen";
        }
    }
    // A move across a list with nothing chosen chooses nothing; the first move down chooses row 1.
    list.chooser->Clear();
    list.chosen.clear();
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_TRUE(list.chosen.empty());
    EXPECT_EQ(list.chooser->Row(), 0);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(list.chosen, std::vector<int>{1});
}

// A list filled afresh has nothing chosen; a refill the chooser keeps its choice across finds the chosen
// record again wherever it now stands, in view, and chooses nothing where it is gone or none was chosen.
TEST(RowChooser, ARefillKeepsTheChosenRecordByItsRecordOrNothing) {
    struct Case {
        const char* what;
        // The row chosen before the refill; 0 for none.
        int chosenRow;
        std::vector<qint64> refilled;
        int chosenAfter;
    };
    const Case cases[] = {
        {"the record moved to the end",
         2,
         {101, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 102},
         13},
        {"the record gone", 2, {101, 103}, 0},
        {"nothing chosen", 0, {101, 102, 103}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChoosingList list;
        list.chooser->Choose(c.chosenRow);
        ASSERT_EQ(list.chooser->Record(), c.chosenRow == 0 ? GridCells::NoRecord : 100 + c.chosenRow);
        list.chooser->KeepChoiceAcross([&] { list.fill(c.refilled); });
        EXPECT_EQ(list.chooser->Row(), c.chosenAfter);
        EXPECT_EQ(list.grid.Row(), c.chosenAfter);
        if (c.chosenAfter > 0) {
            EXPECT_EQ(list.chooser->Record(), 100 + c.chosenRow);
            EXPECT_TRUE(RowInView(list.grid, c.chosenAfter));
        }
        EXPECT_TRUE(list.chosen.empty()) << "the program's own choice";

        // A plain refill chooses nothing, whatever was chosen.
        list.chooser->Choose(1);
        list.fill({});
        EXPECT_EQ(list.chooser->Row(), 0);
        EXPECT_EQ(list.chooser->Record(), GridCells::NoRecord);
    }
}

// The program's choice on the user's behalf brings its row into view, where the user scrolled away
// from it; the first row of a list its fill lists the details of is chosen only when it lists anything.
TEST(RowChooser, AChoiceOfTheProgramIsBroughtIntoView) {
    ChoosingList list;
    ScrollToRow(list.grid, 15);
    ASSERT_FALSE(RowInView(list.grid, 2));
    list.chooser->ChooseRecord(102);
    EXPECT_EQ(list.chooser->Row(), 2);
    EXPECT_TRUE(RowInView(list.grid, 2));

    ScrollToRow(list.grid, 15);
    list.chooser->ChooseFirstRow();
    EXPECT_EQ(list.chooser->Row(), 1);
    EXPECT_TRUE(RowInView(list.grid, 1));
    list.chooser->ChooseRecord(GridCells::NoRecord);
    EXPECT_EQ(list.chooser->Row(), 0);

    SetupGrid(list.grid, {.headers = {QStringLiteral("甲")}});
    list.chooser->ChooseFirstRow();
    EXPECT_EQ(list.chooser->Row(), 0) << "an empty list's blank row";
}
