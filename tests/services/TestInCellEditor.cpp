#include "EditableGridFixture.h"
#include "data/FormatNumberText.h"

#include <QTest>
#include <functional>
#include <string>
#include <utility>

namespace {

class InCellEditorTest : public EditableGridTest {
protected:
    InCellEditorTest() {
        SetupGrid(grid, GridLayout{{u("项目小类"), u("快速代码")}});
        grid.setRows(4);
        const QStringList names = {u("基本"), u("加班"), u("补贴")};
        for (int r = 1; r <= 3; ++r) {
            grid.setRowHeight(r, 300);
            grid.setTextMatrix(r, 1, names[r - 1]);
            grid.setTextMatrix(r, 2, QStringLiteral("c%1").arg(r));
        }
        page.show();
    }

    QStringList cells() const {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, 1) + u("/") + grid.TextMatrix(r, 2);
        return texts;
    }

    // The box over one cell, without the owner that opens and closes it.
    InCellEditor editor{grid, box};
};

} // namespace

TEST_F(InCellEditorTest, PlacingLaysTheBoxOverTheCellWithItsTextAndChangesNoCell) {
    const QStringList before = cells();
    grid.setRow(1);
    grid.setCol(1);

    editor.LayBox(2, 2);
    EXPECT_EQ(box.geometry(), cellPlace(2, 2));
    EXPECT_EQ(box.text(), u("c2"));
    EXPECT_FALSE(box.isVisible()) << "the command decides whether it shows";
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(grid.Row(), 1) << "the grid's current cell is not moved";

    // The header row and the selector column are never covered.
    editor.LayBox(0, 1);
    editor.LayBox(1, 0);
    EXPECT_EQ(editor.row(), 2);
    EXPECT_EQ(editor.column(), 2);
}

TEST_F(InCellEditorTest, EveryChangeGoesIntoTheCoveredCellOnly) {
    box.show();
    grid.setFocus();
    grid.setRow(2);
    grid.setCol(1);
    editor.LayBox(2, 1);

    // The user moves the grid's current cell with the keyboard, then types into the box still lying
    // over row 2.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    ASSERT_EQ(grid.Row(), 3);
    ASSERT_EQ(grid.Col(), 2);
    box.setFocus();
    box.end(false);
    QTest::keyClicks(&box, "2");
    EXPECT_EQ(cells(), (QStringList{u("基本/c1"), u("加班2/c2"), u("补贴/c3")}));

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(grid.TextMatrix(2, 1), QString()) << "an empty box empties its cell";

    box.setText(u("夜班"));
    EXPECT_EQ(cells(), (QStringList{u("基本/c1"), u("夜班/c2"), u("补贴/c3")}));
}

TEST_F(InCellEditorTest, ACellTextRuleAppliesToChangesButNotToPlacing) {
    // The account editor shows an opening amount in the money format.
    InCellEditor money(grid, box, [](int column, const QString& text) {
        return column == 2 && IsPlainNumberText(text) ? NumberPattern(u("￥##,##0.00")).formatText(text)
                                                      : text;
    });
    grid.setTextMatrix(1, 2, u("1500"));

    money.LayBox(1, 2);
    EXPECT_EQ(grid.TextMatrix(1, 2), u("1500"));
    box.setText(u("2500"));
    EXPECT_EQ(grid.TextMatrix(1, 2), u("￥2,500.00"));
}

TEST_F(InCellEditorTest, AnEditorOverNoCellOrAGoneGridWritesNothing) {
    const QStringList before = cells();
    box.setText(u("未放置"));
    EXPECT_EQ(cells(), before);

    auto* shortLived = new GridControl(&page);
    shortLived->setRows(3);
    shortLived->setCols(3);
    InCellEditor orphan(*shortLived, box);
    orphan.LayBox(1, 1);
    delete shortLived;
    box.setText(u("网格已不在"));
    orphan.LayBox(1, 1);
    EXPECT_EQ(orphan.grid(), nullptr);
    EXPECT_EQ(cells(), before);
}

