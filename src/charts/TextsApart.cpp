#include "charts/TextsApart.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

EvenChoice choiceAt(int n, const std::vector<int>& kept, int stride) {
    EvenChoice choice{std::vector<bool>(size_t(n), false), stride};
    for (int i = 0; i < n; i += stride)
        choice.shown[size_t(i)] = true;
    for (int k : kept) {
        if (k < 0 || k >= n) continue;
        for (int i = std::max(0, k - stride + 1); i < std::min(n, k + stride); ++i)
            choice.shown[size_t(i)] = false;
    }
    for (int k : kept)
        if (k >= 0 && k < n) choice.shown[size_t(k)] = true;
    return choice;
}

} // namespace

double TextGap(const QFontMetricsF& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("中")) / 2;
}

std::pair<int, int> EvenChoice::reach(int i) const {
    int left = stride;
    int right = stride;
    for (int d = 1; d < stride; ++d) {
        if (left == stride && i - d >= 0 && shown[size_t(i - d)]) left = d;
        if (right == stride && i + d < int(shown.size()) && shown[size_t(i + d)]) right = d;
    }
    return {left, right};
}

EvenChoice ChooseEvenly(int n, const std::vector<int>& kept,
                        const std::function<bool(const EvenChoice&)>& fits) {
    // Strides up to twice the count, where the first text alone reaches across the whole row: a single
    // name too long for the room of its own bar still has that of the row.
    const int widest = 2 * std::max(n, 1);
    for (int stride = 1; stride <= widest; ++stride) {
        const EvenChoice choice = choiceAt(n, kept, stride);
        if (fits(choice)) return choice;
    }
    // Not even the kept texts fit apart: they alone, and the stride past every other.
    EvenChoice alone{std::vector<bool>(size_t(n), false), widest + 1, false};
    for (int k : kept)
        if (k >= 0 && k < n) alone.shown[size_t(k)] = true;
    return alone;
}

std::vector<int> LargestAndSmallest(const std::vector<double>& values) {
    int largest = -1;
    int smallest = -1;
    for (int i = 0; i < int(values.size()); ++i) {
        const double value = values[size_t(i)];
        // A figure that can't be counted is neither.
        if (!std::isfinite(value)) continue;
        if (largest < 0 || value > values[size_t(largest)]) largest = i;
        if (smallest < 0 || value < values[size_t(smallest)]) smallest = i;
    }
    if (largest < 0) return {};
    return {largest, smallest};
}
