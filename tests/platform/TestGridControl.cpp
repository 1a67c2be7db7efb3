#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList rowTexts(const GridControl& grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid.Cols(); ++c)
        texts << grid.TextMatrix(row, c);
    return texts;
}

// A grid of rows "r,c" texts, each data row carrying the record 100 + r.
void fill(GridControl& grid, int rows, int cols) {
    grid.setRows(rows);
    grid.setCols(cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        if (r > 0) grid.setRowRecord(r, 100 + r);
    }
}

// A shown grid of 300-twip rows (20 pixels) and columns 300, 1500, 1500, 1500 twips wide.
struct ShownGrid {
    ShownGrid() {
        fill(grid, 30, 4);
        for (int r = 0; r < grid.Rows(); ++r)
            grid.setRowHeight(r, 300);
        grid.setColWidth(0, 300);
        for (int c = 1; c < 4; ++c)
            grid.setColWidth(c, 1500);
        grid.Move(0, 0, 4950, 3000);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // The middle of a cell as it is shown now, pixels of the viewport.
    QPoint cellCentre(int row, int col) const {
        return QPoint(PixelsFromTwips(grid.ColPos(col) + grid.ColWidth(col) / 2),
                      PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
    }
    GridControl grid;
};

} // namespace

TEST(GridControl, HoldsTextsAndRecordsThroughRowAndColumnChanges) {
    GridControl grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    fill(grid, 5, 3);
    EXPECT_EQ(rowTexts(grid, 0), QStringList({"0,0", "0,1", "0,2"})); // the header row like any other

    grid.setCols(4);
    EXPECT_EQ(rowTexts(grid, 2), QStringList({"2,0", "2,1", "2,2", ""}));
    grid.setCols(2);
    EXPECT_EQ(rowTexts(grid, 4), QStringList({"4,0", "4,1"}));
    EXPECT_EQ(grid.RowRecord(4), 104);

    grid.RemoveItem(2);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(rowTexts(grid, 2), QStringList({"3,0", "3,1"}));
    EXPECT_EQ(grid.RowRecord(2), 103);
    EXPECT_EQ(grid.RowRecord(1), 101);

    grid.setRows(6);
    EXPECT_EQ(rowTexts(grid, 5), QStringList({"", ""}));
    EXPECT_EQ(grid.RowRecord(5), GridCells::NoRecord);
    EXPECT_EQ(grid.RowHeight(5), GridControl::DefaultRowHeight);

    // Outside the grid nothing is read or written.
    grid.setTextMatrix(6, 0, QStringLiteral("x"));
    grid.setTextMatrix(0, -1, QStringLiteral("x"));
    EXPECT_EQ(grid.TextMatrix(6, 0), QString());
    EXPECT_EQ(grid.Rows(), 6);

    grid.Clear();
    EXPECT_EQ(grid.Rows(), 6);
    for (int r = 0; r < grid.Rows(); ++r) {
        EXPECT_EQ(rowTexts(grid, r), QStringList({"", ""})) << r;
        EXPECT_EQ(grid.RowRecord(r), GridCells::NoRecord) << r;
    }
}

TEST(GridControl, RemoveItemKeepsTheHeaderAndTheOnlyDataRow) {
    GridControl grid;
    fill(grid, 2, 2);
    grid.RemoveItem(1);
    grid.RemoveItem(0);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(rowTexts(grid, 1), QStringList({"1,0", "1,1"}));
}

TEST(GridControl, SizesAreHeldInTwipsAndAPlaceReadsBackAsSet) {
    QWidget parent;
    GridControl grid(&parent);
    grid.setCols(3);
    grid.setColWidth(1, 1357);
    grid.setRowHeight(1, 300);
    EXPECT_EQ(grid.ColWidth(1), 1357);
    EXPECT_EQ(grid.RowHeight(1), 300);
    grid.Move(150, 1695, 13757, 4321);
    EXPECT_EQ(QRect(grid.Left(), grid.Top(), grid.Width(), grid.Height()), QRect(150, 1695, 13757, 4321));
    EXPECT_EQ(grid.geometry(), QRect(10, 113, 917, 288));
    grid.setHeight(300);
    EXPECT_EQ(grid.Height(), 300);
    EXPECT_EQ(grid.Width(), 13757);
    // Moved by other means, the grid reads its place from the screen.
    grid.setGeometry(20, 20, 100, 40);
    EXPECT_EQ(QRect(grid.Left(), grid.Top(), grid.Width(), grid.Height()), QRect(300, 300, 1500, 600));
}

TEST(GridControl, ColumnAndRowPositionsFollowTheScrolling) {
    ShownGrid shown;
    GridControl& grid = shown.grid;
    EXPECT_EQ(grid.ColPos(0), 0);
    EXPECT_EQ(grid.ColPos(1), 300);
    EXPECT_EQ(grid.ColPos(3), 3300);
    EXPECT_EQ(grid.RowPos(0), 0);
    EXPECT_EQ(grid.RowPos(1), 300);
    EXPECT_EQ(grid.RowPos(4), 1200);

    // The last row is brought into view; the header row stays where it is.
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 29);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.RowPos(0), 0);
    EXPECT_LE(grid.RowPos(29) + grid.RowHeight(29), grid.Height());
    EXPECT_GE(grid.RowPos(29), 300);
    EXPECT_LT(grid.RowPos(1), 0);
}

