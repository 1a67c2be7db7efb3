#pragma once

#include <QStringList>
#include <vector>

// The sums of an entry table per big category in the order the database gives the groups: each big
// category's name (empty for entries without one) and the sum of its amounts (0 when there is none).
struct CategoryTotals {
    QStringList names;
    std::vector<double> totals;
};
