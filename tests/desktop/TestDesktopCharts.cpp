/*
 * Checks the charts that RunDesktopChart draws into a ChartCanvas by reading back the boxes filled
 * in given fills and the texts printed. The fixture gives each test a fresh TestProgramFolder and
 * a 411 by 351 canvas. run picks a chart by index, with today fixed at 2024-06-01 unless a case
 * passes another day. The indexes used here draw accounts (0), the year's income and expenses by
 * month (1 and 2), income and expense categories (3 and 4), and members (5).
 */
#include "data/Database.h"
#include "desktop/ChartRecords.h"
#include "desktop/DesktopCharts.h"
#include "support/OtherProgram.h"
#include "support/Rendering.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class DesktopChartsTest : public ::testing::Test {
protected:
    DesktopChartsTest() { box.resize(411, 351); }
    // The default day makes every 2024 row fall in this year and leaves 2023 rows outside it.
    void run(int index, const QDate& today = QDate(2024, 6, 1)) {
        RunDesktopChart(index, Database::ofProgramFolder(), box, today);
    }

    TestProgramFolder folder;
    ChartCanvas box;
};

// big and who are optional: a null pointer stores a null 项目大类 or 收付款人, and the category chart
// gathers such rows into a group of their own.
void entry(const char* table, const char* day, double amount, const char* big = nullptr,
           const char* who = nullptr) {
    AddRow(QString::fromUtf8(table), {{"时间", QString::fromUtf8(day)},
                                      {"金额", amount},
                                      {"项目大类", big ? QVariant(QString::fromUtf8(big)) : QVariant()},
                                      {"收付款人", who ? QVariant(QString::fromUtf8(who)) : QVariant()}});
}

} // namespace

TEST_F(DesktopChartsTest, MonthsOfTheYearEndOnTheirLastDay) {
    entry("收入表", "2024-2-29", 50);
    entry("收入表", "2024-1-31", 10);
    entry("收入表", "2024-4-30", 30);
    // This row lies outside 2024, so December's bar stays 0 even though 999 falls on that month.
    entry("收入表", "2023-12-31", 999);
    run(1);
    const auto bars = FilledBoxes(box, BarFront);
    // The bar index is 12 - month, so January is bars[11] with 10, February is bars[10] with the
    // leap day's 50, and April is bars[8] with 30.
    ASSERT_EQ(bars.size(), 12u);
    // Bars are drawn from December back to January.
    EXPECT_DOUBLE_EQ(bars[11].to.y(), 10);
    EXPECT_DOUBLE_EQ(bars[10].to.y(), 50);
    EXPECT_DOUBLE_EQ(bars[8].to.y(), 30);
    EXPECT_DOUBLE_EQ(bars[0].to.y(), 0);
    const QStringList texts = PrintedTexts(box);
    EXPECT_TRUE(texts.contains(QStringLiteral("2月")));
    EXPECT_TRUE(texts.contains(QStringLiteral("12月")));
    // Three of the twelve months hold an amount, so nine flags read ￥0.
    EXPECT_EQ(texts.count(QStringLiteral("￥0")), 9);

    run(2); // a year without expenses leaves the box clear
    EXPECT_TRUE(box.drawn().empty());
}

TEST_F(DesktopChartsTest, BigCategoriesGetOneBarEachAndEntriesWithoutOneFormAGroup) {
    entry("支出表", "2024-1-1", 30, "餐饮");
    entry("支出表", "2024-1-2", 20, "餐饮");
    entry("支出表", "2024-1-3", 70, "交通");
    // Amounts are summed per 项目大类: 餐饮 is 30 + 20 = 50, 交通 is 70, and the row without one is 5, so
    // three bars.
    entry("支出表", "2024-1-4", 5);
    run(4);
    EXPECT_EQ(FilledBoxes(box, BarFront).size(), 3u);
    const QStringList texts = PrintedTexts(box);
    EXPECT_TRUE(texts.contains(QStringLiteral("￥50")));
    EXPECT_TRUE(texts.contains(QStringLiteral("￥70")));
    EXPECT_TRUE(texts.contains(QStringLiteral("￥5")));
    run(3); // no income rows: clear
    EXPECT_TRUE(box.drawn().empty());
}

TEST_F(DesktopChartsTest, MembersGetAnIncomeAndAnExpenseBar) {
    AddRow(QStringLiteral("成员表"), {{"用户名", QStringLiteral("妈妈")}, {"用户密码", QStringLiteral("x")}});
    entry("支出表", "2024-1-1", 80, "餐饮", "妈妈");
    entry("收入表", "2024-1-1", 200, "工资", "测试员");
    run(5);
    // Two names each get one bar in each fill, so there are two boxes of BarFront and two of
    // ExpenseFront.
    EXPECT_EQ(FilledBoxes(box, BarFront).size(), 2u);
    EXPECT_EQ(FilledBoxes(box, ExpenseFront).size(), 2u);
    const QStringList texts = PrintedTexts(box);
    EXPECT_TRUE(texts.contains(QStringLiteral("测试员")));
    EXPECT_TRUE(texts.contains(QStringLiteral("妈妈")));
    EXPECT_TRUE(texts.contains(QStringLiteral("￥80")));
    EXPECT_TRUE(texts.contains(QStringLiteral("￥200")));
}

