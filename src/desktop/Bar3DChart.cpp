#include "desktop/Bar3DChart.h"

#include "charts/BarNames.h"
#include "charts/ScaleLabels.h"
#include "data/AccountQueries.h"
#include "data/Database.h"
#include "desktop/ValueFlags.h"
#include "platform/ChartCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor LeftWall(255, 255, 0);
const QColor Floor(255, 255, 255);

struct BarColours {
    QColor side;
    QColor top;
    QColor front;
};
const BarColours IncomeBar{QColor(150, 0, 0), QColor(200, 0, 0), QColor(255, 0, 0)};
const BarColours ExpenseBar{QColor(0, 100, 0), QColor(0, 120, 0), QColor(0, 200, 0)};

constexpr double UncountedScale = 10;

struct Geometry {
    double w; // bar width of a one-bar slot; the slot pitch is 2w
    double p; // height of the walls and length of the floor
    double d; // depth of the box and of every bar
    double s; // fill spacing
};

// Calls draw(k) for k = 0 to d by s. Counted in whole steps so that rounding can never add or lose one.
template <typename Draw> void fill(double d, double s, Draw draw) {
    const long steps = long(std::floor(d / s + 1e-9));
    for (long j = 0; j <= steps; ++j)
        draw(j * s);
}

void Bar3DChartFrame(ChartCanvas& box, const Geometry& g) {
    // Fitted first: labels too wide for the margin widen it, which moves everything drawn after.
    std::vector<ScaleLabel> labels{{{-0.05 * g.p, 0}, QStringLiteral("0")}};
    // A quarter first: four times a wall near the largest double would overflow.
    for (int i = 1; i <= 4; ++i)
        labels.push_back(NumberScaleLabel({-0.14 * g.p, g.p / 4 * i + g.d}, std::floor(g.p / 4 * i)));
    const FittedScale fitted = FitScaleLabels(box, labels);
    fill(g.d, g.s, [&](double k) {
        box.LineBy({k, k}, {0, g.p}, LeftWall);
        box.LineBy({k, k}, {g.p, 0}, Floor);
    });
    box.Line({0, 0}, {0, g.p});
    box.Line({0, 0}, {g.p, 0});
    box.Line({0, 0}, {g.d, g.d});
    box.LineBy({g.d, g.d}, {0, g.p});
    box.LineBy({g.d, g.d}, {g.p, 0});
    box.LineOnBy({0, g.p});
    box.LineBy({g.p, 0}, {g.d, g.d});
    PrintScaleLabel(box, fitted.labels[0], fitted.font);
    for (int i = 1; i <= 4; ++i) {
        const double y = g.p / 4 * i;
        box.LineBy({0, y}, {g.d, g.d}, std::nullopt, true);
        box.LineOnBy({g.p, 0}, std::nullopt, true);
        PrintScaleLabel(box, fitted.labels[size_t(i)], fitted.font);
    }
}

// The labels under the floor, each centred on the front of its bar (or pair of bars) and fitted to
// it with half the gap on either side, within the floor.
BarNames FitBarLabels(const ChartCanvas& box, const Geometry& g, const QStringList& labels, int n) {
    return FitBarNames(box, UnderBarSlots(g.w, -0.02 * g.p, g.p), labels, n);
}

// Side and top faces as lines, then the front: the bar whose front spans x to x + b.
void barFaces(ChartCanvas& box, const Geometry& g, double x, double b, double v, const BarColours& colours) {
    fill(g.d, g.s, [&](double k) {
        box.LineBy({x + b + k, k}, {0, v}, colours.side);
        box.LineOnBy({-b, 0}, colours.top);
    });
}

// Between the left wall and the back edge of the right: no sign covers the wall or the axis.
FlagStretch flagStretch(const Geometry& g) {
    return {g.d, g.d + g.p};
}

QString amountText(double value, Bar3DStyle style) {
    return FlagAmountText(style == Bar3DStyle::StartUp ? std::floor(value) : value);
}

