/*
 * Checks the grid routines against a real income table in a program folder. SetupGrid lays out the
 * header and one blank row. FillGridFromRecordset writes each record into its own row.
 * TrimTrailingEmptyRow drops a blank input row, and FormatMoneyColumn lays out money texts.
 * TotalsRow and FitTotalsRow build and balance a totals row under the list, and
 * SelectRecordAtGridRow moves a data control to the record a row shows. Most cases follow the
 * order fillEntryGrid uses: SetupGrid first, then a fill from a freshly opened recordset, then
 * trimming, formatting or totals. Rows go in through AddRow or plain SQL, so both a missing value
 * and the empty text can be tried.
 */
#include "data/Connection.h"
#include "data/DataControl.h"
#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/FitTotalsRow.h"
#include "services/GridRoutines.h"
#include "services/OpenDataConnection.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The one table that addIncome writes to and openIncome reads from.
const QString Income = QStringLiteral("收入表");

// The income entry grid: the record's position, then its six shown fields.
const GridLayout EntryLayout{
    {"编号", "时间", "项目", "收款人", "金额", "账户", "备注"},
    300,
    ColumnWidths::Listed({600, 1350, 1350, 1350, 1350, 1350}, 7680),
    GridControl::CenterTop,
};
// The options read as hiddenFields, positionColumn, then row heights. With hiddenFields at 3 the
// category 项目大类 is not shown; at 2 it appears as an extra last column. Under EntryLayout the last
// listed column gets whatever width the grid has beyond 7680 twips.
const GridFillOptions EntryFill{3, true, true};

// Collects a row's texts from column `from` to the last column. The default of 1 skips fixed
// column 0, so an expectation read from column 1 has one text fewer than one read from 0.
QStringList rowTexts(const GridControl& grid, int row, int from = 1) {
    QStringList texts;
    for (int c = from; c < grid.Cols(); ++c)
        texts << grid.TextMatrix(row, c);
    return texts;
}

// Payer, account and category are fixed, so cases vary only the date, item, amount and note. Dates
// given as "2024-3-5" come back in the grid as "2024-03-05". A note left out is passed as an
// invalid QVariant and shows as an empty cell.
void addIncome(const QString& day, const QString& item, const QVariant& amount, const QVariant& note = {}) {
    AddRow(Income, {{"时间", day},
                    {"项目", item},
                    {"收付款人", QStringLiteral("爸爸")},
                    {"金额", amount},
                    {"账户", QStringLiteral("现金")},
                    {"备注", note},
                    {"项目大类", QStringLiteral("工资")}});
}

// Each call opens a new data control and refreshes it, so the recordset reflects every row added
// or deleted before the call.
Recordset openIncome() {
    DataControl control;
    OpenDataConnection(control);
    control.setRecordSource(Income);
    control.Refresh();
    return control.Recordset();
}

// Each case gets a program folder of its own and a grid parented to a page widget. Only the
// rendering case shows the page.
class GridRoutines : public ::testing::Test {
protected:
    // The entry grid as its page lays it out, filled from the whole table.
    void fillEntryGrid(const GridFillOptions& options = EntryFill) {
        // Laying out first matters because SetupGrid removes whatever an earlier fill left in the
        // grid.
        SetupGrid(grid, EntryLayout);
        Recordset records = openIncome();
        FillGridFromRecordset(grid, records, options);
    }

    // folder.databasePath() gives this case's database for the raw SQL inserts.
    TestProgramFolder folder;
    // The page is declared before the grid, so it exists when the grid is built with it as parent.
    QWidget page;
    GridControl grid{&page};
};

} // namespace