// The user scrolled the current row out of view: set again where it is, it comes back into view. Rows
// cut down for a refill take the current row and the longer list's scrolling with them.
TEST(GridControl, TheCurrentRowComesIntoViewWhenSetAgainAndWhenTheRowsAreCutDown) {
    ShownGrid shown;
    GridControl& grid = shown.grid;
    QScrollBar* bar = grid.verticalScrollBar();
    grid.setRow(1);
    bar->setValue(bar->maximum());
    ASSERT_LT(grid.RowPos(1), grid.RowHeight(0));
    QSignalSpy moves(&grid, &GridControl::rowColChanged);
    grid.setRow(1);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(moves.count(), 0);

    grid.setRow(25);
    ASSERT_GT(bar->value(), 0);
    grid.setRows(2);
    fill(grid, 30, 4);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(grid.RowPos(1), grid.RowHeight(0));
}

// No row ever becomes current by itself, silently: a new grid has none, a grid without one keeps none
// while rows are added, removed or cut down and columns change, and a current row stays on its row as
// rows above it go, and is gone once its own row is removed, cut off or emptied.
TEST(GridControl, NoRowBecomesCurrentByItself) {
    GridControl grid;
    EXPECT_EQ(grid.Row(), 0) << "a new grid";
    fill(grid, 5, 3);
    EXPECT_EQ(grid.Row(), 0);
    QSignalSpy moves(&grid, &GridControl::rowColChanged);
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a row added", [&] { grid.setRows(6); }},
        {"a row removed", [&] { grid.RemoveItem(2); }},
        {"the rows cut down", [&] { grid.setRows(2); }},
        {"a column added", [&] { grid.setCols(4); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(grid.Row(), 0);
    }
    EXPECT_EQ(moves.count(), 0);

    // Row r carries the record 100 + r.
    const struct {
        const char* what;
        int current;
        std::function<void()> change;
        // The record of the row current afterwards; 0 for none.
        qint64 currentRecord;
    } rowsChange[] = {
        {"a row above it removed", 3, [&] { grid.RemoveItem(1); }, 103},
        {"a row below it removed", 3, [&] { grid.RemoveItem(4); }, 103},
        {"its own row removed", 3, [&] { grid.RemoveItem(3); }, 0},
        {"its row cut off", 4, [&] { grid.setRows(3); }, 0},
        {"rows below it cut off", 2, [&] { grid.setRows(3); }, 102},
        {"the grid emptied", 2, [&] { grid.Clear(); }, 0},
    };
    for (const auto& c : rowsChange) {
        SCOPED_TRACE(c.what);
        fill(grid, 5, 3);
        grid.setRow(c.current);
        QSignalSpy silent(&grid, &GridControl::rowColChanged);
        c.change();
        if (c.currentRecord == 0)
            EXPECT_EQ(grid.Row(), 0);
        else
            EXPECT_EQ(grid.RowRecord(grid.Row()), c.currentRecord);
        EXPECT_EQ(silent.count(), 0);
    }
}

TEST(GridControl, ArrowKeysMoveTheCurrentCellWithinTheDataCellsWithoutAClick) {
    struct Case {
        int row, col;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expectedRow, expectedCol;
    };
    const std::vector<Case> cases = {
        {5, 2, Qt::Key_Down, {}, 6, 2},
        {5, 2, Qt::Key_Up, {}, 4, 2},
        {5, 2, Qt::Key_Left, {}, 5, 1},
        {5, 2, Qt::Key_Right, {}, 5, 3},
        {1, 1, Qt::Key_Up, {}, 1, 1},      // never onto the header row
        {1, 1, Qt::Key_Left, {}, 1, 1},    // never onto the selector column
        {29, 3, Qt::Key_Down, {}, 29, 3},  // nor past the last row
        {29, 3, Qt::Key_Right, {}, 29, 3}, // or column
        {5, 2, Qt::Key_Home, {}, 5, 1},
        {5, 2, Qt::Key_End, {}, 5, 3},
        {5, 2, Qt::Key_Home, Qt::ControlModifier, 1, 1},
        {5, 2, Qt::Key_End, Qt::ControlModifier, 29, 3},
        {0, 2, Qt::Key_Down, {}, 1, 2}, // without a current row, down reaches row 1
        {0, 2, Qt::Key_Up, {}, 1, 2},   // and so does up
        {0, 2, Qt::Key_Left, {}, 0, 1}, // a move across keeps the grid without one
    };
    ShownGrid shown;
    GridControl& grid = shown.grid;
    grid.setFocus();
    QSignalSpy clicks(&grid, &GridControl::clicked);
    for (const auto& c : cases) {
        grid.setRow(c.row);
        grid.setCol(c.col);
        QSignalSpy moves(&grid, &GridControl::rowColChanged);
        QTest::keyClick(&grid, c.key, c.modifiers);
        EXPECT_EQ(grid.Row(), c.expectedRow) << c.row << "," << c.col << " key " << c.key;
        EXPECT_EQ(grid.Col(), c.expectedCol) << c.row << "," << c.col << " key " << c.key;
        EXPECT_EQ(moves.count(), c.expectedRow != c.row || c.expectedCol != c.col ? 1 : 0);
    }
    EXPECT_EQ(clicks.count(), 0);
}

TEST(GridControl, OneClickOnADataRowSetsTheCurrentCellAndClicksOnce) {
    enum Press { Click, DoubleClick, RightClick };
    struct Case {
        const char* name;
        Press press;
        int row, col;
        int clicks; // told since the one before
        int expectedRow, expectedCol;
    };
    const std::vector<Case> cases = {
        {"a data cell", Click, 4, 3, 1, 4, 3},
        {"the header row moves and clicks nothing", Click, 0, 2, 0, 4, 3},
        // and its click is no click on the cell of that column, which would open it
        {"the selector column picks the row and keeps the column", Click, 6, 0, 0, 6, 3},
        {"a double click is one click", DoubleClick, 2, 1, 1, 2, 1},
        {"the right button", RightClick, 7, 2, 0, 2, 1},
    };
    ShownGrid shown;
    GridControl& grid = shown.grid;
    int rowAtClick = -1;
    QObject::connect(&grid, &GridControl::clicked, [&] { rowAtClick = grid.Row(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy clicks(&grid, &GridControl::clicked);
        QSignalSpy selectorClicks(&grid, &GridControl::selectorClicked);
        // Through the window, as the platform delivers a real double click.
        const QPoint at = shown.cellCentre(c.row, c.col);
        if (c.press == DoubleClick)
            QTest::mouseDClick(grid.windowHandle(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(grid.windowHandle(), c.press == Click ? Qt::LeftButton : Qt::RightButton, {},
                              at);
        EXPECT_EQ(clicks.count(), c.clicks);
        EXPECT_EQ(selectorClicks.count(), c.col == 0 && c.press == Click ? 1 : 0);
        EXPECT_EQ(grid.Row(), c.expectedRow);
        EXPECT_EQ(grid.Col(), c.expectedCol);
        // Set before the click is told.
        if (c.clicks > 0) {
            EXPECT_EQ(rowAtClick, c.expectedRow);
        }
    }
}

TEST(GridControl, AGridAsHighAsItsHeaderRowShowsOnlyThatRow) {
    QWidget parent;
    parent.resize(600, 200);
    GridControl totals(&parent);
    totals.setCols(4);
    totals.setRowHeight(0, 300);
    totals.setRowHeight(1, 300);
    for (int c = 0; c < 4; ++c)
        totals.setColWidth(c, c == 0 ? 300 : 3000); // wider than the grid
    totals.setTextMatrix(0, 1, QStringLiteral("总计:"));
    totals.Move(0, 0, 6000, totals.RowHeight(0));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QCoreApplication::processEvents();

    EXPECT_FALSE(totals.verticalScrollBar()->isVisible());
    EXPECT_FALSE(totals.horizontalScrollBar()->isVisible());
    EXPECT_EQ(totals.viewport()->height(), PixelsFromTwips(300));
    // Every line of the grid is the header row's face, none the white of a data row.
    const QImage image = totals.grab().toImage();
    const QColor header = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_NE(header, QColor(Qt::white));
    for (int y = 1; y < image.height() - 1; ++y)
        EXPECT_NE(image.pixelColor(200, y), QColor(Qt::white)) << y;
}

namespace {

// The cell's rectangle in the viewport, pixels.
QRect cellRect(const GridControl& grid, int row, int col) {
    const int left = PixelsFromTwips(grid.ColPos(col));
    const int top = PixelsFromTwips(grid.RowPos(row));
    return QRect(left, top, PixelsFromTwips(grid.ColPos(col) + grid.ColWidth(col)) - left,
                 PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row)) - top);
}

// What the cell shows inside its lines, beside the same cell painted afresh on its own background with
// the text and font the grid says it draws, aligned as the cell's text is.
std::pair<QImage, QImage> shownAndReported(GridControl& grid, int row, int col, Qt::Alignment across) {
    const QImage shown = grid.viewport()->grab().toImage();
    const QRect cell = cellRect(grid, row, col);
    QImage reported = shown.copy();
    const FittedText text = grid.CellText(row, col);
    {
        QPainter painter(&reported);
        painter.fillRect(cell.adjusted(1, 1, -1, -1), shown.pixelColor(cell.topLeft() + QPoint(1, 1)));
        painter.setClipRect(cell);
        painter.setFont(text.font);
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(2, 0, -2, 0), across | Qt::AlignVCenter | Qt::TextSingleLine,
                         text.text);
    }
    const QRect inside = cell.adjusted(1, 1, -1, -1);
    return {shown.copy(inside), reported.copy(inside)};
}

} // namespace

// A figure too wide for its column shows whole in a smaller font, or, where even the smallest readable
// size is too wide, as its start with "…" at its end; never its end alone, which reads as another
// number. The header row, where totals rows show their figures, draws the same way.
TEST(GridControl, AFigureTooWideForItsCellIsDrawnSmallerOrCutAtItsEnd) {
    GridControl grid;
    grid.setRows(3);
    grid.setCols(4);
    for (int r = 0; r < 3; ++r)
        grid.setRowHeight(r, 300);
    grid.setColWidth(0, 200);
    grid.Move(0, 0, 6000, 1200);
    grid.setFixedAlignment(2, GridControl::CenterCenter);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.setRow(2);

    enum Shown { AsItIs, Smaller, CutAtItsEnd };
    struct Case {
        const char* what;
        int row;
        const char* text;
        // The column's width as a share of what the text needs in the grid's font.
        double share;
        Qt::Alignment across;
        Shown shown;
    };
    const Case cases[] = {
        {"a figure that fits", 1, "829535.68", 1.0, Qt::AlignRight, AsItIs},
        {"a figure a little too wide", 1, "829535.68", 0.85, Qt::AlignRight, Smaller},
        {"a figure far too wide", 1, "3354992.63", 0.5, Qt::AlignRight, CutAtItsEnd},
        {"a total a little too wide", 0, "￥4,250,973.9", 0.9, Qt::AlignHCenter, Smaller},
        {"a count far too wide", 0, "总计：2004次记录", 0.5, Qt::AlignHCenter, CutAtItsEnd},
        {"a text a little too wide", 1, "工资收入工资", 0.8, Qt::AlignLeft, Smaller},
    };
    const QFont gridFont = grid.font();
    const double smallest = SmallestReadablePointSize(gridFont);
    EXPECT_GE(smallest, 7);
    EXPECT_LT(smallest, gridFont.pointSizeF());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromUtf8(c.text);
        grid.setColWidth(2, int(grid.TextWidth(text) * c.share));
        grid.setTextMatrix(c.row, 2, text);
        QCoreApplication::processEvents();
        const FittedText drawn = grid.CellText(c.row, 2);
        switch (c.shown) {
        case AsItIs:
            EXPECT_EQ(drawn.text.toStdString(), text.toStdString());
            EXPECT_EQ(drawn.font, gridFont);
            break;
        case Smaller:
            EXPECT_EQ(drawn.text.toStdString(), text.toStdString());
            EXPECT_LT(drawn.font.pointSizeF(), gridFont.pointSizeF());
            EXPECT_GE(drawn.font.pointSizeF(), smallest);
            break;
        case CutAtItsEnd:
            ASSERT_TRUE(drawn.text.endsWith(QChar(0x2026))) << drawn.text.toStdString();
            EXPECT_GE(drawn.text.size(), 3);
            EXPECT_TRUE(text.startsWith(drawn.text.chopped(1))) << drawn.text.toStdString();
            EXPECT_DOUBLE_EQ(drawn.font.pointSizeF(), smallest);
            break;
        }
        const auto [shown, reported] = shownAndReported(grid, c.row, 2, c.across);
        // Something is drawn, and it is what the grid says it draws.
        QImage blank = shown.copy();
        blank.fill(shown.pixelColor(0, 0));
        EXPECT_NE(shown, blank);
        EXPECT_EQ(shown, reported);
        if (c.row == 1 && c.shown == Smaller) render(grid, QStringLiteral("grid-figure-smaller.png"));
        grid.setTextMatrix(c.row, 2, QString());
    }
}

TEST(GridControl, EveryCellReadsBackWhatWasLastWrittenThroughManyRewrites) {
    // Texts are kept in one block and written over in place when they fit: this writes, shortens,
    // lengthens, empties, shares and removes cells at random, well past the point where the block is
    // packed again, and checks every cell against a plain copy after each round.
    const auto store = std::make_shared<std::vector<QString>>();
    for (int i = 0; i < 50; ++i)
        store->push_back(QStringLiteral("共享%1").arg(i));
    const auto otherStore = std::make_shared<std::vector<QString>>(1, QStringLiteral("另一个"));
    const QString longText = QString(QStringLiteral("长")).repeated(70000);

    GridControl grid;
    int rows = 40;
    int cols = 5;
    grid.setRows(rows);
    grid.setCols(cols);
    std::vector<std::vector<QString>> model(static_cast<size_t>(rows),
                                            std::vector<QString>(static_cast<size_t>(cols)));
    quint32 seed = 12345;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(below));
    };
    for (int round = 0; round < 40; ++round) {
        for (int write = 0; write < 4000; ++write) {
            const int r = next(rows);
            const int c = next(cols);
            QString& want = model[size_t(r)][size_t(c)];
            switch (next(7)) {
            case 0:
                want = QString();
                grid.setTextMatrix(r, c, want);
                break;
            case 1: {
                const int index = next(int(store->size()));
                want = (*store)[size_t(index)];
                grid.setTextMatrixFrom(r, c, store, index);
                break;
            }
            case 2:
                want = otherStore->front();
                grid.setTextMatrixFrom(r, c, otherStore, 0);
                break;
            case 3:
                if (next(50) == 0) {
                    want = longText + QString::number(write);
                    grid.setTextMatrix(r, c, want);
                    break;
                }
                [[fallthrough]];
            default:
                want = QStringLiteral("￥%1").arg(next(100000)).repeated(1 + next(3));
                grid.setTextMatrix(r, c, want);
            }
        }
        switch (round % 4) {
        case 1:
            if (rows > 3) {
                const int removed = 1 + next(rows - 2);
                grid.RemoveItem(removed);
                model.erase(model.begin() + removed);
                --rows;
            }
            break;
        case 2:
            cols = cols == 5 ? 4 : 5;
            grid.setCols(cols);
            for (auto& row : model)
                row.resize(size_t(cols));
            break;
        case 3:
            rows = rows == 40 ? 30 : 40;
            grid.setRows(rows);
            model.resize(size_t(rows), std::vector<QString>(size_t(cols)));
            break;
        default:
            break;
        }
        ASSERT_EQ(grid.Rows(), rows);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                ASSERT_EQ(grid.TextMatrix(r, c), model[size_t(r)][size_t(c)])
                    << "round " << round << " row " << r << " col " << c;
            bool blank = true;
            for (int c = 1; c < cols; ++c)
                blank = blank && model[size_t(r)][size_t(c)].isEmpty();
            ASSERT_EQ(grid.IsRowBlank(r), blank) << "round " << round << " row " << r;
        }
    }
    grid.Clear();
    for (int r = 0; r < rows; ++r)
        EXPECT_EQ(rowTexts(grid, r), QStringList(cols, QString())) << r;
    // A store of another list is taken on once nothing shows the first.
    grid.setTextMatrixFrom(1, 1, otherStore, 0);
    grid.setTextMatrixFrom(1, 2, store, 3);
    EXPECT_EQ(rowTexts(grid, 1).mid(1, 2), QStringList({"另一个", "共享3"}));
}