QStringList amountTexts(const std::vector<double>& values, int n, Bar3DStyle style) {
    QStringList texts;
    for (int i = 0; i < n; ++i)
        texts << amountText(values[i], style);
    return texts;
}

// The largest value a chart is scaled to: the largest that can be counted, from the first value or,
// as the start-up looks for it, from 0. Where none but 0 can be counted beside values that can't, the
// scale of a largest value of 10 holds the flags that say so.
double scaledLargest(const std::vector<double>& values, Bar3DStyle style) {
    std::optional<double> largest;
    if (style == Bar3DStyle::StartUp) largest = 0;
    bool anyUncounted = false;
    for (double v : values) {
        if (!std::isfinite(v))
            anyUncounted = true;
        else if (!largest || v > *largest)
            largest = v;
    }
    if (anyUncounted && largest.value_or(0) == 0) return UncountedScale;
    return largest.value_or(0);
}

// How high a bar stands: a value below 0 flat on the floor, and one that can't be counted not at all.
double barTop(double value) {
    return std::isfinite(value) ? std::max(value, 0.0) : 0.0;
}

// Sets the scale and draws the frame; false when nothing is to be drawn.
std::optional<Geometry> startChart(ChartCanvas& box, double largest, int slotCount) {
    box.Cls();
    if (!std::isfinite(largest) || largest == 0) return std::nullopt;
    if (largest < 0) {
        DesktopChartPlaceholder(box);
        return std::nullopt;
    }
    Geometry g;
    g.w = largest / 2 / slotCount;
    g.p = 1.1 * largest;
    g.d = g.w / 4;
    g.s = Bar3DStepTable(g.p);
    box.Scale(-0.15 * g.p, 1.2 * g.p, 1.12 * g.p, -0.1 * g.p);
    Bar3DChartFrame(box, g);
    return g;
}

} // namespace

double Bar3DStepTable(double p) {
    static const std::vector<std::pair<double, double>> table = {
        {10, 0.002},    {50, 0.01},      {100, 0.02},      {500, 0.1},   {1000, 0.2},
        {5000, 1},      {10000, 2},      {50000, 10},      {100000, 20}, {500000, 100},
        {1000000, 200}, {5000000, 1000}, {10000000, 2000},
    };
    if (p >= 1 && p <= 10000000) {
        for (const auto& [upTo, step] : table)
            if (p <= upTo) return step;
    }
    // Outside the table, the same pattern continued: in a decade 10^k, a step of 10^k/1000 up to
    // 5·10^k and twice that above.
    const double decade = std::pow(10.0, std::floor(std::log10(p)));
    return (p <= 5 * decade ? 1.0 : 2.0) * decade / 1000;
}

std::optional<Bar3DSeries> ReadAccountBalanceSeries(const Database& database) {
    AccountBalances accounts = FirstAccountBalances(database, 7);
    if (accounts.names.isEmpty()) return std::nullopt;
    return Bar3DSeries{std::move(accounts.names), std::move(accounts.balances)};
}

void Bar3DChart(ChartCanvas& box, const Bar3DSeries& series, Bar3DStyle style) {
    const int n = int(series.values.size());
    if (n == 0) {
        box.Cls();
        return;
    }
    const auto g = startChart(box, scaledLargest(series.values, style), n);
    if (!g) return;
    const QStringList amounts = amountTexts(series.values, n, style);
    std::vector<ValueFlagSpot> spots;
    for (int i = 1; i <= n; ++i) {
        const double x = (2 * i - 1) * g->w;
        const double sx = x + g->w - g->w / 3;
        // Each sign may widen into its bar's slot, centred on its stick.
        spots.push_back({i - 1, sx, barTop(series.values[i - 1]), g->w, sx, g->w, g->w, series.values[i - 1],
                         amounts[i - 1]});
    }
    const ValueFlags flags = FitValueFlags(box, spots, g->w, g->p / 18, flagStretch(*g));
    const BarNames labels = FitBarLabels(box, *g, series.labels, n);
    for (int i = n; i >= 1; --i) {
        const double x = (2 * i - 1) * g->w;
        const double v = spots[size_t(i - 1)].barTop;
        barFaces(box, *g, x, g->w, v, IncomeBar);
        box.LineBy({x + 5 * g->w / 4, g->d}, {0, g->p}, std::nullopt, true);
        PrintBarName(box, labels, i - 1);
        box.Box({x, 0}, {x + g->w, v}, IncomeBar.front, true);
    }
    // The flags go over every bar, so that no bar drawn later covers a sign widened to its amount.
    DrawValueFlags(box, spots, flags, g->w);
}

