/*
 * Tests the frame of the scaled category charts and the pieces bars are drawn with.
 * OpenScaledChartFrame is checked for its baseline, its dotted grid lines and its labels at the
 * rounded-down fifths of the maximum m. CloseScaledChartFrame is checked for its borders and axes
 * in either order, and both leave the pen one pixel wide. Frame parameters are fractions of m, so
 * the box's pixel corners land on (leftEdge * m, topEdge * m) and (rightEdge * m, bottomEdge * m).
 * ScaledChartMaximum, BarSlotOf and ChartBar are each checked on their own with worked values.
 */
#include "charts/BarSlot.h"
#include "charts/ChartBar.h"
#include "charts/DrawnItems.h"
#include "charts/ScaledChartFrame.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

using W = WantDrawn;

// The frame of the category charts, with its value labels raised as a category tab raises them.
const ScaledChartFrameParameters CategoryFrame{.leftEdge = -0.3,
                                               .topEdge = 1.4,
                                               .rightEdge = 1.3,
                                               .bottomEdge = -0.2,
                                               .lift = 0.05,
                                               .gridLength = 1.2,
                                               .labelX = -0.3,
                                               .labelLift = 0.05,
                                               .zeroLabelPoint = {-0.1, 0}};

// A chart box of the categories page: 3,855 x 5,715 twips.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() { box.resize(257, 381); }
    ChartCanvas box;
};

// Writes a label as the frame does, with a leading space taking the place of the minus sign for
// values that are not negative: 5 gives " 5" and -2 gives "-2".
QString number(double value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}

// m is the chart's maximum; values are the five expected labels, the fifths of m rounded down.
struct GridCase {
    double m;
    std::vector<double> values;
};

class GridValues : public FrameTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridValues, StandAboveTheRaisedBaselineAtTheWholePartsOfFifths) {
    const double m = GetParam().m;
    // Matches CategoryFrame.lift, so lines and labels stand 0.05 m above their values.
    const double lift = 0.05 * m;
    OpenScaledChartFrame(box, m, CategoryFrame);

    // The raised baseline, drawn with a 2-pixel pen across gridLength * m.
    std::vector<W> want{W::line({0, lift}, {1.2 * m, lift}, 2)};
    for (double g : GetParam().values) {
        want.push_back(W::dottedLine({0, g + lift}, {1.2 * m, g + lift}));
        want.push_back(W::print({-0.3 * m, g + lift}, number(g)));
    }
    want.push_back(W::print({-0.1 * m, 0}, QStringLiteral(" 0")));
    ExpectDrawing(box, want, m);

