/*
 * Tests the bookkeeping page's transaction report tab through ReportUnderTest, which builds the
 * page with a ProgramForm, shows it and opens the tab. MS3[0] lists the days in the chosen range
 * with their income and expense sums, MS3[1] and MS3[2] list the chosen day's income and expense
 * entries, and Totals sums the range. Tests seed 收入表 and 支出表, freeze the clock, then drive 刷新,
 * clicks and key moves and compare the grids' texts. Some render the page to an image.
 * ReadReportDays is also checked directly against per-entry cent sums.
 */
#include "BookkeepingFixture.h"
#include "FillDatabase.h"
#include "bookkeeping/BookkeepingPage.h"
#include "bookkeeping/TransactionReportQueries.h"
#include "data/Connection.h"
#include "data/ProgramFolder.h"
#include "platform/Twips.h"
#include "services/SharedForm.h"
#include "support/AwkwardAmounts.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/WholeTotals.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The page as the main window builds and wires it, opened on its transaction report tab.
struct ReportUnderTest {
    // form is declared before page, so it is constructed first. Its lambda captures this and
    // returns &page, which points to a constructed page only once page's own constructor has run.
    ReportUnderTest() : form(nullptr, [this] { return &page; }), page(bookkeepingEntry(), form, nullptr) {
        // The page size is given in twips and converted to pixels.
        page.resize(PixelsFromTwips(14160), PixelsFromTwips(6825));
        page.show();
        // Waits until the window is exposed, so later clicks and grid positions act on a laid-out
        // widget.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.window()));
        // The bookkeeping page is shown before its report tab is opened.
        page.ShowBookkeepingPage();
        page.ShowTransactionReportTab();
    }