void Paired3DBarChart(ChartCanvas& box, const QStringList& labels, const std::vector<double>& incomes,
                      const std::vector<double>& expenses) {
    const int n = int(std::min(incomes.size(), expenses.size()));
    if (n == 0) {
        box.Cls();
        return;
    }
    std::vector<double> both(incomes.begin(), incomes.begin() + n);
    both.insert(both.end(), expenses.begin(), expenses.begin() + n);
    const auto g = startChart(box, scaledLargest(both, Bar3DStyle::ChartButton), n);
    if (!g) return;
    const double b = g->w / 2;
    const QStringList incomeAmounts = amountTexts(incomes, n, Bar3DStyle::ChartButton);
    const QStringList expenseAmounts = amountTexts(expenses, n, Bar3DStyle::ChartButton);
    // The incomes' flags, then the expenses': the two signs of a slot meet at x + 5w/8, and each may
    // widen away from there into its half of the slot.
    std::vector<ValueFlagSpot> spots;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 1; i <= n; ++i) {
            const double x = (2 * i - 1) * g->w + pass * b;
            const double value = (pass == 0 ? incomes : expenses)[size_t(i - 1)];
            const double meet = (2 * i - 1) * g->w + 5 * g->w / 8;
            spots.push_back({i - 1, x + b - b / 4, barTop(value), b, meet, pass == 0 ? g->w : 0,
                             pass == 0 ? 0 : g->w, value,
                             (pass == 0 ? incomeAmounts : expenseAmounts)[i - 1]});
        }
    const ValueFlags flags = FitValueFlags(box, spots, g->w, g->p / 18, flagStretch(*g));
    const BarNames names = FitBarLabels(box, *g, labels, n);
    for (int i = n; i >= 1; --i) {
        const double x = (2 * i - 1) * g->w;
        const double v = spots[size_t(i - 1)].barTop;
        barFaces(box, *g, x, b, v, IncomeBar);
        box.LineBy({x + 5 * g->w / 4, g->d}, {0, g->p}, std::nullopt, true);
        PrintBarName(box, names, i - 1);
        box.Box({x, 0}, {x + b, v}, IncomeBar.front, true);
    }
    for (int i = n; i >= 1; --i) {
        const double x = (2 * i - 1) * g->w + b;
        const double v = spots[size_t(n + i - 1)].barTop;
        barFaces(box, *g, x, b, v, ExpenseBar);
        box.Box({x, 0}, {x + b, v}, ExpenseBar.front, true);
    }
    // The flags go over every bar, so that no bar drawn later covers a sign widened to its amount.
    DrawValueFlags(box, spots, flags, g->w);
}

void DesktopChartPlaceholder(ChartCanvas& box) {
    // Twips from the top left, as the box has before any chart sets a scale.
    box.Scale(0, 0, 6165, 5265);
    const double W = 6165;
    const double H = 5265;
    box.LineBy({W / 2, 0}, {0, H}, std::nullopt, true);
    box.LineBy({0, H / 2}, {W, 0}, std::nullopt, true);
    box.Print({W / 2 - 200, H / 2 + 100}, QStringLiteral("0"));
}
