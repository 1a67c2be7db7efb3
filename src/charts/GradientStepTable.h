#pragma once

// Which entry table's chart a step is for: the expense chart fills its bars above 1,000,000 ten times
// as densely as the income chart.
enum class GradientSteps { Income, Expense };

// The spacing of the lines that fill a bar of the recent-amounts chart, for its largest amount m.
// Each step is the upper bound of m's range divided by 500; the ranges follow the pattern
// ... (0.05, 0.1], (0.1, 0.5], (0.5, 1], [1, 10], (10, 50], (50, 100], (100, 500], ... without end
// either way, so the tallest bar takes between 50 and 500 lines whatever its size (on the expense
// chart, above 1,000,000, the bound divided by 5,000: up to 5,000 lines). A negative m is measured
// by its size; m = 0 takes the step of 1.
double GradientStepTable(double m, GradientSteps steps = GradientSteps::Income);