TEST_F(InCellEditorTest, AnEditorFollowsTheRowChangesItIsToldOfAndWritesOnceLaidAgainAfterARefill) {
    editor.LayBox(1, 1);
    // A save drops the blank last row below the cell the editor covers.
    grid.RemoveItem(3);
    editor.RowRemoved(3);
    box.setText(u("工资"));
    EXPECT_EQ(cells(), (QStringList{u("工资/c1"), u("加班/c2")}));

    editor.GridRefilled();
    SetupGrid(grid, GridLayout{{u("项目小类"), u("快速代码")}});
    grid.setRows(3);
    box.setText(u("不写"));
    EXPECT_EQ(cells(), (QStringList{u("/"), u("/")}));
    editor.LayBox(2, 2);
    box.setText(u("d2"));
    EXPECT_EQ(cells(), (QStringList{u("/"), u("/d2")}));
}

// The box lies on the cell as the grid draws it, whatever the rounding of twips to pixels: the grid
// lines of the cell's row and column run along its edges, and none crosses it.
TEST_F(InCellEditorTest, TheBoxLiesOnTheCellsGridLinesWhateverTheRounding) {
    // Places and sizes that fall between pixels.
    grid.Move(310, 457, 6007, 3011);
    grid.setRowHeight(0, 262);
    grid.setColWidth(0, 203);
    grid.setColWidth(1, 1111);
    grid.setColWidth(2, 1003);
    for (int r = 1; r <= 3; ++r) {
        grid.setRowHeight(r, 277 + 7 * r);
        grid.setTextMatrix(r, 1, QString());
        grid.setTextMatrix(r, 2, QString());
    }
    grid.setRow(0);
    const QColor line(192, 192, 192);
    const QColor fixedShadow(128, 128, 128);
    for (const auto& [row, column] : {std::pair{1, 1}, {2, 2}, {3, 1}, {3, 2}}) {
        SCOPED_TRACE(QStringLiteral("cell %1,%2").arg(row).arg(column).toStdString());
        editor.LayBox(row, column);
        const QImage drawn = grid.viewport()->grab().toImage();
        const QRect box = editor.box()->geometry().translated(-grid.viewport()->mapTo(&page, QPoint(0, 0)));
        const int x = box.left() + 1;
        const int y = box.top() + 1;
        EXPECT_EQ(drawn.pixelColor(x, box.bottom()), line) << "its own row's line at its foot";
        EXPECT_EQ(drawn.pixelColor(x, box.top() - 1), row == 1 ? fixedShadow : line) << "the row above's";
        EXPECT_NE(drawn.pixelColor(x, box.top()), line);
        EXPECT_NE(drawn.pixelColor(x, box.bottom() - 1), line);
        EXPECT_EQ(drawn.pixelColor(box.right(), y), line) << "its own column's line at its right";
        EXPECT_EQ(drawn.pixelColor(box.left() - 1, y), column == 1 ? fixedShadow : line);
        EXPECT_NE(drawn.pixelColor(box.left(), y), line);
        EXPECT_NE(drawn.pixelColor(box.right() - 1, y), line);
    }
}

// Rows changed under the box without a word to the editor: the box closes, and what reaches it lands in
// no cell, since the row under it may now show another record.
TEST_F(InCellEditorTest, RowsChangedWithoutAWordCloseTheBoxAndTakeNothing) {
    const struct {
        const char* what;
        std::function<void(GridControl&)> change;
    } cases[] = {
        {"a row above removed", [](GridControl& g) { g.RemoveItem(1); }},
        {"the grid refilled", [](GridControl& g) { g.Clear(); }},
        {"the row's record stored anew", [](GridControl& g) { g.setRowRecord(2, 42, 7); }},
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Typed into before the grid repaints, or after.
    for (const auto& c : cases)
        for (const bool typedAtOnce : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (typedAtOnce ? ", typed at once" : ", typed after a repaint"));
            SetupGrid(grid, GridLayout{{u("项目小类"), u("快速代码")}});
            grid.setRows(4);
            for (int r = 1; r <= 3; ++r)
                grid.setTextMatrix(r, 1, QString::number(r));
            editor.LayBox(2, 1);
            box.show();
            c.change(grid);
            const QStringList before = cells();
            if (!typedAtOnce) {
                grid.viewport()->repaint();
                QCoreApplication::processEvents();
                EXPECT_FALSE(box.isVisible()) << "closed once the grid showed its rows";
            }
            box.setText(u("改"));
            EXPECT_EQ(cells(), before);
            EXPECT_FALSE(box.isVisible());
            EXPECT_EQ(editor.row(), -1);
        }
}
