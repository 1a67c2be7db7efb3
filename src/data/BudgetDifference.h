#pragma once

#include "data/AmountSum.h"

#include <QString>

// A month's spending on a subcategory less its budget, both sums of stored amounts (an empty one counts
// 0), as plain number text: positive when the spending is over the budget, "0" when they are equal.
// Worked in cents, so that 300.3 less 100.1 reads 200.2; a difference with a sum that can't be counted
// says so.
QString BudgetDifference(const AmountSum& spending, const AmountSum& budget);
