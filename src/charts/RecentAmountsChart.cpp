#include "charts/RecentAmountsChart.h"

#include "charts/BarNames.h"
#include "charts/EmptyChartFrame.h"
#include "charts/FlatChartFrame.h"
#include "charts/GradientStepTable.h"
#include "charts/ScaleLabels.h"
#include "data/ValueText.h"
#include "platform/ChartCanvas.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace {

const QString EmptyCaption = QStringLiteral("账户");

// Green and blue of a gradient line, so that the bar turns white at its top.
int Whiteness(double y, double ratio) {
    return std::clamp(int(std::nearbyint(y * ratio)), 0, 255); // halves to even
}

void GradientLines(ChartCanvas& box, double left, double width, double amount, double step, double ratio) {
    // Counting the lines instead of adding up the step keeps the last line at the bar's top despite
    // rounding; a negative amount gets none.
    const double lastLine = std::floor(amount / step + 1e-9);
    if (!(lastLine >= 0) || !std::isfinite(lastLine)) return;
    for (long i = 0; i <= long(lastLine); ++i) {
        const double y = double(i) * step;
        const int whiteness = Whiteness(y, ratio);
        box.Line({left, y}, {left + width, y}, QColor(255, whiteness, whiteness));
    }
}

} // namespace

void RecentAmountsChart(ChartCanvas& box, const RecentAmounts& series, const RecentAmountsTwin& twin) {
    const auto& v = series.amounts;
    const int n = int(v.size());
    if (n == 0) {
        EmptyChartFrame(box, EmptyCaption, 0);
        return;
    }
    // An amount that can't be counted leaves no largest amount to scale to.
    double m = v.front();
    for (double amount : v)
        if (std::isnan(amount) || amount >= m) m = amount;
    box.Cls();
    if (m == 0) {
        EmptyChartFrame(box, EmptyCaption, 0);
        return;
    }
    // No scale holds a largest amount beyond every number, below every number or that can't be
    // counted: the frame says the chart can't be drawn, instead of a blank box.
    if (!std::isfinite(m)) {
        EmptyChartFrame(box, UncountedFigureText, 0);
        return;
    }
    const double w = m / n / 2;
    const double top = 1.2 * m;
    const double right = 1.1 * m;
    const bool dotted = true;
    FlatChartScale(box, m);

    std::vector<ScaleLabel> labels;
    for (int k = 1; k <= 5; ++k) {
        const double y = std::floor(k * m / 5);
        labels.push_back(NumberScaleLabel({-0.15 * m, y + 0.03 * m}, y));
    }
    labels.push_back({{-0.1 * m, 0.03 * m}, QStringLiteral("0")});
    const FittedScale fitted = FitScaleLabels(box, labels);
    for (int k = 1; k <= 5; ++k) {
        const double y = std::floor(k * m / 5);
        box.Line({0, y}, {right, y}, std::nullopt, dotted);
        PrintScaleLabel(box, fitted.labels[size_t(k - 1)], fitted.font);
    }
    PrintScaleLabel(box, fitted.labels.back(), fitted.font);

    const double step = GradientStepTable(m, twin.steps);
    double ratio = 0; // a bar of 0 keeps the previous bar's ratio
    const BarNames names = FitBarNames(box, UnderBarSlots(w, 0, right), series.labels, n);
    double x = w;
    for (int i = 0; i < n; ++i) {
        const double r = x + w;
        box.setDrawWidth(1);
        if (v[i] != 0) ratio = 255 / v[i];
        box.Line({r - w / 2, 0}, {r - w / 2, top}, std::nullopt, dotted);
        GradientLines(box, x, w, v[i], step, ratio);
        box.Box({x, 0}, {r, v[i]}, QColor(0, 0, 0), false);
        x = r + w;
    }
    // After every bar, so that a name takes a ground of its own where a bar hangs down through it.
    PrintBarNames(box, names);

    // Drawn last, so that no bar covers them.
    FlatChartAxes(box, right, top);
}
