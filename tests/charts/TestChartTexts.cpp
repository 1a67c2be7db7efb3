#include "charts/AccountBalanceChart.h"
#include "charts/AccountIncomeExpenseChart.h"
#include "charts/CategoryTotalsChart.h"
#include "charts/DailyTotalsLineChart.h"
#include "charts/DrawnItems.h"
#include "charts/EmptyChartFrame.h"
#include "charts/LineValueChecks.h"
#include "charts/LoanTotalsChart.h"
#include "charts/MemberDebtChart.h"
#include "charts/MemberTotalsChart.h"
#include "charts/PlanChart.h"
#include "charts/RecentAmountsChart.h"
#include "charts/TransferFlowChart.h"
#include "platform/ProgramFonts.h"
#include "support/ChartTexts.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/TableRows.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Ellipsis = QStringLiteral("…");

// Names as households give them, longer than a bar is wide.
const QStringList LongNames = {u("年度储蓄"), u("旅行基金"), u("教育基金"), u("建设银行信用卡"),
                               u("微信零钱通")};

// Longer still, for charts of two bars, whose names have room for several characters.
const QStringList WideNames = {u("日常生活用品及家居维修"), u("孩子的学费和兴趣班")};
const QStringList MemberNames = {u("爸爸的工资卡和奖金"), u("小明的压岁钱")};

std::vector<double> values(std::initializer_list<double> list) {
    return list;
}

// One chart as a page draws it: its box's size and font, what it draws, and its names under bars 1
// to n, the bars standing at (2i - 1)w to 2iw with w = m / n / 2, m the scale's unit.
struct TextsCase {
    const char* name;
    QSize size;
    double points;
    std::function<void(ChartCanvas&)> draw;
    double m;
    QStringList names;
    // Where the row of names ends, as a multiple of m: the right border of the plot.
    double plotRight = 1.2;
    // The values a line chart prints at its points.
    std::vector<double> pointValues = {};
    // Every value below 0: the scale turns over, its labels reading the magnitudes upward.
    bool turnedOver = false;
};

void PrintTo(const TextsCase& c, std::ostream* out) {
    *out << c.name;
}

PairedBarSeries paired(const QStringList& names, std::vector<double> first, std::vector<double> second) {
    return {names, std::move(first), std::move(second)};
}

const LoanTotalsChartCall Borrowers{QColor(255, 0, 0), QStringLiteral("账户"), 6, std::pair{10, 12}};
const LoanTotalsChartCall Lenders{QColor(0, 0, 255), QStringLiteral("账户"), 6, std::nullopt};

// The accounts of the demonstration data, and balances of the size a household's have.
const QStringList DemoAccounts = {u("现金"),   u("建设银行"), u("工商银行"),
                                  u("支付宝"), u("微信零钱"), u("信用卡")};
// Ten characters each.
const QStringList TenCharacterNames = {u("家里抽屉中的现金零钱"), u("农业银行定期存款账户"),
                                       u("招商银行一卡通工资卡"), u("工商银行信用卡还款户"),
                                       u("支付宝余额宝理财账户"), u("微信零钱通日常开销户")};
const std::vector<double> TensOfMillions = {45678901.23, 36543210, 27401234.5, 18271234, 9135617, 23456789};

// Twenty accounts of a family that keeps one per relative, two of them alike in their first character.
const QStringList TwentyAccounts = {u("广发银行"), u("外公"),     u("外婆"),     u("现金"),     u("建设银行"),
                                    u("工商银行"), u("支付宝"),   u("微信零钱"), u("信用卡"),   u("招商银行"),
                                    u("农业银行"), u("交通银行"), u("爷爷"),     u("奶奶"),     u("余额宝"),
                                    u("公积金"),   u("股票账户"), u("基金"),     u("定期存款"), u("零钱通")};
std::vector<double> twentyTotals() {
    std::vector<double> totals;
    for (int i = 0; i < 20; ++i)
        totals.push_back(1000 + 750 * ((i * 7) % 20));
    return totals;
}