    TransactionReportTab& tab() { return *page.Report; }
    // Every data row of MS3(index), its columns from 1 joined by "|".
    QStringList rows(int index) {
        const GridControl* grid = tab().MS3[index];
        QStringList texts;
        // Row 0 holds headers and column 0 is skipped. So an entry list with one blank data row
        // over five columns gives "||||", and a blank day row gives "||".
        for (int r = 1; r < grid->Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < grid->Cols(); ++c)
                cells << grid->TextMatrix(r, c);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
    QStringList totals() {
        QStringList texts;
        // The totals row is row 0, read from column 1 on; column 1 holds the 总计: label.
        for (int c = 1; c < tab().Totals->Cols(); ++c)
            texts << tab().Totals->TextMatrix(0, c);
        return texts;
    }
    // What the tab shows: the three lists, the totals row and the date boxes.
    QStringList all() {
        // Indexes 4 and 5 are the from and to date boxes, which the refused-date test overwrites
        // in its expected list.
        return {rows(0).join(QLatin1Char('/')), rows(1).join(QLatin1Char('/')),
                rows(2).join(QLatin1Char('/')), totals().join(QLatin1Char('|')),
                tab().FromDateBox->text(),      tab().ToDateBox->text()};
    }
    // 刷新 as the user presses it, through its caption and the form's registry.
    void refresh(const QString& from, const QString& to) {
        tab().FromDateBox->setText(from);
        tab().ToDateBox->setText(to);
        // Label24[27] is the tab's 刷新 caption, as the wiring test checks against RefreshCaption.
        QTest::mouseClick(page.Label24[27], Qt::LeftButton);
    }
    void click(int index, int row, int col) {
        GridControl* grid = tab().MS3[index];
        // ColPos plus half of ColWidth, both in twips, converted to pixels, gives the middle of
        // the cell in the viewport.
        const QPoint at(PixelsFromTwips(grid->ColPos(col) + grid->ColWidth(col) / 2),
                        PixelsFromTwips(grid->RowPos(row) + grid->RowHeight(row) / 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

    ProgramForm form;
    BookkeepingPage page;
};

// Every entry is booked to the account 银行, and the note defaults to empty.
void entry(const char* table, const char* day, const char* item, const char* payer, const QVariant& amount,
           const char* note = "") {
    AddRow(u(table), {{"时间", u(day)},
                      {"项目", u(item)},
                      {"收付款人", u(payer)},
                      {"金额", amount},
                      {"账户", u("银行")},
                      {"备注", u(note)}});
}

void income(const char* day, const char* item, const char* payer, const QVariant& amount,
            const char* note = "") {
    entry("收入表", day, item, payer, amount, note);
}

void expense(const char* day, const char* item, const char* payer, const QVariant& amount) {
    entry("支出表", day, item, payer, amount);
}

// The text of an entry list that holds no entry: five empty cells in one data row.
const QStringList BlankRow{u("||||")};

} // namespace

TEST(TransactionReport, ListsEachDayOnceWithBothSumsAndTheFirstDaysEntries) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    income("2026-11-30", "工资", "公司", 999);
    income("2026-12-03", "工资", "公司", 1000);
    income("2026-12-03", "利息", "银行", 0.1);
    income("2026-12-03", "", "", 0.2, "没有项目");
    expense("2026-12-03", "午饭", "食堂", 30);
    expense("2026-12-07", "车费", "", 5.5);
    income("2026-12-05", "奖金", "公司", 12.34);
    income("2026-12-14", "利息", "银行", 1);
    expense("2026-12-15", "明天", "", 100);
    ReportUnderTest shown;

    // With today at 2026-12-14, the range opens as 2026-12-1 to 2026-12-14, so the 11-30 and 12-15
    // entries are left out. On 12-03 the income is 1000 + 0.1 + 0.2 = 1,000.30. The income total
    // is 1000.3 + 12.34 + 1 = 1,013.64, shown as 1,013.6, and the expense total is 30 + 5.5 =
    // 35.5.
    EXPECT_EQ(shown.tab().FromDateBox->text(), u("2026-12-1"));
    EXPECT_EQ(shown.tab().ToDateBox->text(), u("2026-12-14"));
    EXPECT_EQ(shown.rows(0), (QStringList{u("2026-12-03|￥1,000.30|￥30.00"), u("2026-12-05|￥12.34|￥0.00"),
                                          u("2026-12-07|￥0.00|￥5.50"), u("2026-12-14|￥1.00|￥0.00")}));
    // A day counts once in the totals, whichever tables it has entries in.
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("￥1,013.6元"), u("￥35.5元")}));
    // The last entry of the day leaves its item empty and still stays listed.
    EXPECT_EQ(shown.rows(1), (QStringList{u("工资|公司|￥1,000.00|银行|"), u("利息|银行|￥0.10|银行|"),
                                          u("||￥0.20|银行|没有项目")}));
    EXPECT_EQ(shown.rows(2), QStringList{u("午饭|食堂|￥30.00|银行|")});
    // The day whose entries are listed is the one marked, and no entry is.
    EXPECT_EQ(shown.tab().MS3[0]->Row(), 1);
    EXPECT_EQ(shown.tab().MS3[1]->Row(), 0);
    EXPECT_EQ(shown.tab().MS3[2]->Row(), 0);
    EXPECT_EQ(shown.tab().MS3[0]->TextMatrix(0, 1), u("时间"));
    EXPECT_EQ(shown.tab().MS3[1]->TextMatrix(0, 2), u("收款人"));
    EXPECT_EQ(shown.tab().MS3[2]->TextMatrix(0, 2), u("付款人"));
    EXPECT_TRUE(shown.page.tabView(3)->isVisible());
    EXPECT_FALSE(shown.page.tabView(1)->isVisible());

    // Opening again with other dates typed puts the month back; 刷新 right after gives the same report.
    const QStringList opened = shown.all();
    shown.tab().FromDateBox->setText(u("2026-1-1"));
    // Reopening the tab resets the boxes to the month up to today and rebuilds the same lists.
    shown.page.ShowTransactionReportTab();
    EXPECT_EQ(shown.all(), opened);
    shown.refresh(shown.tab().FromDateBox->text(), shown.tab().ToDateBox->text());
    EXPECT_EQ(shown.all(), opened);
}

