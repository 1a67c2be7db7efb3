#pragma once

#include <QStringList>
#include <vector>

// Two bars per name, in the order they are drawn: slot i holds first[i] on its left and second[i] on
// its right, with names[i] under it. A value that is missing counts 0.
struct PairedBarSeries {
    QStringList names;
    std::vector<double> first;
    std::vector<double> second;
};