// Forty one-character names.
QStringList fortyNames() {
    const QString characters =
        u("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥金木水火土日月星山川风云雨雪春夏秋冬");
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << characters.mid(i, 1);
    return names;
}
std::vector<double> fortyBalances() {
    std::vector<double> balances;
    for (int i = 0; i < 40; ++i)
        balances.push_back(500 + 97 * ((i * 13) % 40));
    return balances;
}

const std::vector<double> TenOrdinaryDays = {6485.27, 6631.48, 1589.76, 1118.51, 9999.99,
                                             1000,    4321.5,  7777.77, 2468.13, 5309.08};
const std::vector<double> MillionsAndBillions = {3000000,      2000000,   1000000,  1000000000,
                                                 999999999.99, 640000000, 73000000, 5};

// n days of amounts from low to high, to the cent (and `past` beyond it, for amounts stored between two
// cents), drawn the same on every run.
std::vector<double> ordinaryDays(int n, double low, double high, double past = 0) {
    std::vector<double> totals;
    unsigned state = 2024u + unsigned(n);
    for (int i = 0; i < n; ++i) {
        state = state * 1103515245u + 12345u;
        const double share = double(state >> 8) / 16777216.0;
        totals.push_back(std::round((low + (high - low) * share) * 100) / 100 + past);
    }
    return totals;
}

// Sums of a file another program wrote: past what 64-bit cents hold, and near the largest a double
// holds, where even 亿亿 leaves hundreds of digits.
const std::vector<double> PastInt64 = {9.3e18, 4.6e18, 1.2e18, 8e17, 5e12, 1};
const std::vector<double> Astronomical = {1e300, 3.5e299, 1.2e299, 8e298, 5e12, 1};
const std::vector<double> AstronomicalSpent = {2.5e299, 0, 9.99e299, 1e15, 3e298, 42};

const std::vector<double> FiveDaysBelowZero = {-4366.36, -1250.4, -2890.05, -310.7, -3702.18};