TEST(TransactionReport, DaysOfSeveralMonthsComeInCalendarOrderHoweverTheBoxesAreWritten) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    income("2026-10-02", "工资", "公司", 10);
    expense("2026-09-30", "房租", "房东", 20);
    income("2026-10-10", "奖金", "公司", 30);
    expense("2026-09-05", "午饭", "", 40);
    income("2026-09-30", "利息", "银行", 50);
    ReportUnderTest shown;
    // Days from both tables are merged in one list: 09-30 has income 50 and expense 20 in a single
    // row.
    const QStringList autumn{u("2026-09-05|￥0.00|￥40.00"), u("2026-09-30|￥50.00|￥20.00"),
                             u("2026-10-02|￥10.00|￥0.00"), u("2026-10-10|￥30.00|￥0.00")};
    struct Range {
        const char* from;
        const char* to;
        QStringList days;
    };
    // Leading zeros, slashes and dots are all expected to name the same days. A range holding no
    // day gives one blank day row.
    const Range ranges[] = {
        {"2026-9-1", "2026-10-31", autumn},
        {"2026-09-01", "2026-10-31", autumn},
        {"2026/9/5", "2026.10.10", autumn},
        {"2026-9-30", "2026-10-2", {autumn[1], autumn[2]}},
        {"2026-10-3", "2026-10-9", QStringList{u("||")}},
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE(std::string(range.from) + " .. " + range.to);
        // Each refresh writes both boxes and clicks 刷新, over the same page.
        shown.refresh(u(range.from), u(range.to));
        EXPECT_EQ(shown.rows(0), range.days);
        // The boxes keep what the user wrote.
        EXPECT_EQ(shown.tab().FromDateBox->text(), u(range.from));
    }
    shown.refresh(u("2026-9-1"), u("2026-10-31"));
    // The first day, 09-05, has only an expense, so the income list is blank and the expense list
    // shows 午饭.
    EXPECT_EQ(shown.rows(1), QStringList{u("||||")});
    EXPECT_EQ(shown.rows(2), QStringList{u("午饭||￥40.00|银行|")});
}

TEST(TransactionReport, RefreshRecomputesTheTotalsAndAReversedRangeIsEmpty) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    income("2026-11-20", "工资", "公司", 2000);
    expense("2026-11-21", "房租", "房东", 1500.25);
    income("2026-12-01", "利息", "银行", 3);
    ReportUnderTest shown;
    // The opening range is 12-1 to 12-14, which holds only the 3 of 利息 and no expense.
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("￥3.0元"), u("￥0.0元")}));

    shown.refresh(u("2026-11-1"), u("2026-12-14"));
    EXPECT_EQ(shown.rows(0).size(), 3);
    // Widened to 11-1, the totals are 2000 + 3 = 2,003.0 for income and 1500.25, shown to one
    // decimal as 1,500.3, for expense.
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("￥2,003.0元"), u("￥1,500.3元")}));

    // The first day after the last: no day, no message.
    ScriptedMessages messages;
    // The from date lies after the to date. The report empties and no message is shown.
    shown.refresh(u("2026-12-14"), u("2026-11-1"));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(shown.rows(0), QStringList{u("||")});
    EXPECT_EQ(shown.rows(1), BlankRow);
    EXPECT_EQ(shown.rows(2), BlankRow);
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("￥0.0元"), u("￥0.0元")}));
}

// A day of 9,999,999.95 yuan: its tenth rounds up in decimal, where the double of the sum lies just
// under the half, and the total shows whole in the totals row.
TEST(TransactionReport, ADayOfMillionsRoundsItsTenthInDecimalAndShowsWhole) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    income("2026-12-03", "工资", "公司", 9999999.9);
    income("2026-12-03", "利息", "银行", 0.05);
    expense("2026-12-04", "房款", "开发商", 8388608.05);
    ReportUnderTest shown;
    EXPECT_EQ(shown.rows(0),
              (QStringList{u("2026-12-03|￥9,999,999.95|￥0.00"), u("2026-12-04|￥0.00|￥8,388,608.05")}));
    // The income total is 9,999,999.9 + 0.05, which shows as 10,000,000.0. The expense of
    // 8388608.05 rounds to 8,388,608.1.
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("￥10,000,000.0元"), u("￥8,388,608.1元")}));
    ExpectTotalsShowWhole(*shown.tab().Totals);
    // Writes the page as an image under the given file name.
    render(shown.page, QStringLiteral("transaction-report-millions.png"));
}

