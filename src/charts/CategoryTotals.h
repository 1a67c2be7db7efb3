#pragma once

#include "data/CategoryTotals.h"

// Where the income and expense charts differ.
struct CategoryTotalsTwin {
    // The x of the value labels, as a multiple of the largest total.
    double labelX;
};

inline const CategoryTotalsTwin IncomeCategoryTotals{-0.3};
inline const CategoryTotalsTwin ExpenseCategoryTotals{-0.25};

// How far above its value each value label stands, as a multiple of the largest total: opening the
// categories page puts the labels on their values, opening a category tab 0.05 higher.
inline constexpr double CategoryPageLabelLift = 0;
inline constexpr double CategoryTabLabelLift = 0.05;