// Days of March 2024, one for each total, as the account report reads them.
DailyTotals days(std::vector<double> totals) {
    DailyTotals series;
    for (size_t i = 0; i < totals.size(); ++i)
        series.days << QStringLiteral("2024-03-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    series.totals = std::move(totals);
    return series;
}

// The account report's line chart in its own box of the totals.
TextsCase accountReportDays(const char* name, const std::vector<double>& totals, bool turnedOver = false) {
    return {name,
            {251, 289},
            9,
            [totals](ChartCanvas& box) { DailyTotalsLineChart(box, days(totals), DailyTotalsQueryTop); },
            turnedOver ? *std::min_element(totals.begin(), totals.end())
                       : *std::max_element(totals.begin(), totals.end()),
            {},
            1.2,
            totals,
            turnedOver};
}

const std::vector<TextsCase> Cases = {
    {"LoanChartOfMillions",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({3456789.5, 1250000, 80000}), LongNames.first(3)};
             },
             Borrowers);
     },
     3456789.5,
     LongNames.first(3)},
    {"LoanChartBeyondTheSmallestSize",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({123456789012, 5e10}), LongNames.mid(3, 2)};
             },
             Borrowers);
     },
     123456789012,
     LongNames.mid(3, 2)},
    {"SignedLoanChart",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({2500000, -1800000, 0}), LongNames.first(3)};
             },
             Borrowers);
     },
     2500000,
     LongNames.first(3)},
    {"IncomePlanChart",
     {255, 265},
     7.5,
     [](ChartCanvas& box) {
         PlanChart(
             box,
             [] {
                 return paired(LongNames.first(3), {1200000, 300000, 86000}, {950000, 120000, 0});
             },
             0.7);
     },
     1200000,
     LongNames.first(3)},
    {"AccountBalances",
     {249, 183},
     10.5,
     [](ChartCanvas& box) {
         AccountBalanceChart(box, {{9876543.21, 345678, 1200.5, 88, 15000}, LongNames});
     },
     9876543.21,
     LongNames},
    {"AccountIncomeAndExpense",
     {249, 185},
     10.5,
     [](ChartCanvas& box) {
         AccountIncomeExpenseChart(box, [] {
             return paired(LongNames.mid(2, 3), {4567890, 123000, 9000}, {3200000, 456000, 78000});
         });
     },
     4567890,
     LongNames.mid(2, 3)},
    {"TransferFlows",
     {253, 193},
     9,
     [](ChartCanvas& box) {
         TransferFlowChart(box, BarSeries{values({7654321, 2345678, 50000, 1}), LongNames.first(4)});
     },
     7654321,
     LongNames.first(4)},
    {"IncomeCategories",
     {257, 381},
     9,
     [](ChartCanvas& box) {
         CategoryTotalsChart(box, CategoryTotals{LongNames, {56789012, 1234567, 890123, 45678, 9012}},
                             IncomeCategoryTotals.labelX, CategoryTabLabelLift);
     },
     56789012,
     LongNames},
    {"ExpenseCategories",
     {257, 379},
     9,
     [](ChartCanvas& box) {
         CategoryTotalsChart(box, CategoryTotals{WideNames, {3456789, 12}}, ExpenseCategoryTotals.labelX,
                             CategoryTabLabelLift);
     },
     3456789,
     WideNames},
    {"MemberTotals",
     {255, 265},
     9,
     [](ChartCanvas& box) {
         MemberTotalsChart(box, [] {
             return paired({u("爸爸的工资卡"), u("妈妈"), u("小明的压岁钱")}, {8765432, 0, 2000},
                           {234567, 12000, 300});
         });
     },
     8765432,
     {u("爸爸的工资卡"), u("妈妈"), u("小明的压岁钱")}},
    {"MemberDebts",
     {255, 375},
     9,
     [](ChartCanvas& box) {
         MemberDebtChart(box, [] { return paired(MemberNames, {5432100, 0}, {0, 1234567}); });
     },
     5432100,
     MemberNames},
    {"RecentAmounts",
     {257, 200},
     9,
     [](ChartCanvas& box) {
         RecentAmountsChart(box, RecentAmounts{{12345678, 234567, 8900, 100, 45, 7, 9876543},
                                               {u("12-25"), u("12-26"), u("12-27"), u("12-28"), u("日期"),
                                                u("01-02"), u("01-03")}});
     },
     12345678,
     {u("12-25"), u("12-26"), u("12-27"), u("12-28"), u("日期"), u("01-02"), u("01-03")},
     1.1},
    {"DemoAccountBalances",
     {249, 183},
     9,
     [](ChartCanvas& box) {
         AccountBalanceChart(box, {{1523.5, 45210.8, 23000, 3250.66, 880.2, 1200}, DemoAccounts});
     },
     45210.8,
     DemoAccounts},
    {"DemoAccountIncomeAndExpense",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         AccountIncomeExpenseChart(box, [] {
             return paired(DemoAccounts, {3200, 15000, 8000, 1200, 560, 0},
                           {2800, 6400, 3100, 980, 420, 3600});
         });
     },
     15000,
     DemoAccounts},
    {"DemoTransfers",
     {253, 193},
     9,
     [](ChartCanvas& box) {
         TransferFlowChart(box, BarSeries{values({500, 12000, 3000, 800, 200, 1500}), DemoAccounts});
     },
     12000,
     DemoAccounts},
    {"DemoLoans",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({2000, 50000, 12000, 3000, 800, 6000}), DemoAccounts};
             },
             Lenders);
     },
     50000,
     DemoAccounts},
    {"TensOfMillionsOnAccounts",
     {249, 183},
     9,
     [](ChartCanvas& box) {
         AccountBalanceChart(box, {{TensOfMillions.begin(), TensOfMillions.end()}, TenCharacterNames});
     },
     45678901.23,
     TenCharacterNames},
    {"TensOfMillionsOfIncomeAndExpense",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         AccountIncomeExpenseChart(box, [] {
             return paired(TenCharacterNames, TensOfMillions, {1200, 35000000, 0, 8000000, 12, 44000000});
         });
     },
     45678901.23,
     TenCharacterNames},
    {"TensOfMillionsTransferred",
     {253, 193},
     9,
     [](ChartCanvas& box) {
         TransferFlowChart(box, BarSeries{TensOfMillions, TenCharacterNames});
     },
     45678901.23,
     TenCharacterNames},
    {"TensOfMillionsLent",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{TensOfMillions, TenCharacterNames};
             },
             Lenders);
     },
     45678901.23,
     TenCharacterNames},
    {"TensOfMillionsLentAndLost",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({45678901.23, -36543210, 27401234.5, 0, 9135617, -23456789}),
                                  TenCharacterNames};
             },
             Borrowers);
     },
     45678901.23,
     TenCharacterNames},
    {"TensOfMillionsByCategory",
     {257, 381},
     9,
     [](ChartCanvas& box) {
         CategoryTotalsChart(box, CategoryTotals{TenCharacterNames, TensOfMillions},
                             IncomeCategoryTotals.labelX, CategoryTabLabelLift);
     },
     45678901.23,
     TenCharacterNames},
    {"TensOfMillionsByMember",
     {255, 265},
     9,
     [](ChartCanvas& box) {
         MemberTotalsChart(box, [] { return paired(TenCharacterNames, TensOfMillions, TensOfMillions); });
     },
     45678901.23,
     TenCharacterNames},
    {"DailyTotals",
     {545, 200},
     9,
     [](ChartCanvas& box) {
         DailyTotalsLineChart(box, DailyTotals{{u("2024-03-01"), u("2024-03-02")}, {98765432.1, 5}},
                              DailyTotalsTabTop);
     },
     98765432.1,
     {},
     1.2,
     {98765432.1, 5}},
    // A loan saved without an amount counts 0 and turns the chart signed: the names hang under the
    // bottom border, in the layout's 12 points where the box has the room.
    {"LoanSavedWithoutAnAmount",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({3000, 1200, 0}), {u("王芳"), u("李四"), u("张伟")}};
             },
             Borrowers);
     },
     3000,
     {u("王芳"), u("李四"), u("张伟")}},
    // Seven characters where six fit at 7 points: five of them before "…".
    {"NameOneCharacterTooLong",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({3000, -1200, 800}),
                                  {u("中国工商银行"), u("招商银行信用卡"), u("建设银行")}};
             },
             Borrowers);
     },
     3000,
     {u("中国工商银行"), u("招商银行信用卡"), u("建设银行")}},
    {"TwoHundredTrillionTransferred",
     {253, 193},
     9,
     [](ChartCanvas& box) {
         TransferFlowChart(box, BarSeries{values({2e14, 1.5e14, 8e13, 3e13, 1e13, 5e12}), DemoAccounts});
     },
     2e14,
     DemoAccounts},
    {"TwoHundredTrillionOnAccounts",
     {249, 183},
     9,
     [](ChartCanvas& box) {
         AccountBalanceChart(box, {{2e14, 1.5e14, 8e13, 3e13, 1e13, 5e12}, DemoAccounts});
     },
     2e14,
     DemoAccounts},
    {"TwentyTransferAccounts",
     {253, 193},
     9,
     [](ChartCanvas& box) {
         TransferFlowChart(box, BarSeries{twentyTotals(), TwentyAccounts});
     },
     1000 + 750 * 19,
     TwentyAccounts},
    {"TwentyLoans",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{twentyTotals(), TwentyAccounts};
             },
             Lenders);
     },
     1000 + 750 * 19,
     TwentyAccounts},
    {"FortyAccounts",
     {249, 183},
     9,
     [](ChartCanvas& box) {
         const std::vector<double> balances = fortyBalances();
         AccountBalanceChart(box, {{balances.begin(), balances.end()}, fortyNames()});
     },
     500 + 97 * 39,
     fortyNames()},
    {"FortySignedLoans",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 std::vector<double> totals = fortyBalances();
                 totals[4] = -2000;
                 return BarSeries{totals, fortyNames()};
             },
             Borrowers);
     },
     500 + 97 * 39,
     fortyNames()},
    // The navy bar of the first account runs down through its name.
    {"NegativeTransfer",
     {253, 193},
     9,
     [](ChartCanvas& box) {
         TransferFlowChart(box, BarSeries{values({-5000, 12000, 3000, 800, 200, 1500}),
                                          {u("信用卡"), u("现金"), u("建设银行"), u("工商银行"), u("支付宝"),
                                           u("微信零钱")}});
     },
     12000,
     {u("信用卡"), u("现金"), u("建设银行"), u("工商银行"), u("支付宝"), u("微信零钱")}},
    {"NegativeCategory",
     {257, 381},
     9,
     [](ChartCanvas& box) {
         CategoryTotalsChart(box, CategoryTotals{LongNames, {56789, -40000, 8901, 4567, 901}},
                             IncomeCategoryTotals.labelX, CategoryTabLabelLift);
     },
     56789,
     LongNames},
    {"NegativeIncomeOfAnAccount",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         AccountIncomeExpenseChart(box, [] {
             return paired(DemoAccounts, {3200, 15000, -8000, 1200, 560, 0},
                           {2800, 6400, 3100, 980, 420, 3600});
         });
     },
     15000,
     DemoAccounts},
    // The account report's line chart in its own box, the last day's value in trillions.
    {"DailyTotalsEndingInTrillions",
     {251, 289},
     9,
     [](ChartCanvas& box) {
         DailyTotalsLineChart(box, days({5000, 820000, 1234567890120}), DailyTotalsTabTop);
     },
     1234567890120,
     {},
     1.2,
     {5000, 820000, 1234567890120}},
    {"DailyTotalsOfTensOfMillions",
     {251, 289},
     9,
     [](ChartCanvas& box) {
         DailyTotalsLineChart(box, days({45678901.23, 36543210, 27401234.5, 18271234, 9135617, 23456789}),
                              DailyTotalsQueryTop);
     },
     45678901.23,
     {},
     1.2,
     TensOfMillions},
    // Signed scales of hundreds of trillions: the y axis once ran through "-120万亿" … "-200万亿", and
    // past 10^15 the labels read "-1.8e+15".
    {"SignedLoansOfTwoHundredTrillion",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({2e14, -2e14, 1.5e14}), LongNames.first(3)};
             },
             Borrowers);
     },
     2e14,
     LongNames.first(3)},
    {"SignedLoansOfNineQuadrillion",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({9e15, -9e15, 3e15}), LongNames.first(3)};
             },
             Borrowers);
     },
     9e15,
     LongNames.first(3)},
    {"MemberDebtsOfTwoHundredTrillion",
     {255, 375},
     7.5,
     [](ChartCanvas& box) {
         MemberDebtChart(box, [] { return paired(MemberNames, {2e14, 0}, {0, -2e14}); });
     },
     2e14,
     MemberNames},
    // Scale labels once printed 300 digits across the bars.
    {"AstronomicalAccountBalances",
     {249, 183},
     9,
     [](ChartCanvas& box) {
         AccountBalanceChart(box, {{Astronomical.begin(), Astronomical.end()}, DemoAccounts});
     },
     1e300,
     DemoAccounts},
    {"PastInt64OnAccounts",
     {249, 183},
     9,
     [](ChartCanvas& box) {
         AccountBalanceChart(box, {{PastInt64.begin(), PastInt64.end()}, DemoAccounts});
     },
     9.3e18,
     DemoAccounts},
    {"AstronomicalExpenseCategories",
     {257, 379},
     9,
     [](ChartCanvas& box) {
         CategoryTotalsChart(box, CategoryTotals{DemoAccounts, Astronomical}, ExpenseCategoryTotals.labelX,
                             CategoryTabLabelLift);
     },
     1e300,
     DemoAccounts},
    {"AstronomicalMemberTotals",
     {255, 265},
     9,
     [](ChartCanvas& box) {
         MemberTotalsChart(box, [] { return paired(DemoAccounts, Astronomical, AstronomicalSpent); });
     },
     1e300,
     DemoAccounts},
    {"AstronomicalMemberDebts",
     {255, 375},
     9,
     [](ChartCanvas& box) {
         MemberDebtChart(box, [] { return paired(MemberNames, {1e300, 0}, {0, -7e299}); });
     },
     1e300,
     MemberNames},
    {"AstronomicalSignedLoans",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         LoanTotalsChart(
             box,
             [] {
                 return BarSeries{values({1e300, -1.7e300, 3e299}), LongNames.first(3)};
             },
             Borrowers);
     },
     1.7e300,
     LongNames.first(3)},
    {"AstronomicalPlan",
     {255, 265},
     7.5,
     [](ChartCanvas& box) {
         PlanChart(
             box, [] { return paired(DemoAccounts, Astronomical, AstronomicalSpent); }, 0.7);
     },
     1e300,
     DemoAccounts},
    {"AstronomicalIncomeAndExpense",
     {249, 185},
     9,
     [](ChartCanvas& box) {
         AccountIncomeExpenseChart(box, [] { return paired(DemoAccounts, Astronomical, AstronomicalSpent); });
     },
     1e300,
     DemoAccounts},
    {"AstronomicalTransfers",
     {253, 193},
     9,
     [](ChartCanvas& box) {
         TransferFlowChart(box, BarSeries{Astronomical, DemoAccounts});
     },
     1e300,
     DemoAccounts},
    {"AstronomicalRecentAmounts",
     {257, 200},
     9,
     [](ChartCanvas& box) {
         RecentAmountsChart(box, RecentAmounts{{1e300, 234567, 8900, 3.3e299, 45, 7, 9876543},
                                               {u("12-25"), u("12-26"), u("12-27"), u("12-28"), u("日期"),
                                                u("01-02"), u("01-03")}});
     },
     1e300,
     {u("12-25"), u("12-26"), u("12-27"), u("12-28"), u("日期"), u("01-02"), u("01-03")},
     1.1},
    accountReportDays("AstronomicalDays", {5000, 3.5e299, 1e300, 820000}),
    accountReportDays("AstronomicalDaysAllBelowZero", {-5000, -3.5e299, -1e300}, true),
    // Ten ordinary days: their values once ran into one another and lay over the line.
    {"TenOrdinaryDays",
     {251, 289},
     9,
     [](ChartCanvas& box) { DailyTotalsLineChart(box, days(TenOrdinaryDays), DailyTotalsTabTop); },
     9999.99,
     {},
     1.2,
     TenOrdinaryDays},
    {"EightDaysOfMillionsAndBillions",
     {251, 289},
     9,
     [](ChartCanvas& box) { DailyTotalsLineChart(box, days(MillionsAndBillions), DailyTotalsQueryTop); },
     1000000000,
     {},
     1.2,
     MillionsAndBillions},
    // A day below 0 once put its point under the box and the line through its value and the day named.
    {"ANegativeDay",
     {251, 289},
     9,
     [](ChartCanvas& box) {
         DailyTotalsLineChart(box, days({1200, -30000.5, 800, 45000}), DailyTotalsQueryTop);
     },
     45000,
     {},
     1.2,
     {1200, -30000.5, 800, 45000}},
    // Every digit down to the cent, never in exponent form.
    {"DaysOfTensOfTrillions",
     {251, 289},
     9,
     [](ChartCanvas& box) {
         DailyTotalsLineChart(box, days({30000000000000.01, 12345678901234.56}), DailyTotalsTabTop);
     },
     30000000000000.01,
     {},
     1.2,
     {30000000000000.01, 12345678901234.56}},
    // Values once stood nearer another day's point than their own: the smallest of ninety days among
    // the rings of the largest, the first under the fifth day's ring, two days between two cents
    // swapped.
    accountReportDays("NinetyDaysOfTwentyToThreeHundred", ordinaryDays(90, 20, 300)),
    accountReportDays("FifteenOrdinaryDays", ordinaryDays(15, 100, 9000)),
    accountReportDays("ThirtyOneOrdinaryDays", ordinaryDays(31, 100, 9000)),
    accountReportDays("SixtyOrdinaryDays", ordinaryDays(60, 100, 9000)),
    accountReportDays("YearOfOrdinaryDays", ordinaryDays(365, 100, 9000)),
    accountReportDays("TenDaysBetweenTwoCents", ordinaryDays(10, 1000, 9000, 0.005)),
    // Every day below 0 once ran four of five rings and the line out of the top of the box.
    accountReportDays("FiveDaysAllBelowZero", FiveDaysBelowZero, true),
};