TEST(TransactionReport, ABoxThatNamesNoDayIsRefusedAndTheReportStaysAsItWas) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    income("2026-12-02", "工资", "公司", 100);
    income("2026-12-09", "奖金", "公司", 7.5);
    expense("2026-12-09", "午饭", "", 20);
    ReportUnderTest shown;
    // Choosing 12-09 first means the refused refreshes must leave that day's entries listed, shown
    // as stored: 7.5, not ￥7.50.
    shown.click(0, 2, 1);
    const QStringList before = shown.all();
    ASSERT_EQ(shown.rows(1), QStringList{u("奖金|公司|7.5|银行|")});
    struct BadCase {
        const char* from;
        const char* to;
        const char* message;
    };
    const BadCase cases[] = {
        {"", "2026-12-14", "开始日期不是有效的日期。"},
        {"2026-2-30", "2026-12-14", "开始日期不是有效的日期。"},
        {"2026-12-1", "", "结束日期不是有效的日期。"},
        {"2026-12-1", "明天", "结束日期不是有效的日期。"},
        {"2026-12-1", "2026-12", "结束日期不是有效的日期。"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        ScriptedMessages messages;
        // A raw 234.5 is planted in cell (1, 5) of the page's Ms1 before each refresh; the check
        // after the refresh expects it formatted as ￥234.50.
        shown.page.Ms1->setTextMatrix(1, 5, u("234.5"));
        shown.refresh(u(c.from), u(c.to));
        EXPECT_EQ(messages.texts(), QStringList{u(c.message)});
        // The command still ends with its closing step over the income list.
        EXPECT_EQ(shown.page.Ms1->TextMatrix(1, 5), u("￥234.50"));
        QStringList expected = before;
        // Only the two boxes may hold the refused text; every list and the totals stay as they
        // were before.
        expected[4] = u(c.from);
        expected[5] = u(c.to);
        EXPECT_EQ(shown.all(), expected);
    }
}

TEST(TransactionReport, WithoutAnyEntryEachListShowsOneBlankRowAndTheTotalsZero) {
    TestProgramFolder folder;
    folder.addArtwork();
    ReportUnderTest shown;
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(shown.tab().MS3[index]->Rows(), 2) << index;
    EXPECT_EQ(shown.rows(0), QStringList{u("||")});
    EXPECT_EQ(shown.rows(1), BlankRow);
    EXPECT_EQ(shown.rows(2), BlankRow);
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("￥0.0元"), u("￥0.0元")}));
    // A click on the blank row of the empty list shows nothing and asks nothing.
    shown.click(0, 1, 1);
    EXPECT_EQ(shown.rows(1), BlankRow);
    render(shown.page, QStringLiteral("transaction-report-empty.png"));
}

TEST(TransactionReport, OpeningTakesTheMonthUpToTodayWithoutLeadingZeros) {
    TestProgramFolder folder;
    struct Case {
        QDate today;
        const char* from;
        const char* to;
        const char* days;
    };
    // On 2012-1-31 the range covers the whole month. On 2024-3-1 the range is that one day, so the
    // 2024-03-02 entry is left out. A month with no entry gives one blank day row.
    const Case cases[] = {
        {QDate(2012, 1, 31), "2012-1-1", "2012-1-31", "2012-01-31|￥1.00|￥0.00"},
        {QDate(2024, 3, 1), "2024-3-1", "2024-3-1", "2024-03-01|￥2.00|￥0.00"},
        {QDate(2026, 12, 14), "2026-12-1", "2026-12-14", "||"},
    };
    income("2012-01-31", "工资", "公司", 1);
    income("2024-03-01", "工资", "公司", 2);
    income("2024-03-02", "工资", "公司", 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // A clock set at 23:59 still counts as that same day. A new page is built on each pass
        // because the range is taken on opening.
        FrozenClock clock(QDateTime(c.today, QTime(23, 59)));
        ReportUnderTest shown;
        EXPECT_EQ(shown.tab().FromDateBox->text(), u(c.from));
        EXPECT_EQ(shown.tab().ToDateBox->text(), u(c.to));
        EXPECT_EQ(shown.rows(0), QStringList{u(c.days)});
    }
}

