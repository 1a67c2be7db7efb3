#include "charts/TextsApart.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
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
    for (int stride = 1; stride <= std::max(n, 1); ++stride) {
        const EvenChoice choice = choiceAt(n, kept, stride);
        if (fits(choice)) return choice;
    }
    // Not even the kept texts fit apart: they alone, and the stride past every other.
    EvenChoice alone{std::vector<bool>(size_t(n), false), std::max(n, 1) + 1, false};
    for (int k : kept)
        if (k >= 0 && k < n) alone.shown[size_t(k)] = true;
    return alone;
}

std::vector<int> LargestAndSmallest(const std::vector<double>& values) {
    if (values.empty()) return {};
    return {int(std::max_element(values.begin(), values.end()) - values.begin()),
            int(std::min_element(values.begin(), values.end()) - values.begin())};
}