class ChartTexts : public ::testing::TestWithParam<TextsCase> {
protected:
    ChartTexts() {
        const TextsCase& c = GetParam();
        box.resize(c.size);
        box.setFont(ProgramFont(QStringLiteral("宋体"), c.points));
    }
    double axis() const { return box.toPixels().map(QPointF(0, 0)).x(); }

    ChartCanvas box;
};

// Scale labels stand left of the axis, names right of it.
std::vector<Drawn> textsLeftOf(const ChartCanvas& box, double axis, bool left) {
    return DrawnWhere(box, [&](const Drawn& item) {
        // A name may start on the axis itself, give or take a rounding.
        return item.kind == Drawn::Kind::Text && (box.toPixels().map(item.from).x() < axis - 0.5) == left;
    });
}

TEST_P(ChartTexts, ScaleLabelsShareOneReadableSizeAndUnitAndReadInOrderLeftOfTheAxis) {
    const TextsCase& c = GetParam();
    // Drawn after another drawing has left the box at other sizes, as every page's second opening does.
    EmptyChartFrame(box, u("账户"), 0);
    c.draw(box);
    const auto labels = textsLeftOf(box, axis(), true);
    ASSERT_GE(labels.size(), 6u);
    // The labels end before the axis, or before the ring of a line chart's first day where it reaches
    // left over the axis.
    double end = axis();
    for (const Drawn& circle : DrawnOfKind(box, Drawn::Kind::Circle))
        end = std::min(end, box.paintedAreas(circle).front().left());
    const double size = ExpectScaleReadsInOrder(box, labels, end, c.turnedOver);
    EXPECT_LE(size, c.points);
    // No label starts left of the box, where its edge would cut off a minus sign or a digit.
    for (const Drawn& label : labels)
        EXPECT_GE(PrintedLine(box, label).left(), 0) << label.text.toStdString();
    // The largest size that fits: a quarter point more would push a whole label into the axis.
    if (size < c.points) {
        QFont larger = labels.front().font;
        larger.setPointSizeF(size + 0.25);
        const QFontMetricsF metrics(larger, &box);
        bool anyCrosses = false;
        for (const Drawn& label : labels) {
            // With the blank a positive number gives up only at the smallest size.
            const bool blankGone =
                *ScaleLabelValue(label.text) > 0 && !label.text.startsWith(QLatin1Char(' '));
            const QString whole = blankGone ? QLatin1Char(' ') + label.text : label.text;
            anyCrosses = anyCrosses || box.toPixels().map(label.from).x() + metrics.horizontalAdvance(whole) >
                                           ChartCanvas::PixelEdge(end - 1);
        }
        EXPECT_TRUE(anyCrosses);
    }
    render(box, QStringLiteral("chart-texts-%1.png").arg(QString::fromUtf8(c.name)));
}