TEST(TransactionReport, AClickedDayShowsItsEntriesAsStoredAndAClickInTheEntriesChangesNothing) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    income("2026-12-02", "工资", "公司", 1000);
    income("2026-12-08", "奖金", "公司", 1234.5);
    income("2026-12-08", "", "", 3);
    income("2026-12-08", "红包", "", 2, "过节");
    income("2026-12-08", "", "", 4);
    expense("2026-12-09", "午饭", "食堂", 20);
    ReportUnderTest shown;
    ASSERT_EQ(shown.rows(0).size(), 3);

    // Any cell of the row names the same day.
    for (int col : {1, 2, 3}) {
        shown.click(0, 2, col);
        // A clicked day lists its amounts as stored, 1234.5 rather than ￥1,234.50, and keeps the
        // empty items and payers.
        EXPECT_EQ(shown.rows(1), (QStringList{u("奖金|公司|1234.5|银行|"), u("||3|银行|"),
                                              u("红包||2|银行|过节"), u("||4|银行|")}))
            << col;
        EXPECT_EQ(shown.rows(2), BlankRow) << col;
    }
    const QStringList details = shown.all();
    // Clicks in the two entry lists must leave every list, the totals and the boxes as they were.
    shown.click(1, 1, 1);
    shown.click(2, 1, 1);
    EXPECT_EQ(shown.all(), details);

    // Row 3 is 12-09, which has only the 午饭 expense.
    shown.click(0, 3, 1);
    EXPECT_EQ(shown.rows(1), BlankRow);
    EXPECT_EQ(shown.rows(2), QStringList{u("午饭|食堂|20|银行|")});
    // A key move in the day list chooses its day as a click does.
    QTest::keyClick(shown.tab().MS3[0], Qt::Key_Up);
    // Up from row 3 lands on row 2, 12-08, and brings back exactly the lists captured in details.
    EXPECT_EQ(shown.tab().MS3[0]->Row(), 2);
    EXPECT_EQ(shown.all(), details);
    // The day list and the totals stay as the build left them.
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("￥2,243.5元"), u("￥20.0元")}));
}

// Stored by another program between two cents, held a hair below the half cent in binary: each shows
// the cent the day's sums count it as, whichever way its day came to be shown.
TEST(TransactionReport, AmountsBetweenTwoCentsShowTheirCentAfterEveryClick) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    // Direct SQL stores amounts between two cents, such as 1.005, without going through the page.
    Connection& file = Connection::of(ProgramFolder::file(DatabaseFileName));
    file.execute(
        u("insert into 收入表 (时间, 项目, 金额, 账户) values ('2026-12-03', '利息', 1.005, '银行'), "
          "('2026-12-03', '分红', 0.125, '银行'), ('2026-12-05', '利息', 2.675, '银行')"));
    file.execute(
        u("insert into 支出表 (时间, 项目, 金额, 账户) values ('2026-12-03', '早餐', 0.005, '银行')"));
    ReportUnderTest shown;
    // Day sums count each amount at its own cent: 1.01 + 0.13 = 1.14 on 12-03, and 2.675 becomes
    // 2.68 on 12-05. The expense of 0.005 counts as 0.01.
    const QStringList days{u("2026-12-03|￥1.14|￥0.01"), u("2026-12-05|￥2.68|￥0.00")};
    struct Case {
        const char* what;
        std::function<void()> move;
        QStringList income, expense;
    };
    // The cases run in order, each move starting from where the one before left the grids. Only
    // the opened state shows the ￥ form; clicked days show bare numbers.
    const Case cases[] = {
        {"opened", [] {}, {u("利息||￥1.01|银行|"), u("分红||￥0.13|银行|")}, {u("早餐||￥0.01|银行|")}},
        {"another day clicked", [&] { shown.click(0, 2, 1); }, {u("利息||2.68|银行|")}, BlankRow},
        {"the first day clicked",
         [&] { shown.click(0, 1, 2); },
         {u("利息||1.01|银行|"), u("分红||0.13|银行|")},
         {u("早餐||0.01|银行|")}},
        {"a click in each detail list",
         [&] {
             shown.click(1, 2, 3);
             shown.click(2, 1, 3);
         },
         {u("利息||1.01|银行|"), u("分红||0.13|银行|")},
         {u("早餐||0.01|银行|")}},
        {"a key move down",
         [&] { QTest::keyClick(shown.tab().MS3[0], Qt::Key_Down); },
         {u("利息||2.68|银行|")},
         BlankRow},
        {"a key move up",
         [&] { QTest::keyClick(shown.tab().MS3[0], Qt::Key_Up); },
         {u("利息||1.01|银行|"), u("分红||0.13|银行|")},
         {u("早餐||0.01|银行|")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.move();
        EXPECT_EQ(shown.rows(0), days);
        EXPECT_EQ(shown.rows(1), c.income);
        EXPECT_EQ(shown.rows(2), c.expense);
    }
    // The income total is 1.14 + 2.68 = 3.82, shown as 3.8, and the expense of 0.01 shows as 0.0.
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("￥3.8元"), u("￥0.0元")}));
}

