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

// One chart as a page draws it: its box's size and font, what it draws, and the frame its names keep
// to. m is the series' largest value; names stand under bars 1 to n, each bar's stretch of the axis
// reaching the next bar's left edge or, for the last, the right border at border times m.
struct TextsCase {
    const char* name;
    QSize size;
    double points;
    std::function<void(ChartCanvas&)> draw;
    double m;
    QStringList names;
    double border = 1.2;
};

PairedBarSeries paired(const QStringList& names, std::vector<double> first, std::vector<double> second) {
    return {names, std::move(first), std::move(second)};
}

const LoanTotalsChartCall Borrowers{QColor(255, 0, 0), QStringLiteral("账户"), 6, std::pair{10, 12}};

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

TEST_P(ChartTexts, ScaleLabelsShareOneReadableSizeAndEndLeftOfTheAxis) {
    const TextsCase& c = GetParam();
    // Drawn after another drawing has left the box at other sizes, as every page's second opening does.
    EmptyChartFrame(box, u("账户"), 0);
    c.draw(box);
    const auto labels = textsLeftOf(box, axis(), true);
    ASSERT_GE(labels.size(), 6u);
    const double size = labels.front().font.pointSizeF();
    EXPECT_GE(size, 7);
    EXPECT_LE(size, c.points);
    for (const Drawn& label : labels) {
        SCOPED_TRACE(label.text.toStdString());
        EXPECT_EQ(label.font.pointSizeF(), size);
        EXPECT_LE(PrintedRect(box, label).right(), axis() - 1);
        bool number = false;
        label.text.toDouble(&number);
        // Cut only at the smallest size, keeping the sign's blank or the minus and the leading digits.
        if (!number) {
            EXPECT_EQ(size, std::min(7.0, c.points));
            EXPECT_TRUE(label.text.endsWith(Ellipsis));
            EXPECT_TRUE(
                label.text.chopped(1).trimmed().isEmpty() ||
                QRegularExpression(QStringLiteral("^[ -]?\\d*$")).match(label.text.chopped(1)).hasMatch());
        }
        // A label that starts left of the box keeps the blank the box's edge cuts off, not a digit.
        if (PrintedRect(box, label).left() < 0 && !label.text.startsWith(QLatin1Char('-'))) {
            EXPECT_TRUE(label.text.startsWith(QLatin1Char(' ')));
        }
    }
    // The largest size that fits: a quarter point more would push a whole label into the axis. At the
    // smallest size a label was cut because even that was too large.
    const bool anyCut = std::any_of(labels.begin(), labels.end(),
                                    [](const Drawn& label) { return label.text.endsWith(Ellipsis); });
    if (size < c.points && !anyCut) {
        QFont larger = labels.front().font;
        larger.setPointSizeF(size + 0.25);
        const QFontMetricsF metrics(larger, &box);
        bool anyCrosses = false;
        for (const Drawn& label : labels)
            anyCrosses =
                anyCrosses ||
                box.toPixels().map(label.from).x() + metrics.horizontalAdvance(label.text) > axis() - 1;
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

TEST_P(ChartTexts, EveryNameKeepsToItsBarsStretchOfTheAxis) {
    const TextsCase& c = GetParam();
    c.draw(box);
    const auto names = textsLeftOf(box, axis(), false);
    if (c.names.isEmpty()) {
        // The line chart names no bars; every value it prints at its point is printed whole.
        QStringList printed;
        for (const Drawn& text : names)
            printed << text.text;
        EXPECT_TRUE(printed.contains(QStringLiteral(" 98765432.1")));
        EXPECT_TRUE(printed.contains(QStringLiteral(" 5")));
        return;
    }
    ASSERT_GE(names.size(), size_t(c.names.size()));
    const int n = int(c.names.size());
    const double w = c.m / n / 2;
    const QTransform toPixels = box.toPixels();
    bool anyShortened = false;
    double previousRight = -1;
    // Names are printed bar after bar; the recent amounts interleave nothing else under the axis.
    std::vector<Drawn> printed(names.end() - n, names.end());
    for (int i = 1; i <= n; ++i) {
        const Drawn& name = printed[size_t(i - 1)];
        const QString whole = c.names[i - 1];
        SCOPED_TRACE(whole.toStdString());
        const double left = toPixels.map(QPointF((2 * i - 1) * w, 0)).x();
        const double right = toPixels.map(QPointF(i < n ? (2 * i + 1) * w : c.border * c.m, 0)).x();
        const QRectF rect = PrintedRect(box, name);
        EXPECT_GE(rect.left(), left - 1e-9);
        EXPECT_LE(rect.right(), right + 1e-9);
        EXPECT_GE(rect.left(), previousRight);
        previousRight = rect.right();

        const QFontMetricsF metrics(name.font, &box);
        const double room = right - rect.left();
        if (metrics.horizontalAdvance(whole) <= room) {
            EXPECT_EQ(name.text, whole);
            continue;
        }
        anyShortened = true;
        ASSERT_TRUE(name.text.endsWith(Ellipsis)) << name.text.toStdString();
        const QString kept = name.text.chopped(1);
        EXPECT_TRUE(whole.startsWith(kept));
        // As much of the name as fits: one character more would not.
        EXPECT_GT(metrics.horizontalAdvance(whole.left(kept.size() + 1) + Ellipsis), room);
    }
    // The long names of these charts don't fit their bars whole.
    EXPECT_TRUE(anyShortened);
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartTexts, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