TEST_P(ChartTexts, TheSameChartDrawnAgainPrintsItsLabelsAtTheSameSize) {
    const TextsCase& c = GetParam();
    c.draw(box);
    const auto first = textsLeftOf(box, axis(), true);
    c.draw(box);
    const auto second = textsLeftOf(box, axis(), true);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].text, first[i].text);
        EXPECT_EQ(second[i].font.pointSizeF(), first[i].font.pointSizeF());
    }
}

TEST_P(ChartTexts, NamesShareOneSizeAndKeepOutOfEachOthersWayKeepingTheirFirstCharacters) {
    const TextsCase& c = GetParam();
    EmptyChartFrame(box, u("账户"), 0);
    c.draw(box);
    const auto texts = textsLeftOf(box, axis(), false);
    if (c.names.isEmpty()) {
        // The line chart names no bars. The values it prints read their days' totals whole.
        QStringList printed;
        for (const Drawn& text : texts)
            if (!text.text.endsWith(u("日"))) printed << text.text;
        QStringList whole;
        for (double value : c.pointValues)
            whole << ChartCanvas::NumberText(value);
        for (const QString& text : printed)
            EXPECT_TRUE(whole.contains(text)) << text.toStdString();
        // Each reads as its own day's, keeping the gap names keep from the values beside it: merely
        // not touching, "6485.27" and "6631.48" read as one number. The first, the last, the largest
        // and the smallest are printed wherever they can stand so.
        ExpectLineValuesReadAsTheirDays(box, c.pointValues);
        return;
    }
    // The names are the texts under the axis, printed bar after bar, under the lowest solid line across
    // the plot: the x axis, or the bottom border of a signed chart.
    const double xAxis = box.toPixels().map(QPointF(0, 0)).y();
    std::vector<Drawn> names;
    for (const Drawn& text : texts)
        if (PrintedLine(box, text).top() > xAxis) names.push_back(text);
    ASSERT_FALSE(names.empty());
    const double namesTop = box.toPixels().map(names.front().from).y();
    double lineAbove = xAxis;
    for (const Drawn& line : DrawnWhere(box, [](const Drawn& item) {
             return item.kind == Drawn::Kind::Line && !item.dotted && item.from.y() == item.to.y() &&
                    item.from.x() != item.to.x();
         })) {
        const double y = box.toPixels().map(line.from).y();
        if (y < namesTop) lineAbove = std::max(lineAbove, y);
    }
    const int n = int(c.names.size());
    const double w = std::fabs(box.toPixels().map(QPointF(c.m / n / 2, 0)).x() - axis());
    ExpectNamesFitTheirBars(box, names, c.names, axis() + 1.5 * w, 2 * w, axis(),
                            box.toPixels().map(QPointF(c.plotRight * c.m, 0)).x(), lineAbove,
                            box.font().pointSizeF());
    render(box, QStringLiteral("chart-names-%1.png").arg(QString::fromUtf8(c.name)));
}

