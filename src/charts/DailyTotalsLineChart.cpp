#include "charts/DailyTotalsLineChart.h"

#include "charts/LineValues.h"
#include "charts/ScaledChartFrame.h"
#include "charts/TextGround.h"
#include "platform/ChartCanvas.h"
#include "platform/FittedText.h"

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

// With days below 0 beside days above it, a second square under the axis, as the bar charts have. The
// ring of the first of n days reaches left over the axis from some 30 days on: the labels end before
// it.
ScaledChartFrameParameters LineChartFrame(double topFactor, bool squareBelow = false, int n = 1) {
    return {.leftEdge = -0.2,
            .topEdge = topFactor,
            .rightEdge = 1.3,
            .bottomEdge = squareBelow ? -1.4 : -0.2,
            .lift = 0,
            .gridLength = 1.2,
            .labelX = -0.2,
            .labelLift = 0,
            .zeroLabelPoint = {-0.1, 0},
            .squareBelow = squareBelow,
            .labelsEndX = std::min(0.0, 0.75 / n - CircleRadius)};
}

// Where the day labels stand, and their font.
struct DayLabels {
    double top;
    QFont font;
};

// At `designed` in the box's font, or lower where a ring reaches down to them, as far as the box has
// room; where the box ends before them, raised to end inside it, in the largest size down to 7 points
// at which they stay clear of the thick line above them (the x axis, or the bottom border of the
// square under it) at lineAbove.
DayLabels DayLabelPlace(const ChartCanvas& box, const LineValuesInput& values, double designed,
                        double lineAbove) {
    const QTransform toPixels = box.toPixels();
    const double designedTop = toPixels.map(QPointF(0, designed)).y();
    const double clearRow =
        ChartCanvas::PixelEdge(toPixels.map(QPointF(0, lineAbove)).y() + ChartCanvas::ThickPenReach) + 1;
    double ringsEnd = -1e300;
    for (size_t i = 0; i < values.points.size(); ++i)
        if (i >= values.uncounted.size() || !values.uncounted[i])
            ringsEnd = std::max(ringsEnd, RingArea(box, values.points[i], values.ringRadius).bottom());
    const QString widest = DailyTotalsDayLabel(QStringLiteral("2000-12-31"));
    const auto place = [&](const QFont& font) -> std::pair<double, bool> {
        const QRectF ink = box.inkOf(font, widest, QPointF(0, designedTop));
        double top = designedTop;
        const double lower =
            std::min(std::ceil(ringsEnd + 1 - ink.top()), std::floor(box.height() - ink.bottom()));
        if (lower > 0) top += lower;
        if (ink.bottom() > box.height()) top -= std::ceil(ink.bottom() - box.height());
        return {top, box.inkOf(font, widest, QPointF(0, top)).top() >= clearRow};
    };
    QFont font = box.font();
    const double own = PointSizeOf(font, &box);
    font.setPointSizeF(LargestFittingPoints(own, std::min(own, SmallestChartPoints), [&](double points) {
        QFont sized = font;
        sized.setPointSizeF(points);
        return place(sized).second;
    }));
    const double top = place(font).first;
    return {top == designedTop ? designed : box.toUser(QPointF(0, top)).y(), font};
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
    const auto counted = [&totals](int i) { return std::isfinite(totals[size_t(i - 1)]); };
    std::vector<double> countable;
    for (double total : totals)
        if (std::isfinite(total)) countable.push_back(total);
    const bool anyUncounted = countable.size() < totals.size();
    const auto largest = ScaledChartMaximum(countable);
    if (!largest && !anyUncounted) {
        BareFrame(box);
        return;
    }
    // A day below 0 beside days above it hangs in a square under the axis, both squares scaled to the
    // larger size; days all below 0 turn the scale over, scaled to the lowest, so that every point
    // stands inside the box. Days none of which can be counted stand on the bare frame's scale.
    const double smallest = countable.empty() ? 0 : *std::min_element(countable.begin(), countable.end());
    const bool squareBelow = largest && *largest > 0 && smallest < 0;
    const double m = !largest       ? BareFrameMaximum
                     : squareBelow  ? std::max(*largest, -smallest)
                     : *largest < 0 ? smallest
                                    : *largest;
    const int n = int(totals.size());
    const double h = m / n / 2;
    const auto x = [h](int i) { return 1.5 * h + 2 * h * (i - 1); };
    // A day that can't be counted stands on the axis, saying so.
    const auto v = [&](int i) { return counted(i) ? totals[size_t(i - 1)] : 0.0; };
    const auto day = [&series](int i) { return i <= series.days.size() ? series.days[i - 1] : QString(); };
    // A length: a chart turned over by a negative largest total has rings as round as its magnitude.
    const double radius = CircleRadius * std::fabs(m);

    const ScaledChartFrameParameters frame = LineChartFrame(topFactor, squareBelow, n);
    OpenScaledChartFrame(box, m, frame);
    LineValuesInput values{
        {}, radius, {}, QRectF(QPointF(0, squareBelow ? -1.2 * m : 0), QPointF(1.2 * m, 1.2 * m))};
    for (int i = 1; i <= n; ++i) {
        values.points.emplace_back(x(i), v(i));
        const QString text = ChartCanvas::NumberText(totals[size_t(i - 1)]);
        values.texts << (counted(i) ? text : text.trimmed());
        values.uncounted.push_back(!counted(i));
    }
    const LineValues printed = PlaceLineValues(box, values, totals);
    const auto point = [&](int i) {
        if (counted(i)) box.Circle(values.points[size_t(i - 1)], radius, LineColour);
        if (const auto& at = printed.topLefts[size_t(i - 1)])
            PrintOnOwnGround(box, *at, values.texts[i - 1], printed.font);
    };
    // The days are named under the x axis, or under the square below it, and under the rings of the
    // points on the axis.
    const DayLabels days = DayLabelPlace(
        box, values, squareBelow ? -(1.2 + DayLabelDrop) * m : -DayLabelDrop * m, squareBelow ? -1.2 * m : 0);
    const auto dayLabel = [&](int i) {
        box.Print({x(i) - h / 2, days.top}, DailyTotalsDayLabel(day(i)), days.font);
    };
    point(1);
    dayLabel(1);
    for (int i = 1; i < n; ++i) {
        // Each segment lies under the circle at its end; none reaches a day that can't be counted.
        if (counted(i) && counted(i + 1)) box.Line({x(i), v(i)}, {x(i + 1), v(i + 1)}, LineColour);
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
