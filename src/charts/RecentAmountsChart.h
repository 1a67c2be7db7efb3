#pragma once

#include "charts/RecentAmounts.h"

class ChartCanvas;

// Clears the box and draws the amounts as bars fading from red at the axis to white at their tops,
// under a dotted value grid at fifths of the largest amount, each bar with its label under the axis.
// No bars, or a largest amount of 0, show the empty frame captioned "账户"; a largest amount beyond every
// number either way, or any amount that can't be counted (not a number), the empty frame captioned
// UncountedFigureText. When every amount is negative the scale turns over on both axes. The box's font
// size is left as it was; the pen ends at width 1.
void RecentAmountsChart(ChartCanvas& box, const RecentAmounts& series,
                        const RecentAmountsTwin& twin = IncomeRecentAmounts);