    EXPECT_EQ(box.toPixels().map(QPointF(-0.3 * m, 1.4 * m)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(1.3 * m, -0.2 * m)), QPointF(257, 381));
    EXPECT_EQ(box.drawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Maxima, GridValues,
    ::testing::Values(GridCase{5000, {1000, 2000, 3000, 4000, 5000}}, GridCase{7, {1, 2, 4, 5, 7}},
                      // The first line lies on the baseline, the second and third coincide.
                      GridCase{3, {0, 1, 1, 2, 3}}, GridCase{7.5, {1, 3, 4, 6, 7}},
                      // The scale turns over: the labels are the negative whole parts.
                      GridCase{-7, {-2, -3, -5, -6, -7}}));

TEST_F(FrameTest, WithoutLiftTheGridStandsOnItsValuesWithoutABaseline) {
    const ScaledChartFrameParameters flat{.leftEdge = -0.2,
                                          .topEdge = 1.3,
                                          .rightEdge = 1.3,
                                          .bottomEdge = -0.2,
                                          .lift = 0,
                                          .gridLength = 1.1,
                                          .labelX = -0.2,
                                          .labelLift = 0,
                                          .zeroLabelPoint = {-0.1, 0.02}};
    // With m = 10 the grid lies at 2 to 10 and runs to 1.1 * 10 = 11, and the zero label sits at
    // zeroLabelPoint * m = (-1, 0.2).
    OpenScaledChartFrame(box, 10, flat);
    std::vector<W> want;
    for (double g : {2, 4, 6, 8, 10}) {
        want.push_back(W::dottedLine({0, g}, {11, g}));
        want.push_back(W::print({-2, g}, number(g)));
    }
    want.push_back(W::print({-1, 0.2}, QStringLiteral(" 0")));
    ExpectDrawing(box, want, 10);
    EXPECT_EQ(box.toPixels().map(QPointF(-2, 13)), QPointF(0, 0));
}

TEST_F(FrameTest, GridLinesCanStandAtExactFifthsUnderWholeLabels) {
    ScaledChartFrameParameters exact = CategoryFrame;
    exact.lift = 0;
    exact.labelLift = 0.03;
    // Lines stand at the exact fifths of 7 (1.4, 2.8 and so on) while labels keep the rounded-down
    // values, raised by labelLift * m = 0.21 and placed at labelX * m = -2.1.
    exact.gridAtWholeValues = false;
    OpenScaledChartFrame(box, 7, exact);
    std::vector<W> want;
    const double fifths[5] = {1.4, 2.8, 4.2, 5.6, 7};
    const double labels[5] = {1, 2, 4, 5, 7};
    for (int k = 0; k < 5; ++k) {
        want.push_back(W::dottedLine({0, fifths[k]}, {8.4, fifths[k]}));
        want.push_back(W::print({-2.1, fifths[k] + 0.21}, number(labels[k])));
    }
    want.push_back(W::print({-0.7, 0}, QStringLiteral(" 0")));
    ExpectDrawing(box, want, 7);
}

struct ClosingCase {
    const char* name;
    bool axesOverBorders;
    std::vector<W> lines;
};

class ClosingHalf : public FrameTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingHalf, DrawsBordersAndAxesAndLeavesAThinPen) {
    ScaledChartFrameParameters frame = CategoryFrame;
    frame.axesOverBorders = GetParam().axesOverBorders;
    // Starting with a 2-pixel pen shows that closing sets it back to 1.
    box.setDrawWidth(2);
    CloseScaledChartFrame(box, 50, frame);
    ExpectDrawing(box, GetParam().lines, 50);
    EXPECT_EQ(box.drawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ClosingHalf,
    ::testing::Values(ClosingCase{"AxesLastOverTheBars",
                                  true,
                                  {W::line({0, 60}, {60, 60}), W::line({60, 60}, {60, 0}),
                                   W::line({0, 0}, {0, 60}, 2), W::line({0, 0}, {60, 0}, 2)}},
                      ClosingCase{"ThickYAxisFirst",
                                  false,
                                  {W::line({0, 0}, {0, 60}, 2), W::line({0, 0}, {60, 0}),
                                   W::line({0, 60}, {60, 60}), W::line({60, 60}, {60, 0})}}),
    [](const auto& info) { return std::string(info.param.name); });

// Non-finite values are skipped, and the result is the largest remaining value; it is empty when
// no value remains or that value is 0.
TEST(ScaledChartMaxima, AreTheLargestValueUnlessTheScaleWouldHaveNoExtent) {
    const double endless = std::numeric_limits<double>::infinity();
    struct MaximumCase {
        std::vector<double> values;
        std::optional<double> m;
    };
    const MaximumCase cases[] = {
        {{}, std::nullopt},
        {{0, 0}, std::nullopt},
        {{-5, 0}, std::nullopt},
        {{3, 7, -2}, 7},
        {{-7, -5}, -5},
        {{endless, 4}, 4},
        {{-endless, 4}, 4},
        {{0.5}, 0.5},
        // A value that can't be counted counts for no scale.
        {{std::numeric_limits<double>::quiet_NaN(), 3}, 3},
        {{endless}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaledChartMaximum(c.values), c.m) << c.values.size();
}

// The cases fit left = (2i - 1) m / (2n) and right = i m / n: bar 2 of 3 with m = 300 spans 150 to
// 200, and bar 2 of 4 with m = -8 spans -3 to -4.
TEST(BarSlots, PlaceEachBarAfterAGapOfItsOwnWidth) {
    struct SlotCase {
        int i, n;
        double m, left, right;
    };
    const SlotCase cases[] = {
        {1, 1, 10, 5, 10},     {1, 3, 300, 50, 100}, {2, 3, 300, 150, 200},
        {3, 3, 300, 250, 300}, {2, 4, -8, -3, -4},   {1, 2, 0.5, 0.125, 0.25},
    };
    for (const auto& c : cases) {
        const BarSlot slot = BarSlotOf(c.i, c.n, c.m);
        EXPECT_DOUBLE_EQ(slot.left, c.left) << c.i << " of " << c.n << ", m " << c.m;
        EXPECT_DOUBLE_EQ(slot.right, c.right) << c.i << " of " << c.n << ", m " << c.m;
    }
    // Whatever the count, the last bar ends at the largest value and the slots do not overlap.
    for (int n = 1; n <= 60; ++n) {
        EXPECT_NEAR(BarSlotOf(n, n, 7.3).right, 7.3, 1e-12) << n;
        for (int i = 2; i <= n; ++i)
            ASSERT_LT(BarSlotOf(i - 1, n, 7.3).right, BarSlotOf(i, n, 7.3).left) << i << " of " << n;
    }
}

TEST_F(FrameTest, ABarIsFilledThenOutlinedInBlackWithAThinPen) {
    box.Scale(-1, 14, 13, -2);
    box.setDrawWidth(2);
    const QColor blue(10, 20, 230);
    // Five arguments draw the bar from 0 up to the value; a sixth, as in the third call, makes the
    // fifth the bottom, so that bar spans 9 to 9.5.
    ChartBar(box, blue, 2, 4, 9);
    ChartBar(box, blue, 5, 7, -1.5);
    ChartBar(box, blue, 2, 4, 9, 9.5);
    ExpectDrawing(box,
                  {W::filled({2, 0}, {4, 9}, blue), W::outline({2, 0}, {4, 9}),
                   W::filled({5, 0}, {7, -1.5}, blue), W::outline({5, 0}, {7, -1.5}),
                   W::filled({2, 9}, {4, 9.5}, blue), W::outline({2, 9}, {4, 9.5})},
                  10);
    EXPECT_EQ(box.drawWidth(), 1);
}

} // namespace
