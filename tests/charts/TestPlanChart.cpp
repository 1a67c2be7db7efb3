#include "charts/DrawnItems.h"
#include "charts/PlanChart.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace {

using W = WantDrawn;

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// The income tab's chart box, 3,825 x 3,975 twips, in the window's 9-point font.
class PlanChartBox : public ::testing::Test {
protected:
    PlanChartBox() {
        box.resize(255, 265);
        GiveBoxFont(box, 9);
    }
    void draw(const PairedBarSeries& series, double offset = 0.7) {
        PlanChart(
            box, [&series] { return series; }, offset);
    }
    QPointF at(double x, double y) const { return box.toPixels().map(QPointF(x, y)); }

    ChartCanvas box;
};

// One plan of 500 without dates: M = 500, one slot so w = 250; the planned bar reaches the fifth grid
// line and the reached bar lies flat on the axis.
TEST_F(PlanChartBox, OnePlanWithoutDatesFillsTheScaleWithItsPlannedBar) {
    draw({{u("年终奖")}, {500}, {0}});

    std::vector<W> want;
    for (double v : {100, 200, 300, 400, 500}) {
        want.push_back(W::dottedLine({0, v}, {600, v}));
        want.push_back(W::print({-125, v}, QStringLiteral(" %1").arg(v)));
    }
    want.push_back(W::print({-50, 0}, QStringLiteral(" 0")));
    want.push_back(W::filled({250, 0}, {375, 500}, Blue));
    want.push_back(W::outline({250, 0}, {375, 500}));
    want.push_back(W::filled({375, 0}, {500, 0}, Red));
    want.push_back(W::outline({375, 0}, {500, 0}));
    want.push_back(W::line({0, 0}, {0, 600}, 2));
    want.push_back(W::line({0, 0}, {600, 0}));
    want.push_back(W::line({0, 600}, {600, 600}));
    want.push_back(W::line({600, 600}, {600, 0}));
    want.push_back(W::print(CentredName(box, u("年终奖"), box.font(), 375, -10), u("年终奖")));
    ExpectDrawing(box, want, 500);

    EXPECT_EQ(at(-150, 700), QPointF(0, 0));
    EXPECT_EQ(at(650, -100), QPointF(255, 265));
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    EXPECT_DOUBLE_EQ(texts.back().font.pointSizeF(), 10);
}

// A reached amount above every planned one sets the scale, and the planned bars are drawn to it.
TEST_F(PlanChartBox, AReachedAmountAboveEveryPlanSetsTheScale) {
    draw({{u("甲"), u("乙")}, {100, 200}, {50, 400}});

    const auto bars = DrawnOfKind(box, Drawn::Kind::FilledBox);
    ASSERT_EQ(bars.size(), 4u);
    // w = 400 / 2 / 2 = 100: slot i spans (2i - 1)w to 2iw.
    EXPECT_EQ(bars[0].from, QPointF(100, 0));
    EXPECT_EQ(bars[0].to, QPointF(150, 100));
    EXPECT_EQ(bars[0].colour, Blue);
    EXPECT_EQ(bars[3].from, QPointF(350, 0));
    EXPECT_EQ(bars[3].to, QPointF(400, 400));
    EXPECT_EQ(bars[3].colour, Red);
    const std::vector<std::string> printed = PrintedTexts(box);
    ASSERT_GE(printed.size(), 5u);
    EXPECT_EQ(printed[4], " 400");
}

struct EmptyCase {
    const char* name;
    PairedBarSeries series;
    double offset;
    double captionX;
};

class PlanChartEmpty : public PlanChartBox, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(PlanChartEmpty, NothingPlannedNorReachedShowsTheEmptyFrame) {
    draw(GetParam().series, GetParam().offset);
    ExpectEmptyFrame(box, u("计划名称"), GetParam().captionX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanChartEmpty,
    ::testing::Values(EmptyCase{"IncomeNoPlan", {}, 0.7, 5.3}, EmptyCase{"ExpenseNoPlan", {}, 1.0, 5.0},
                      EmptyCase{"IncomeAllZero", {{u("甲"), u("乙")}, {0, 0}, {0, 0}}, 0.7, 5.3},
                      EmptyCase{"ExpenseAllZero", {{u("甲")}, {0}, {0}}, 1.0, 5.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
