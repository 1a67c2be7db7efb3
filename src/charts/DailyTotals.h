#pragma once

#include "data/DailyTotals.h"

// The top edge of the chart's scale, as a multiple of the largest total: opening the account report
// leaves more room above the frame than a query from its query bar.
inline constexpr double DailyTotalsTabTop = 1.4;
inline constexpr double DailyTotalsQueryTop = 1.3;
