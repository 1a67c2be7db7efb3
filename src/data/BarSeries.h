#pragma once

#include <QStringList>
#include <vector>

// One bar per name, in the order they are drawn: bar i stands over value i with name i under it. A
// name that is missing or empty leaves its bar without a caption.
struct BarSeries {
    std::vector<double> values;
    QStringList names;
};