TEST_F(GridRoutines, SetupGridLaysOutTheHeaderAndOneBlankRowByEitherWidthRule) {
    struct Case {
        int width;
        ColumnWidths widths;
        std::vector<int> expected;
    };
    // With ColumnWidths::Equal(300), each of the four columns gets (width − 300) / 4, rounded half
    // to even. For example, 5000 gives 4700 / 4 = 1175, 4302 gives 1000.5 → 1000, and 4306 gives
    // 1001.5 → 1002. With Listed widths, the named columns keep theirs and the last column gets
    // the width less the second argument: 13757 − 7680 = 6077 and 13757 − 7000 = 6757.
    const std::vector<Case> cases = {
        {5000, ColumnWidths::Equal(300), {1175, 1175, 1175, 1175}},
        {4302, ColumnWidths::Equal(300), {1000, 1000, 1000, 1000}}, // 1000.5, halves to even
        {4306, ColumnWidths::Equal(300), {1002, 1002, 1002, 1002}}, // 1001.5
        {4303, ColumnWidths::Equal(300), {1001, 1001, 1001, 1001}}, // 1000.75
        {13757, ColumnWidths::Listed({600, 1350, 1350}, 7680), {600, 1350, 1350, 6077}},
        {13757, ColumnWidths::Listed({600, 1200, 1200}, 7000), {600, 1200, 1200, 6757}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // What an earlier fill left must go.
        grid.setRows(9);
        grid.setTextMatrix(5, 2, QStringLiteral("旧"));
        grid.setRowRecord(1, 7);
        // Only the grid's width feeds the column widths, so the height is arbitrary.
        grid.Move(0, 0, c.width, 3000);
        // Column 0 is given 200 here, yet both rows still come out 300 high. So the layout's
        // second field sets the width of column 0, not a row height.
        const GridLayout layout{{"甲", "乙", "丙", "丁"}, 200, c.widths, GridControl::CenterTop};
        SetupGrid(grid, layout);
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.Cols(), 5);
        EXPECT_EQ(rowTexts(grid, 0, 0), QStringList({"", "甲", "乙", "丙", "丁"}));
        EXPECT_EQ(rowTexts(grid, 1, 0), QStringList({"", "", "", "", ""}));
        EXPECT_EQ(grid.RowRecord(1), GridCells::NoRecord);
        EXPECT_EQ(grid.RowHeight(0), 300);
        EXPECT_EQ(grid.RowHeight(1), 300);
        EXPECT_EQ(grid.ColWidth(0), 200);
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(grid.ColWidth(j), c.expected[j - 1]) << j;
            EXPECT_EQ(grid.FixedAlignment(j), GridControl::CenterTop) << j;
        }
    }
}

// With layout.rowHeights off, row 0 keeps its 420 and the new blank row gets the control's default
// height. The layout names no alignment, so column 2's RightBottom alignment stays.
TEST_F(GridRoutines, SetupGridCanLeaveTheRowHeightsAndAlignmentsAsTheyAre) {
    grid.setRowHeight(0, 420);
    grid.setCols(3);
    grid.setFixedAlignment(2, GridControl::RightBottom);
    GridLayout layout{{"项目", "助记码"}, 200, ColumnWidths::Equal(300)};
    layout.rowHeights = false;
    SetupGrid(grid, layout);
    EXPECT_EQ(grid.RowHeight(0), 420);
    EXPECT_EQ(grid.RowHeight(1), GridControl::DefaultRowHeight);
    EXPECT_EQ(grid.FixedAlignment(2), GridControl::RightBottom);
}