TEST(TransactionReport, DateButtonsAndRefreshAreWiredToTheSharedServices) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    ReportUnderTest shown;
    TransactionReportTab& tab = shown.tab();
    // The tab's buttons must be the very widgets registered in the form's Image5 and Image8 arrays
    // and in the page's Label24.
    EXPECT_EQ(shown.form.Image5[8], tab.RefreshButton);
    EXPECT_EQ(shown.page.Label24[27], tab.RefreshCaption);
    EXPECT_EQ(shown.form.Image8[0], tab.FromDateButton);
    EXPECT_EQ(shown.form.Image8[1], tab.ToDateButton);
    EXPECT_EQ(tab.FromDateButton->faceName(), u("arrow.dll"));

    QTest::mouseClick(tab.ToDateButton, Qt::LeftButton);
    ASSERT_TRUE(shown.form.Picker.IsLoaded());
    // The to button sets target code 20 and the from button code 19. WritePickedDate must return
    // true and write into the matching box.
    EXPECT_EQ(shown.form.DatePickerTarget.Code(), 20);
    EXPECT_TRUE(shown.form.DatePickerTarget.WritePickedDate(u("2026-12-9")));
    EXPECT_EQ(tab.ToDateBox->text(), u("2026-12-9"));
    // The picker is unloaded before the next button is tried.
    shown.form.Picker.Unload();
    QTest::mouseClick(tab.FromDateButton, Qt::LeftButton);
    EXPECT_EQ(shown.form.DatePickerTarget.Code(), 19);
    EXPECT_TRUE(shown.form.DatePickerTarget.WritePickedDate(u("2026-12-2")));
    EXPECT_EQ(tab.FromDateBox->text(), u("2026-12-2"));
    shown.form.Picker.Unload();

    // A move over the bar's bare background puts back the face of the button the mouse has left.
    QTest::mouseMove(tab.RefreshButton, QPoint(5, 5));
    // Hovering gives the refresh button its msmove.dll face; moving onto DateRangeBar must bring
    // back dq.dll.
    ASSERT_EQ(tab.RefreshButton->faceName(), u("msmove.dll"));
    QTest::mouseMove(tab.DateRangeBar, QPoint(2, 2));
    EXPECT_EQ(tab.RefreshButton->faceName(), u("dq.dll"));

    // The picture runs the same command as its caption.
    income("2026-12-05", "工资", "公司", 8);
    // The entry is added after the tab opened. 12-05 is inside the opening range, so the click
    // must rebuild the list with it.
    QTest::mouseClick(tab.RefreshButton, Qt::LeftButton);
    EXPECT_EQ(shown.rows(0), QStringList{u("2026-12-05|￥8.00|￥0.00")});
}

