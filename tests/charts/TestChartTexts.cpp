#include "charts/AccountBalanceChart.h"
#include "charts/AccountIncomeExpenseChart.h"
#include "charts/CategoryTotalsChart.h"
#include "charts/DailyTotalsLineChart.h"
#include "charts/DrawnItems.h"
#include "charts/EmptyChartFrame.h"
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
};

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
     {u("12-25"), u("12-26"), u("12-27"), u("12-28"), u("日期"), u("01-02"), u("01-03")}},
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
     {}},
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
        return item.kind == Drawn::Kind::Text && (box.toPixels().map(item.from).x() < axis) == left;
    });
}

TEST_P(ChartTexts, ScaleLabelsShareOneReadableSizeAndUnitAndReadInOrderLeftOfTheAxis) {
    const TextsCase& c = GetParam();
    // Drawn after another drawing has left the box at other sizes, as every page's second opening does.
    EmptyChartFrame(box, u("账户"), 0);
    c.draw(box);
    const auto labels = textsLeftOf(box, axis(), true);
    ASSERT_GE(labels.size(), 6u);
    const double size = ExpectScaleReadsInOrder(box, labels, axis());
    EXPECT_LE(size, c.points);
    for (const Drawn& label : labels) {
        // A label that starts left of the box keeps the blank the box's edge cuts off, not a digit.
        if (PrintedRect(box, label).left() < 0 && !label.text.startsWith(QLatin1Char('-'))) {
            EXPECT_TRUE(label.text.startsWith(QLatin1Char(' '))) << label.text.toStdString();
        }
    }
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
            anyCrosses = anyCrosses ||
                         box.toPixels().map(label.from).x() + metrics.horizontalAdvance(whole) > axis() - 1;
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
        // The line chart names no bars; every value it prints at its point is printed whole.
        QStringList printed;
        for (const Drawn& text : texts)
            printed << text.text;
        EXPECT_TRUE(printed.contains(QStringLiteral(" 98765432.1")));
        EXPECT_TRUE(printed.contains(QStringLiteral(" 5")));
        return;
    }
    const int n = int(c.names.size());
    ASSERT_GE(texts.size(), size_t(n));
    // Names are printed bar after bar, after everything else right of the axis.
    const std::vector<Drawn> names(texts.end() - n, texts.end());
    const double w = std::fabs(box.toPixels().map(QPointF(c.m / n / 2, 0)).x() - axis());
    ExpectNamesFitTheirBars(box, names, c.names, axis() + 1.5 * w, 2 * w, axis(), box.font().pointSizeF());
    render(box, QStringLiteral("chart-names-%1.png").arg(QString::fromUtf8(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartTexts, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
