#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The bars of the category totals chart in the order the database gives the groups: each big
// category's name (empty for entries without one) and the sum of its amounts (0 when there is none).
struct CategoryTotals {
    QStringList names;
    std::vector<double> totals;
};

// Where the income and expense charts differ.
struct CategoryTotalsTwin {
    QString table;
    // The x of the value labels, as a multiple of the largest total.
    double labelX;
};

inline const CategoryTotalsTwin IncomeCategoryTotals{QStringLiteral("收入表"), -0.3};
inline const CategoryTotalsTwin ExpenseCategoryTotals{QStringLiteral("支出表"), -0.25};

// How far above its value each value label stands, as a multiple of the largest total: opening the
// categories page puts the labels on their values, opening a category tab 0.05 higher.
inline constexpr double CategoryPageLabelLift = 0;
inline constexpr double CategoryTabLabelLift = 0.05;