TEST(TransactionReport, AYearOfTheFillersEntriesIsListedDayByDayWithTotalsInStep) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    FillDatabase(folder.databasePath(), {600, 7, QDate(2026, 12, 14), QStringLiteral("家人")});
    ReportUnderTest shown;
    shown.refresh(u("2026-1-1"), u("2026-12-14"));

    // Counted apart: every day of either table once, in calendar order.
    const Recordset counted =
        OpenQuery(Database::ofProgramFolder(),
                  u("select count(*) from (select 时间 from 收入表 where 时间 between ? and ? union "
                    "select 时间 from 支出表 where 时间 between ? and ?)"),
                  {u("2026-01-01"), u("2026-12-14"), u("2026-01-01"), u("2026-12-14")});
    // UNION drops duplicate days, so the count equals the number of distinct days in either table
    // over the year.
    const int days = counted.Value(0).toInt();
    ASSERT_GT(days, 30);
    ASSERT_EQ(shown.rows(0).size(), days);
    const GridControl& list = *shown.tab().MS3[0];
    // Days show as yyyy-MM-dd, so a strictly rising text order here is calendar order.
    for (int r = 2; r < list.Rows(); ++r)
        EXPECT_LT(list.TextMatrix(r - 1, 1), list.TextMatrix(r, 1));
    EXPECT_EQ(list.TextMatrix(1, 1).left(4), u("2026"));
    EXPECT_TRUE(shown.totals().at(1).startsWith(u("￥")) && shown.totals().at(1).endsWith(u("元")));
    render(shown.page, QStringLiteral("transaction-report-filled.png"));
}

namespace {

// A sum that must have stayed in whole cents.
qint64 exactCents(const AmountSum& sum) {
    // When the sum holds no exact cents, a failure is recorded with its value and -1 is returned,
    // so the comparisons that follow fail too.
    EXPECT_TRUE(sum.cents().has_value()) << sum.value();
    return sum.cents().value_or(-1);
}

} // namespace

// The database sums each day in cents; they are the sums of the amounts read one by one and rounded to
// the cent, whether the period is found through the date index or by reading the tables through.
TEST(TransactionReport, DaySumsAreThoseOfTheAmountsReadOneByOne) {
    TestProgramFolder folder;
    AddEntriesWithAwkwardAmounts(u("收入表"));
    AddEntriesWithAwkwardAmounts(u("支出表"));
    expense("2026-12-04", "餐饮", "妈妈", 20.5);
    // Three periods: the whole of December, the whole year, and two days in December.
    for (const ReportPeriod& period :
         {ReportPeriod{u("2026-12-01"), u("2026-12-31")}, ReportPeriod{u("2026-01-01"), u("2026-12-31")},
          ReportPeriod{u("2026-12-02"), u("2026-12-03")}}) {
        SCOPED_TRACE(period.from.toStdString());
        const ReportDays report = ReadReportDays(Database::ofProgramFolder(), period);
        std::map<QString, qint64> income;
        std::map<QString, qint64> expense;
        qint64 incomeTotal = 0;
        qint64 expenseTotal = 0;
        for (const ReportDay& day : report.days) {
            // Days whose cents are zero are left out of the maps before they are compared with
            // PerEntryCents.
            if (exactCents(day.income) != 0) income[day.day] = exactCents(day.income);
            if (exactCents(day.expense) != 0) expense[day.day] = exactCents(day.expense);
            incomeTotal += exactCents(day.income);
            expenseTotal += exactCents(day.expense);
        }
        EXPECT_EQ(income, PerEntryCents(u("收入表"), u("时间"), period.from, period.to));
        EXPECT_EQ(expense, PerEntryCents(u("支出表"), u("时间"), period.from, period.to));
        // The period totals must equal the sums of the day cents added up above.
        EXPECT_EQ(exactCents(report.income), incomeTotal);
        EXPECT_EQ(exactCents(report.expense), expenseTotal);
    }
    const ReportDays december =
        ReadReportDays(Database::ofProgramFolder(), {u("2026-12-01"), u("2026-12-31")});
    // December holds four days. The last one carries 2050 cents of expense, the 20.5 added above,
    // and no income.
    ASSERT_EQ(december.days.size(), 4u);
    EXPECT_EQ(december.days[0].day, u("2026-12-01"));
    EXPECT_EQ(exactCents(december.days[0].income), 335499293);
    EXPECT_EQ(exactCents(december.days[3].income), 0);
    EXPECT_EQ(exactCents(december.days[3].expense), 2050);
}
