#include "desktop/Bar3DChart.h"
#include "desktop/ChartRecords.h"

#include <gtest/gtest.h>

namespace {

class ChartTest : public ::testing::Test {
protected:
    ChartTest() { box.resize(411, 351); }
    ChartCanvas box;
};

BarSeries series(std::vector<double> values) {
    BarSeries s;
    for (size_t i = 0; i < values.size(); ++i)
        s.labels << QStringLiteral("账户%1").arg(i + 1);
    s.values = std::move(values);
    return s;
}

} // namespace

TEST_F(ChartTest, OneAccountOfOneHundredDrawsTheWorkedCase) {
    Bar3DChart(box, series({100}), Bar3DStyle::DesktopPage);
    const auto fronts = FilledBoxes(box, BarFront);
    ASSERT_EQ(fronts.size(), 1u);
    EXPECT_DOUBLE_EQ(fronts[0].from.x(), 50);
    EXPECT_DOUBLE_EQ(fronts[0].to.x(), 100);
    EXPECT_DOUBLE_EQ(fronts[0].to.y(), 100);
    const QStringList texts = PrintedTexts(box);
    for (const char* grid : {" 27", " 55", " 82", " 110"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(grid))) << grid;
    EXPECT_TRUE(texts.contains(QStringLiteral("￥100")));
    EXPECT_TRUE(texts.contains(QStringLiteral("账户1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0")));

    // The wall fill: d = 12.5 at s = 0.1 gives 126 lines in the left-wall colour.
    int wall = 0;
    for (const auto& item : box.drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::Line && item.colour == QColor(255, 255, 0)) ++wall;
    EXPECT_EQ(wall, 126);
}

TEST_F(ChartTest, AmountTextsFollowTheStyle) {
    struct Case {
        double value;
        Bar3DStyle style;
        const char* text;
    };
    const std::vector<Case> cases = {
        {2.5, Bar3DStyle::DesktopPage, "￥3"},       {2.5, Bar3DStyle::ChartButton, "￥3"},
        {2.5, Bar3DStyle::StartUp, "￥2"},           {0.4, Bar3DStyle::ChartButton, "￥"},
        {0, Bar3DStyle::ChartButton, "￥0"},         {-50, Bar3DStyle::ChartButton, "-￥50"},
        {1234.5, Bar3DStyle::ChartButton, "￥1235"},
    };
    for (const auto& c : cases) {
        // A second bar of 10 keeps the largest value positive.
        Bar3DChart(box, series({10, c.value}), c.style);
        EXPECT_TRUE(PrintedTexts(box).contains(QString::fromUtf8(c.text))) << c.text;
    }
}

TEST_F(ChartTest, NegativeBalanceStandsFlatOnTheFloor) {
    Bar3DChart(box, series({100, -50}), Bar3DStyle::DesktopPage);
    const auto fronts = FilledBoxes(box, BarFront);
    ASSERT_EQ(fronts.size(), 2u);
    EXPECT_DOUBLE_EQ(fronts[0].to.y(), 0); // drawn right to left: the second bar first
    EXPECT_TRUE(PrintedTexts(box).contains(QStringLiteral("-￥50")));
}

TEST_F(ChartTest, ZeroOrNegativeLargestValueLeavesOnlyClearBoxOrPlaceholder) {
    Bar3DChart(box, series({100}), Bar3DStyle::DesktopPage);
    Bar3DChart(box, series({0, 0}), Bar3DStyle::DesktopPage);
    EXPECT_TRUE(box.drawn().empty());
    Bar3DChart(box, series({-5, 0}), Bar3DStyle::StartUp); // the start-up search begins at 0
    EXPECT_TRUE(box.drawn().empty());
    Bar3DChart(box, series({-5, -3}), Bar3DStyle::DesktopPage);
    EXPECT_EQ(PrintedTexts(box), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(FilledBoxes(box, BarFront).empty());
}

TEST_F(ChartTest, PairedChartFitsEveryBarUnderTheTopGridLine) {
    Paired3DBarChart(box, {QStringLiteral("爸爸"), QStringLiteral("妈妈")}, {200, 0}, {400, 300});
    const auto income = FilledBoxes(box, BarFront);
    const auto expense = FilledBoxes(box, ExpenseFront);
    ASSERT_EQ(income.size(), 2u);
    ASSERT_EQ(expense.size(), 2u);
    for (const auto& bar : expense)
        EXPECT_LE(bar.to.y(), 440);
    // M = 400: w = 100; the income bar of slot 1 spans 100..150, its expense bar 150..200.
    EXPECT_DOUBLE_EQ(income[1].from.x(), 100);
    EXPECT_DOUBLE_EQ(income[1].to.x(), 150);
    EXPECT_DOUBLE_EQ(expense[1].from.x(), 150);
    EXPECT_DOUBLE_EQ(expense[1].to.x(), 200);
    EXPECT_TRUE(PrintedTexts(box).contains(QStringLiteral("￥0")));
}

TEST(Bar3DStepTable, EveryWallHeightGetsAStepThatEndsTheFill) {
    EXPECT_DOUBLE_EQ(Bar3DStepTable(110), 0.1);
    EXPECT_DOUBLE_EQ(Bar3DStepTable(1), 0.002);
    EXPECT_DOUBLE_EQ(Bar3DStepTable(10000000), 2000);
    for (double p : {1e-9, 0.001, 0.55, 0.99, 10000001.0, 3e8, 1e15, 1e100}) {
        const double s = Bar3DStepTable(p);
        EXPECT_GT(s, 0) << p;
        EXPECT_GE(p / s, 500 * 0.999) << p;
        EXPECT_LE(p / s, 5000 * 1.001) << p;
    }
}

TEST_F(ChartTest, TinyAndHugeLargestValuesStillDrawAFiniteChart) {
    for (double largest : {0.5, 1e12}) {
        Bar3DChart(box, series({largest}), Bar3DStyle::ChartButton);
        EXPECT_EQ(FilledBoxes(box, BarFront).size(), 1u);
        EXPECT_LT(box.drawn().size(), 5000u) << largest;
    }
}