TEST_F(GridRoutines, FillShowsRecordIInRowIWithEmptyValuesAsEmptyCellsInTheirPlaces) {
    struct Case {
        const char* name;
        int records;
        GridFillOptions options;
        int rows;
        std::vector<QStringList> shown; // rows 1 .. from column 1
    };
    // Expected texts from column 1 when there is no position column. Dates come back as
    // yyyy-MM-dd, and amounts come back as plain numbers. An absent note and an empty-text note
    // both show as an empty last cell.
    const QStringList first = {"2024-03-05", "工资", "爸爸", "8000", "现金", ""};
    const QStringList second = {"2024-03-06", "奖金", "爸爸", "1234.5", "现金", ""};
    const QStringList third = {"2024-03-07", "利息", "爸爸", "0.35", "现金", "年息"};
    // An empty table still shows one blank data row, so there are two rows with the header.
    // Otherwise the row count is the record count plus 1. The category case checks only its first
    // two rows.
    const std::vector<Case> cases = {
        {"empty table", 0, {3, false, true}, 2, {{"", "", "", "", "", ""}}},
        {"one record", 1, {3, false, true}, 2, {first}},
        {"three records", 3, {3, false, true}, 4, {first, second, third}},
        {"category shown",
         3,
         {2, false, true},
         4,
         {first + QStringList{"工资"}, second + QStringList{"工资"}}},
        {"position column",
         3,
         {3, true, true},
         4,
         {QStringList{"1"} + first, QStringList{"2"} + second, QStringList{"3"} + third}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own per case, so each case starts from an empty table. Without it, the
        // "three records" case would count the earlier case's record as well.
        TestProgramFolder own;
        // 备注 without a value, then 备注 with the empty text, then one with a note.
        if (c.records > 0) addIncome(QStringLiteral("2024-3-5"), QStringLiteral("工资"), 8000);
        // The raw insert goes to this case's own database and stores the note as ''.
        if (c.records > 1) {
            Connection::of(own.databasePath())
                .execute(
                    QStringLiteral("insert into 收入表 (时间, 项目, 收付款人, 金额, 账户, 备注, 项目大类) "
                                   "values ('2024-03-06', '奖金', '爸爸', 1234.5, '现金', '', '工资')"));
        }
        if (c.records > 2)
            addIncome(QStringLiteral("2024-3-7"), QStringLiteral("利息"), 0.35, QStringLiteral("年息"));

        // The headers follow the options so the column count matches the fields shown. The
        // position column's 编号 header goes when that column is off, and 大类 is added when the
        // category is shown.
        GridLayout layout = EntryLayout;
        if (!c.options.positionColumn) layout.headers.removeFirst();
        if (c.options.hiddenFields == 2) layout.headers.append(QStringLiteral("大类"));
        SetupGrid(grid, layout);
        Recordset records = openIncome();
        FillGridFromRecordset(grid, records, c.options);
        EXPECT_EQ(grid.Rows(), c.rows);
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(rowTexts(grid, int(i) + 1), c.shown[i]) << "row " << i + 1;
        // The fill reads the recordset through to its end.
        EXPECT_TRUE(records.IsEOF());
        // With row heights on, every data row is 300 high, including rows the fill added beyond
        // the one SetupGrid made.
        for (int r = 1; r < grid.Rows(); ++r)
            EXPECT_EQ(grid.RowHeight(r), 300) << r;
    }
}

TEST_F(GridRoutines, FillSetsRowHeightsOnlyWhenAsked) {
    for (int i = 0; i < 3; ++i)
        addIncome(QStringLiteral("2024-3-5"), QStringLiteral("工资"), 10 + i);
    // With row heights off, only row 1, which SetupGrid made, is 300 high. Rows the fill adds keep
    // the control's default.
    fillEntryGrid({3, true, false});
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.RowHeight(1), 300); // set up with the grid
    EXPECT_EQ(grid.RowHeight(2), GridControl::DefaultRowHeight);
    EXPECT_EQ(grid.RowHeight(3), GridControl::DefaultRowHeight);
}