TEST_F(DesktopChartsTest, AccountChartShowsTheFirstSevenAccounts) {
    for (int i = 1; i <= 9; ++i)
        AddRow(QStringLiteral("账户表"), {{"账户名称", QStringLiteral("户%1").arg(i)}, {"初始金额", i * 10}});
    run(0);
    // Nine accounts give only seven bars, so 户7 is the last name printed and 户8 is absent.
    EXPECT_EQ(FilledBoxes(box, BarFront).size(), 7u);
    const QStringList texts = PrintedTexts(box);
    EXPECT_TRUE(texts.contains(QStringLiteral("户7")));
    EXPECT_FALSE(texts.contains(QStringLiteral("户8")));
}

// 工资收入 of about 1.6 million beside +∞ and -∞, written by another program, can't be counted: its
// flag once read "￥0" on the categories' chart, and the months' and the members' charts of the same
// file showed nothing. Each chart says 无法计算 where that sum's bar would stand.
TEST_F(DesktopChartsTest, ASumThatCannotBeCountedSaysSoOnEveryChart) {
    AddRow(QStringLiteral("成员表"), {{"用户名", QStringLiteral("爸爸")}, {"用户密码", QStringLiteral("x")}});
    entry("收入表", "2024-3-5", 1600000, "工资收入", "爸爸");
    {
        // +1e999 and -1e999 beside 1,600,000 leave 爸爸's March 工资收入 with no countable sum. The
        // braces end the OtherProgram before the later rows are added and the charts are drawn.
        const OtherProgram other(
            folder.databasePath(),
            "insert into 收入表 (时间, 金额, 项目大类, 收付款人) values "
            "('2024-03-06', 1e999, '工资收入', '爸爸'), ('2024-03-07', -1e999, '工资收入', '爸爸');");
        ASSERT_TRUE(other.ready());
    }
    entry("收入表", "2024-4-1", 3200, "奖金", "测试员");
    entry("支出表", "2024-3-1", 80, "餐饮", "爸爸");
    struct Case {
        const char* what;
        int chart;
    };
    const Case cases[] = {{"this year's income by month", 1}, {"income by category", 3}, {"members", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.chart);
        const QStringList texts = PrintedTexts(box);
        EXPECT_TRUE(texts.contains(QStringLiteral("无法计算")));
        // The 3200 of the April 奖金 is still printed, so one sum that can't be counted does not
        // blank the rest of the chart.
        EXPECT_TRUE(texts.contains(QStringLiteral("￥3200")));
        ExpectChartTextsReadable(box);
    }
}

// A year whose income came only in November and December beside one large month: its flags were
// thinned onto every second month from 1月, all reading "￥0", and November's 9598.75 and December's
// 1046.50 carried none. Empty months give way first: every month that holds an amount keeps its flag.
TEST_F(DesktopChartsTest, ThinnedFlagsLeaveOutEmptyMonthsBeforeMonthsThatHoldAnAmount) {
    struct Case {
        const char* what;
        const char* table;
        int chart;
        std::vector<std::pair<const char*, double>> entries;
    };
    const Case cases[] = {
        {"income, a large March",
         "收入表",
         1,
         {{"2024-3-8", 123456789.5}, {"2024-11-20", 9598.75}, {"2024-12-2", 1046.50}}},
        {"expenses, a large May",
         "支出表",
         2,
         {{"2024-5-8", 98765432.1}, {"2024-11-20", 9598.75}, {"2024-12-2", 1046.50}, {"2024-1-5", 77777.7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // months holds the expected sum for each month at index month - 1. Each day is parsed with
        // yyyy-M-d so that unpadded days are read correctly.
        std::vector<double> months(12, 0);
        for (const auto& [day, amount] : c.entries) {
            entry(c.table, day, amount);
            months[size_t(QDate::fromString(QString::fromUtf8(day), QStringLiteral("yyyy-M-d")).month() -
                          1)] += amount;
        }
        run(c.chart);
        render(box, QStringLiteral("thinned-flags-%1.png").arg(c.chart));
        const auto flags = FlagsInPixels(box);
        // Fewer than twelve flags shows that thinning took place; without it the checks below
        // would not test the thinned layout.
        ASSERT_LT(flags.size(), 12u) << "no flags thinned";
        ExpectFlagsReadTheirBars(box, months, {});
        ExpectChartTextsReadable(box);
        QStringList amounts;
        for (const FlagInPixels& flag : flags)
            amounts << flag.amount;
        // Every month that holds an amount has a flag that reads it.
        for (double month : months)
            if (month != 0) {
                EXPECT_TRUE(std::any_of(flags.begin(), flags.end(),
                                        [&](const FlagInPixels& flag) {
                                            const auto reads = FlagReads(flag.amount);
                                            // A flag matches when it is within 5% of its month's
                                            // sum, so November's 9598.75 accepts any reading from
                                            // about 9,118.81 to 10,078.69.
                                            return reads && std::fabs(reads->value - month) <= 0.05 * month;
                                        }))
                    << month << " without its flag among " << amounts.join(u' ').toStdString();
            }
    }
}