// What a user reads: every text whole, inside the box, on a ground of its own, clear of the axes, the
// borders, the bars and the other texts.
TEST_P(ChartTexts, EveryTextReadsWholeClearOfTheFrameTheBarsAndTheOtherTexts) {
    const TextsCase& c = GetParam();
    EmptyChartFrame(box, u("账户"), 0);
    c.draw(box);
    ExpectChartTextsReadable(box);
    render(box, QStringLiteral("chart-readable-%1.png").arg(QString::fromUtf8(c.name)));
}

// A single bar whose name does not fit the room of its bar once went without a name: the room of the
// whole row was never tried. It keeps its first characters before "…".
TEST(SingleBarNames, KeepTheirFirstCharactersWhereTheyDoNotFit) {
    struct Case {
        const char* name;
        QSize size;
        std::function<void(ChartCanvas&, const QStringList&)> draw;
    };
    const QStringList longName = {u("中国工商银行股份有限公司北京分行营业部")};
    const Case cases[] = {
        // Boxes as low as this have room for one line of names only.
        {"NarrowLowTransferChart",
         {40, 150},
         [](ChartCanvas& box, const QStringList& names) {
             TransferFlowChart(box, BarSeries{values({5000}), names});
         }},
        {"LowTransferChart",
         {55, 150},
         [](ChartCanvas& box, const QStringList& names) {
             TransferFlowChart(box, BarSeries{values({5000}), names});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartCanvas box;
        box.resize(c.size);
        box.setFont(ProgramFont(QStringLiteral("宋体"), 9));
        c.draw(box, longName);
        render(box, QStringLiteral("single-bar-name-%1.png").arg(QString::fromUtf8(c.name)));
        std::vector<Drawn> named;
        for (const Drawn& text : DrawnOfKind(box, Drawn::Kind::Text))
            if (text.text.startsWith(longName.front().front())) named.push_back(text);
        ASSERT_EQ(named.size(), 1u) << "no name under the bar";
        EXPECT_TRUE(named.front().text.endsWith(Ellipsis));
        EXPECT_TRUE(longName.front().startsWith(named.front().text.chopped(1)));
        // Under the axis and inside the box (so narrow a box has no room for its scale labels).
        const QRectF ink = PrintedLine(box, named.front());
        EXPECT_TRUE(QRectF(0, 0, box.width(), box.height()).contains(ink));
        EXPECT_GT(ink.top(), box.toPixels().map(QPointF(0, 0)).y() + 1);
        EXPECT_GE(PrintedPoints(named.front().font), 7);
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartTexts, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
