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

namespace {

EvenChoice evenlyWithKept(int n, const std::vector<int>& kept,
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

// Evenly among the texts that hold something alone: every one of them, or every second (third, …) of
// them, the kept ones always among them, each with the room up to the next printed.
EvenChoice amongHolding(int n, const std::vector<int>& holding, const std::vector<int>& kept,
                        const std::function<bool(const EvenChoice&)>& fits) {
    const int m = int(holding.size());
    std::vector<int> keptAt;
    for (int j = 0; j < m; ++j)
        if (std::find(kept.begin(), kept.end(), holding[size_t(j)]) != kept.end()) keptAt.push_back(j);
    // The room of a text reaches as far as the next one printed, however far that is.
    const int across = 2 * std::max(n, 1);
    for (int stride = 1; stride <= 2 * std::max(m, 1); ++stride) {
        const EvenChoice among = choiceAt(m, keptAt, stride);
        EvenChoice choice{std::vector<bool>(size_t(n), false), across};
        for (int j = 0; j < m; ++j)
            choice.shown[size_t(holding[size_t(j)])] = among.shown[size_t(j)];
        if (fits(choice)) return choice;
    }
    EvenChoice alone{std::vector<bool>(size_t(n), false), across, false};
    for (int k : kept)
        if (k >= 0 && k < n) alone.shown[size_t(k)] = true;
    return alone;
}

} // namespace

EvenChoice ChooseEvenly(int n, const std::vector<int>& kept,
                        const std::function<bool(const EvenChoice&)>& fits,
                        const std::vector<bool>& givesWay) {
    std::vector<int> holding;
    for (int i = 0; i < n; ++i)
        if (size_t(i) >= givesWay.size() || !givesWay[size_t(i)] ||
            std::find(kept.begin(), kept.end(), i) != kept.end())
            holding.push_back(i);
    if (int(holding.size()) == n) return evenlyWithKept(n, kept, fits);
    // Every text that holds something, and the others evenly where they leave room.
    const EvenChoice all = evenlyWithKept(n, holding, fits);
    if (all.fits) return all;
    EvenChoice chosen = amongHolding(n, holding, kept, fits);
    if (!chosen.fits) return chosen;
    // Then each other text that holds something wherever it still fits, from the first: one the even
    // choice passed over beside a kept text that gives way.
    bool lastFitted = true;
    for (int i : holding) {
        if (chosen.shown[size_t(i)]) continue;
        EvenChoice more = chosen;
        more.shown[size_t(i)] = true;
        lastFitted = fits(more);
        if (lastFitted) chosen = std::move(more);
    }
    // The caller keeps what the last trial fitted.
    if (!lastFitted) fits(chosen);
    return chosen;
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
