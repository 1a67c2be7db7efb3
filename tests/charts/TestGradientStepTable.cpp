/*
 * Pins GradientStepTable, which maps a chart's largest amount to the spacing of the lines that
 * fill its bars. In the income rows the step is the top of the amount's range divided by 500. The
 * ranges end at 1 and 5 times powers of ten, except that 1 to 10 all take 10's step of 0.02. A
 * negative amount takes the step of its size, so -300 gives 1. The fill test then drives
 * RecentAmountsChart for both charts and reads back the lines it drew.
 */
#include "charts/DrawnItems.h"
#include "charts/GradientStepTable.h"
#include "charts/RecentAmountsChart.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    double m;
    double step;
};

class IncomeSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(IncomeSteps, GiveTheRangesStep) {
    EXPECT_DOUBLE_EQ(GradientStepTable(GetParam().m), GetParam().step) << GetParam().m;
}

// Each step holds up to and including its bound and changes just past it: 500 gives 1, but 501
// gives 2, that is 1000/500.
INSTANTIATE_TEST_SUITE_P(
    TableRows, IncomeSteps,
    ::testing::Values(StepCase{1, 0.02}, StepCase{5, 0.02}, StepCase{10, 0.02}, StepCase{10.01, 0.1},
                      StepCase{50, 0.1}, StepCase{50.5, 0.2}, StepCase{100, 0.2}, StepCase{100.5, 1},
                      StepCase{300, 1}, StepCase{500, 1}, StepCase{501, 2}, StepCase{1000, 2},
                      StepCase{1001, 10}, StepCase{5000, 10}, StepCase{5001, 20}, StepCase{10000, 20},
                      StepCase{10001, 100}, StepCase{50000, 100}, StepCase{50001, 200}, StepCase{100000, 200},
                      StepCase{100001, 1000}, StepCase{500000, 1000}, StepCase{500001, 2000},
                      StepCase{1000000, 2000}, StepCase{1000001, 10000}, StepCase{5000000, 10000},
                      StepCase{5000001, 20000}, StepCase{10000000, 20000}));

// Below 1 and above 10,000,000 the ranges go on as the table runs: halving and fifths of the bounds.
INSTANTIATE_TEST_SUITE_P(BeyondTheTable, IncomeSteps,
                         ::testing::Values(StepCase{0.99, 0.002}, StepCase{0.5001, 0.002},
                                           StepCase{0.5, 0.001}, StepCase{0.1001, 0.001},
                                           StepCase{0.1, 0.0002}, StepCase{0.05, 0.0001},
                                           StepCase{0.01, 0.00002}, StepCase{0.003, 0.00001},
                                           StepCase{10000001, 100000}, StepCase{50000000, 100000},
                                           StepCase{50000001, 200000}, StepCase{100000000, 200000},
                                           StepCase{100000001, 1000000}, StepCase{1e12, 2e9},
                                           StepCase{-300, 1}, StepCase{-7.5, 0.02}, StepCase{-0.3, 0.001}));

class ExpenseSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(ExpenseSteps, FillTenTimesAsDenselyAboveAMillion) {
    EXPECT_DOUBLE_EQ(GradientStepTable(GetParam().m, GradientSteps::Expense), GetParam().step)
        << GetParam().m;
}

// Up to a million the expense steps match the income ones. Past it they are a tenth as wide:
// 5,000,001 gives 2000, where the income table gives 20000.
INSTANTIATE_TEST_SUITE_P(Rows, ExpenseSteps,
                         ::testing::Values(StepCase{0.3, 0.001}, StepCase{7.5, 0.02}, StepCase{300, 1},
                                           StepCase{1000000, 2000}, StepCase{1000001, 1000},
                                           StepCase{5000000, 1000}, StepCase{5000001, 2000},
                                           StepCase{10000000, 2000}, StepCase{10000001, 10000},
                                           StepCase{100000001, 100000}));

// Every bar ends, whatever its size: the tallest is filled with 51 to 501 lines (5,001 on the
// expense chart), from the axis up to its top.
TEST(GradientFill, EndsWithABoundedNumberOfLinesForEveryLargestAmount) {
    ChartCanvas box;
    box.resize(327, 147);
    // Multiplying by 1.7 walks about ninety amounts over 21 decades. Since every range is at least
    // twice as wide as its lower end, each range gets at least one amount.
    for (double m = 1e-9; m <= 1e12; m *= 1.7) {
        for (const auto* twin : {&IncomeRecentAmounts, &ExpenseRecentAmounts}) {
            RecentAmountsChart(box, {{m}, {QStringLiteral("01-01")}}, *twin);
            const auto lines = GradientLines(box);
            // With lines from 0 in steps of the table's value there are floor(m/step)+1 of them. m
            // = 1 at step 0.02 gives 51, and m = 10 gives 501. The expense table's finer steps
            // reach 5,000,000/1000+1 = 5001.
            const size_t most = twin->steps == GradientSteps::Income ? 501 : 5001;
            ASSERT_GE(lines.size(), 51u) << m;
            ASSERT_LE(lines.size(), most) << m;
            EXPECT_DOUBLE_EQ(lines.front().from.y(), 0) << m;
            // The relative slack of 1e-12 lets summed steps land a rounding error past m.
            EXPECT_LE(lines.back().from.y(), m * (1 + 1e-12)) << m;
            // One more step would pass m, so the fill stops less than one step below the bar's
            // top.
            EXPECT_GT(lines.back().from.y() + GradientStepTable(m, twin->steps), m) << m;
        }
    }
}

} // namespace
