#include "charts/DailyTotalsLineChart.h"

#include "charts/ScaledChartFrame.h"
#include "platform/ChartCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor LineColour(255, 0, 0);
// Of the circle round each point, as a multiple of the largest total.
constexpr double CircleRadius = 0.025;
// The day labels hang this far under the axis, as a multiple of the largest total.
constexpr double DayLabelDrop = 0.05;
// The bare frame stands for a largest total of 10 under the lower of the two tops, whichever the
// caller asked for.
constexpr double BareFrameMaximum = 10;

ScaledChartFrameParameters LineChartFrame(double topFactor) {
    return {.leftEdge = -0.2,
            .topEdge = topFactor,
            .rightEdge = 1.3,
            .bottomEdge = -0.2,
            .lift = 0,
            .gridLength = 1.2,
            .labelX = -0.2,
            .labelLift = 0,
            .zeroLabelPoint = {-0.1, 0}};
}

// Where a day's value is printed: at its point, but moved as little as it must to end inside the
// plot, clear of the pixels its borders and axes colour, so that no edge of the box cuts a digit off
// and no axis runs through one. The axes are 2 pixels wide, the borders 1, which the plot's edges
// allow for on either side.
QPointF ValueTopLeft(const ChartCanvas& box, QPointF point, const QString& text, double m) {
    const QTransform toPixels = box.toPixels();
    const QPointF at = toPixels.map(point);
    const QPointF origin = toPixels.map(QPointF(0, 0));
    const QPointF corner = toPixels.map(QPointF(1.2 * m, 1.2 * m));
    const double reach = ChartCanvas::ThickPenReach;
    const auto edge = ChartCanvas::PixelEdge;
    const double left = edge(std::min(origin.x(), corner.x()) + reach);
    const double right = edge(std::max(origin.x(), corner.x()) - reach);
    const double top = edge(std::min(origin.y(), corner.y()) + reach);
    const double axisTop = edge(origin.y() - reach);
    const double axisBottom = edge(origin.y() + reach);

    const double ascent = ChartCanvas::TextAscent(box.font());
    // The text's strokes about a baseline at row 0.
    const QRectF strokes = box.inkOf(box.font(), text, QPointF(0, -ascent));
    double x = at.x();
    if (x + strokes.width() > right) x = right - strokes.width();
    if (x < left) x = left;
    const double naturalBaseline = edge(at.y() + ascent);
    double baseline = naturalBaseline;
    // The value of a point on or above the x axis stays over it, clear of the days named under it; a
    // value under the axis stays under it.
    if (at.y() <= origin.y())
        baseline = std::min(baseline, axisTop - strokes.bottom());
    else
        baseline = std::max(baseline, axisBottom - strokes.top());
    baseline = std::min(baseline, std::floor(box.height() - strokes.bottom()));
    baseline = std::max(baseline, top - strokes.top());
    if (x == at.x() && baseline == naturalBaseline) return point;
    return box.toUser(QPointF(x, baseline - ascent));
}

void BareFrame(ChartCanvas& box) {
    const ScaledChartFrameParameters frame = LineChartFrame(DailyTotalsQueryTop);
    OpenScaledChartFrame(box, BareFrameMaximum, frame);
    CloseScaledChartFrame(box, BareFrameMaximum, frame);
}

} // namespace

QString DailyTotalsDayLabel(const QString& day) {
    // The month and the day of a date with a four-digit year, characters 6 to 10.
    return day.mid(5, 5) + QStringLiteral("日");
}

void DailyTotalsLineChart(ChartCanvas& box, const DailyTotals& series, double topFactor) {
    box.Cls();
    // The grid lines take the pen as they find it, and a box may come from a chart with a wider one.
    box.setDrawWidth(1);
    const auto& totals = series.totals;
    const auto largest = ScaledChartMaximum(totals);
    if (!largest) {
        BareFrame(box);
        return;
    }
    const double m = *largest;
    const int n = int(totals.size());
    const double h = m / n / 2;
    const auto x = [h](int i) { return 1.5 * h + 2 * h * (i - 1); };
    const auto v = [&totals](int i) { return totals[size_t(i - 1)]; };
    const auto day = [&series](int i) { return i <= series.days.size() ? series.days[i - 1] : QString(); };
    // A length: a chart turned over by a negative largest total has rings as round as its magnitude.
    const double radius = CircleRadius * std::fabs(m);

    const ScaledChartFrameParameters frame = LineChartFrame(topFactor);
    OpenScaledChartFrame(box, m, frame);
    // Every day's value is printed at its point, however close the points stand: over many days the
    // values run into one another, and a value left out would read as a day without one.
    const auto point = [&](int i) {
        const QPointF at(x(i), v(i));
        box.Circle(at, radius, LineColour);
        const QString value = ChartCanvas::NumberText(v(i));
        box.Print(ValueTopLeft(box, at, value, m), value);
    };
    const auto dayLabel = [&](int i) {
        box.Print({x(i) - h / 2, -DayLabelDrop * m}, DailyTotalsDayLabel(day(i)));
    };
    point(1);
    dayLabel(1);
    for (int i = 1; i < n; ++i) {
        // Each segment lies under the circle at its end.
        box.Line({x(i), v(i)}, {x(i + 1), v(i + 1)}, LineColour);
        point(i + 1);
    }
    // A single day is named twice at the same place, as the first and as the last.
    dayLabel(n);
    CloseScaledChartFrame(box, m, frame);
}

void DailyTotalsLineChart(ChartCanvas& box, const std::function<DailyTotals()>& read, double topFactor) {
    // Cleared before the read, so that a read that fails leaves no chart of other figures.
    box.Cls();
    DailyTotalsLineChart(box, read(), topFactor);
}