TEST_F(GridRoutines, TrimRemovesOnlyAWhollyBlankLastRowThatShowsNoRecord) {
    struct Case {
        const char* name;
        int rows;
        QStringList last; // columns 1 .. 3 of the last row
        qint64 record;
        int keepRows;
        int rowsAfter;
    };
    // keepRows is the least number of data rows to leave. A blank last row goes only if removing
    // it still leaves that many: four rows with keepRows 2 drop to three, while three rows stay.
    // Any text in columns 1 to 3, or a record set on the row, keeps it.
    const std::vector<Case> cases = {
        {"blank input row", 4, {"", "", ""}, GridCells::NoRecord, 1, 3},
        {"first cell empty, others filled", 4, {"", "奖金", "12"}, GridCells::NoRecord, 1, 4},
        {"a record with nothing shown", 4, {"", "", ""}, 42, 1, 4},
        {"filled", 4, {"2024-03-05", "", ""}, GridCells::NoRecord, 1, 4},
        {"only row 1", 2, {"", "", ""}, GridCells::NoRecord, 1, 2},
        {"two data rows kept", 3, {"", "", ""}, GridCells::NoRecord, 2, 3},
        {"three data rows, two kept", 4, {"", "", ""}, GridCells::NoRecord, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shrinking and clearing before regrowing keeps the previous case's texts and records out
        // of this one.
        grid.setCols(4);
        grid.setRows(2);
        grid.Clear();
        grid.setRows(c.rows);
        // Every row above the last gets a dated text. A removal can then be checked against the
        // row that becomes last.
        for (int r = 1; r < c.rows - 1; ++r)
            grid.setTextMatrix(r, 1, QStringLiteral("2024-03-0%1").arg(r));
        for (int j = 1; j <= 3; ++j)
            grid.setTextMatrix(c.rows - 1, j, c.last[j - 1]);
        grid.setRowRecord(c.rows - 1, c.record);
        TrimTrailingEmptyRow(grid, c.keepRows);
        EXPECT_EQ(grid.Rows(), c.rowsAfter);
        // The new last row must be the dated one directly above, which proves exactly one row
        // went.
        if (c.rowsAfter < c.rows) {
            EXPECT_EQ(grid.TextMatrix(c.rowsAfter - 1, 1),
                      QStringLiteral("2024-03-0%1").arg(c.rowsAfter - 1));
        }
    }
}

TEST_F(GridRoutines, TrimAfterAFillKeepsALastRecordWhoseFirstFieldIsEmpty) {
    // The SQL insert sets only 项目 and 金额, so this record's date is empty. With no position column,
    // the date is what column 1 shows.
    addIncome(QStringLiteral("2024-3-5"), QStringLiteral("工资"), 8000);
    Connection::of(folder.databasePath())
        .execute(QStringLiteral("insert into 收入表 (项目, 金额) values ('奖金', 50)"));
    // Without the position column, the date is column 1.
    fillEntryGrid({3, false, true});
    // Called with its default keepRows, it keeps the last row because that row shows a record,
    // even though its first cell is empty.
    TrimTrailingEmptyRow(grid);
    ASSERT_EQ(grid.Rows(), 3);
    // There are seven texts because the layout keeps EntryLayout's seven headers. The fields shift
    // one column left, and the last column stays empty.
    EXPECT_EQ(rowTexts(grid, 2), QStringList({"", "奖金", "", "50", "", "", ""}));
}

TEST_F(GridRoutines, FormatMoneyColumnLaysOutPlainNumbersOnce) {
    grid.setCols(3);
    grid.setRows(6);
    // Column 1 gets the same texts as column 2, to show that formatting column 2 leaves it alone.
    const QStringList column = {"1234.5", "", "abc", "12.35", "-0.04"};
    for (int r = 1; r <= 5; ++r) {
        grid.setTextMatrix(r, 2, column[r - 1]);
        grid.setTextMatrix(r, 1, column[r - 1]);
    }
    // Under ￥##,###.0, 1234.5 becomes ￥1,234.5, 12.35 becomes ￥12.4 and -0.04 becomes ￥.0. The
    // empty text and abc are not numbers and stay as they were.
    FormatMoneyColumn(grid, 2, QStringLiteral("￥##,###.0"));
    const QStringList laidOut = {"￥1,234.5", "", "abc", "￥12.4", "￥.0"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(grid.TextMatrix(r, 2), laidOut[r - 1]) << r;
        EXPECT_EQ(grid.TextMatrix(r, 1), column[r - 1]) << r; // other columns untouched
    }
    // The laid-out texts are no longer plain numbers, so a second pass with another format leaves
    // each cell as the first pass made it.
    FormatMoneyColumn(grid, 2, QStringLiteral("￥##,##0.00"));
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(grid.TextMatrix(r, 2), laidOut[r - 1]) << r;
}

TEST_F(GridRoutines, TotalsRowLiesUnderTheListInItsColumnsAsOneFixedRow) {
    GridControl totals(&page);
    grid.Move(360, 600, 13757, 4500);
    // The totals grid starts at its own place, with seven rows and a stale text. TotalsRow must
    // cut it to one fixed row plus a blank row. It moves the grid to the list's left edge (360)
    // and width (13757), keeps its own top of 5100, and shrinks its height to 300.
    totals.Move(0, 5100, 13757, 2000);
    totals.setRows(7);
    totals.setTextMatrix(3, 2, QStringLiteral("旧"));
    SetupGrid(grid, EntryLayout);
    // The fixed label 总计: goes in column 1 and the given texts fill columns 2 to 5. Columns 6 and
    // 7 are left empty.
    TotalsRow(grid, totals, EntryLayout, {"3天(次)记录", "", "", "￥1,234.5元"});

    EXPECT_EQ(totals.Rows(), 2);
    EXPECT_EQ(totals.Cols(), 8);
    EXPECT_EQ(totals.Height(), 300);
    EXPECT_EQ(totals.RowHeight(0), 300);
    EXPECT_EQ(QRect(totals.Left(), totals.Top(), totals.Width(), totals.Height()),
              QRect(360, 5100, 13757, 300));
    EXPECT_EQ(rowTexts(totals, 0, 0),
              QStringList({"", "总计:", "3天(次)记录", "", "", "￥1,234.5元", "", ""}));
    EXPECT_EQ(rowTexts(totals, 1), QStringList({"", "", "", "", "", "", ""}));
    // 13757 − 7680 = 6077, the same width as the list's last column under EntryLayout.
    EXPECT_EQ(totals.ColWidth(7), 13757 - 7680);
    for (int j = 0; j <= 7; ++j)
        EXPECT_EQ(totals.ColWidth(j), grid.ColWidth(j)) << j;
    for (int j = 1; j <= 7; ++j)
        EXPECT_EQ(totals.FixedAlignment(j), GridControl::CenterCenter) << j;
}

// A totals row's text too wide for its column takes the room the nearest columns leave over beyond
// their own texts, an empty one all of its width, the right before the left; the columns in between
// keep their widths, and the row its width. Widths are given as what each text needs and more (+) or
// less (-).
TEST_F(GridRoutines, ATotalsTextTakesTheRoomItNeedsFromTheNearestColumnsThatSpareIt) {
    // beyondNeed is how far a column's width is over (+) or under (−) what TextWidth says its text
    // needs.
    struct Column {
        const char* text;
        int beyondNeed; // twips
    };
    struct Case {
        const char* what;
        std::vector<Column> columns; // from column 1
        // In every case the moves add up to zero, because the row keeps its total width.
        std::vector<int> moved;      // twips each column gains or gives up
    };
    const char* sum = "￥6,216,972.9元";
    const char* count = "2004天(次)记录";
    // In "both sides", the count text is 200 short: the right column gives all 90 it spares, and
    // the left gives the other 110 of its 120. In "each short text", column 1 takes 100 of column
    // 2's 400. Column 3 then needs 150, but column 4 spares only 30, so column 2 gives 120 more,
    // −220 in all.
    const std::vector<Case> cases = {
        {"the empty column beside", {{"总计:", 300}, {sum, -200}, {"", 1500}}, {0, 200, -200}},
        {"the left when the right spares nothing",
         {{"总计:", 300}, {sum, -200}, {"成员总数：12", 0}},
         {-200, 200, 0}},
        {"both sides when one spares too little",
         {{"总计:", 120}, {count, -200}, {"收入项数：3", 90}},
         {-110, 200, -90}},
        {"further on, the columns between only shifting",
         {{"总计:", 0}, {sum, -300}, {"账户总数：6", 0}, {"", 2000}},
         {0, 300, 0, -300}},
        {"each short text from its own neighbours",
         {{count, -100}, {"", 400}, {sum, -150}, {"", 30}},
         {100, -220, 150, -30}},
        {"nothing to spare: the grid draws it smaller",
         {{"总计:", 0}, {sum, -200}, {"成员总数：12", -15}},
         {0, 0, 0}},
        {"texts that fit keep the list's columns", {{"总计:", 10}, {sum, 0}, {"", 100}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridControl totals(&page);
        totals.setRows(2);
        totals.setCols(int(c.columns.size()) + 1);
        totals.setColWidth(0, 200);
        std::vector<int> before;
        for (int j = 1; j <= int(c.columns.size()); ++j) {
            const Column& column = c.columns[size_t(j) - 1];
            const QString text = QString::fromUtf8(column.text);
            totals.setTextMatrix(0, j, text);
            // An empty column needs nothing; give it a width of its own to spare.
            totals.setColWidth(j, totals.TextWidth(text) + column.beyondNeed);
            before.push_back(totals.ColWidth(j));
        }
        // Column 0 is outside the balancing and keeps its 200.
        FitTotalsRow(totals);
        EXPECT_EQ(totals.ColWidth(0), 200);
        for (int j = 1; j <= int(c.columns.size()); ++j)
            EXPECT_EQ(totals.ColWidth(j) - before[size_t(j) - 1], c.moved[size_t(j) - 1]) << j;
    }
}

TEST_F(GridRoutines, SelectingARowMakesExactlyItsRecordCurrentHoweverTheTableChangedSince) {
    for (int i = 1; i <= 5; ++i)
        addIncome(QStringLiteral("2024-3-%1").arg(i), QStringLiteral("项目%1").arg(i), i * 100);
    fillEntryGrid();
    ASSERT_EQ(grid.Rows(), 6);
    // A second control over the same table. A match must come from the record identity each grid
    // row carries, not from the recordset the grid was filled from.
    DataControl target;
    OpenDataConnection(target);
    target.setRecordSource(Income);
    target.Refresh();
    const auto currentItem = [&] { return target.Recordset().Value(QStringLiteral("项目")).toString(); };

    grid.setRow(3);
    EXPECT_TRUE(SelectRecordAtGridRow(grid, target));
    EXPECT_EQ(currentItem(), QStringLiteral("项目3"));
    // Positions count from 1, so the third row's record is at 3 while the table is unchanged.
    EXPECT_EQ(target.Recordset().AbsolutePosition(), 3);

    // The second record goes, and the last one too, whose identity a new record then takes. The grid
    // is not filled again.
    {
        // After the first delete, position 4 holds the fifth record. So 项目2 and 项目5 are removed,
        // and the new record then reuses the fifth record's identity.
        Recordset records = openIncome();
        records.setAbsolutePosition(2);
        records.Delete();
        records.setAbsolutePosition(4);
        records.Delete();
    }
    addIncome(QStringLiteral("2024-4-1"), QStringLiteral("新来的"), 999);
    // Refresh reads the changed table, while the grid still shows the five rows it was filled
    // with.
    target.Refresh();

    struct Case {
        int row;
        bool selected;
        QString item; // the current record afterwards
        int position;
    };
    // 项目3 now lies at position 2. Rows whose record is gone, or whose identity now names the new
    // record, select nothing and leave the current record where it was.
    const std::vector<Case> cases = {
        {3, true, QStringLiteral("项目3"), 2},  // found where it lies now
        {2, false, QStringLiteral("项目3"), 2}, // gone: the target stays
        {5, false, QStringLiteral("项目3"), 2}, // its identity now names another record
        {4, true, QStringLiteral("项目4"), 3},  {1, true, QStringLiteral("项目1"), 1},
    };
    for (const auto& c : cases) {
        grid.setRow(c.row);
        EXPECT_EQ(SelectRecordAtGridRow(grid, target), c.selected) << c.row;
        EXPECT_EQ(currentItem(), c.item) << c.row;
        EXPECT_EQ(target.Recordset().AbsolutePosition(), c.position) << c.row;
    }

    // A row that shows no record, or a target over another table, selects nothing.
    grid.setRows(7);
    grid.setRow(6);
    EXPECT_FALSE(SelectRecordAtGridRow(grid, target));
    EXPECT_EQ(currentItem(), QStringLiteral("项目1"));
    // This control's table holds a record of its own, so the false result comes from the table
    // mismatch and not from an empty recordset.
    DataControl expenses;
    OpenDataConnection(expenses);
    AddRow(QStringLiteral("支出表"),
           {{"时间", QStringLiteral("2024-3-9")}, {"项目", QStringLiteral("早餐")}});
    expenses.setRecordSource(QStringLiteral("支出表"));
    expenses.Refresh();
    grid.setRow(1);
    EXPECT_FALSE(SelectRecordAtGridRow(grid, expenses));
}

TEST_F(GridRoutines, AnEmptyTableLeavesOneBlankRowThatSelectsNothing) {
    // An empty table still leaves the blank row SetupGrid made, and its NoRecord makes selection
    // fail.
    fillEntryGrid();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Rows() - 1, 1);
    DataControl target;
    OpenDataConnection(target);
    target.setRecordSource(Income);
    target.Refresh();
    grid.setRow(1);
    EXPECT_FALSE(SelectRecordAtGridRow(grid, target));
}

TEST_F(GridRoutines, AFilledListKeepsShowingItsTextsWhenItsRecordsAreReadAgainOrChanged) {
    addIncome(QStringLiteral("2024-3-5"), QStringLiteral("工资"), 8000, QStringLiteral("月薪"));
    addIncome(QStringLiteral("2024-3-6"), QStringLiteral("奖金"), 1234.5);
    addIncome(QStringLiteral("2024-3-7"), QStringLiteral("工资"), 0.35, QStringLiteral("月薪"));
    const std::vector<QStringList> shown = {{"1", "2024-03-05", "工资", "爸爸", "8000", "现金", "月薪"},
                                            {"2", "2024-03-06", "奖金", "爸爸", "1234.5", "现金", ""},
                                            {"3", "2024-03-07", "工资", "爸爸", "0.35", "现金", "月薪"}};
    DataControl bound;
    OpenDataConnection(bound);
    bound.setRecordSource(Income);
    bound.Refresh();
    SetupGrid(grid, EntryLayout);
    FillGridFromRecordset(grid, bound.Recordset(), EntryFill);
    // The list holds the records' own texts, not copies of them.
    Recordset& records = bound.Recordset();
    records.MoveFirst();
    // Comparing constData pointers checks that the cell and the kept text share one buffer, not
    // merely equal contents.
    EXPECT_EQ(grid.TextMatrix(1, 3).constData(), records.KeptText(1)->constData());

    // A record changed through the records, and the records read afresh, leave the list as filled.
    records.Fields(QStringLiteral("项目")).setValue(QStringLiteral("改过"));
    records.Fields(QStringLiteral("备注")).setValue(QStringLiteral("新的备注"));
    records.Update();
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(rowTexts(grid, int(i) + 1), shown[i]) << "row " << i + 1;
    bound.Refresh();
    // Even after the control is refreshed onto 账户表, the filled cells keep their texts.
    bound.setRecordSource(QStringLiteral("账户表"));
    bound.Refresh();
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(rowTexts(grid, int(i) + 1), shown[i]) << "row " << i + 1;

    // Written over, a cell shows its own text; refilled, the list shows the records as they are now.
    grid.setTextMatrix(2, 3, QStringLiteral("手写"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("手写"));
    EXPECT_EQ(grid.TextMatrix(3, 3), QStringLiteral("工资"));
    SetupGrid(grid, EntryLayout);
    Recordset again = openIncome();
    // A new layout and fill pick up the changed first record, 改过 and 新的备注, while row 3 stays as it
    // was.
    FillGridFromRecordset(grid, again, EntryFill);
    EXPECT_EQ(rowTexts(grid, 1),
              QStringList({"1", "2024-03-05", "改过", "爸爸", "8000", "现金", "新的备注"}));
    EXPECT_EQ(rowTexts(grid, 3), shown[2]);
}

// What a user sees of a filled entry grid and its totals row.
TEST_F(GridRoutines, AFilledListShowsItsRowsUnderAFixedHeader) {
    const QStringList items = {"工资", "奖金", "利息", "兼职", "报销", "红包"};
    // For i = 29 the month is 1 + 29/28 = 2 and the day is 1 + 29 % 28 = 2. The item is 红包 (29 % 6
    // = 5), and the amount is 1234.5 × 30 + 2 × 0.35 = 37035.7. There is no note, since 29 % 4 =
    // 1. That is row 30, checked below.
    for (int i = 0; i < 30; ++i)
        addIncome(QStringLiteral("2024-%1-%2").arg(1 + i / 28).arg(1 + i % 28), items[i % items.size()],
                  1234.5 * (i + 1) + (i % 3) * 0.35,
                  i % 4 == 0 ? QVariant(QStringLiteral("按月到账")) : QVariant());
    // The page is sized in twips so that the list at (150, 150), 12915 wide, and the totals row
    // under it at 6450 both fit.
    page.resize(PixelsFromTwips(14400), PixelsFromTwips(7400));
    GridControl totals(&page);
    grid.Move(150, 150, 12915, 6300);
    totals.Move(150, 6450, 12915, 600);
    fillEntryGrid();
    // TotalsRow runs after the fill so it copies the column widths SetupGrid gave the list.
    TotalsRow(grid, totals, EntryLayout, {"30天(次)记录", "", "", "￥574,838.7元"});
    // With the position column in column 1, column 5 is 金额.
    FormatMoneyColumn(grid, 5, QStringLiteral("￥##,###.0"));
    page.show();
    // Rendering and row positions are read only once the window has been laid out and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    EXPECT_EQ(grid.Rows(), 31);
    EXPECT_EQ(rowTexts(grid, 30),
              QStringList({"30", "2024-02-02", "红包", "爸爸", "￥37,035.7", "现金", ""}));
    // 12915 − 7680: the last column takes the list's width beyond the listed 7680.
    EXPECT_EQ(grid.ColWidth(7), 5235);
    // Row 1 begins directly under the 300-high header.
    EXPECT_EQ(grid.RowPos(1), 300);
    EXPECT_EQ(totals.Height(), totals.RowHeight(0));
    render(page, QStringLiteral("grid-income.png"));
}
