#include "charts/ScaleLabels.h"

#include "platform/ChartCanvas.h"
#include "platform/FittedText.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The axis is drawn 2 pixels wide and takes a pixel left of its line, on whole columns of pixels.
constexpr double AxisReach = ChartCanvas::ThickPenReach;

// The first column of pixels the thick axis at axisX colours.
double axisEdge(const ChartCanvas& box, double axisX) {
    return ChartCanvas::PixelEdge(box.toPixels().map(QPointF(axisX, 0)).x() - AxisReach);
}

// The labels as they start on the box: one placed left of its edge starts at the edge instead, where
// the edge would otherwise cut off its minus sign or a leading digit.
std::vector<ScaleLabel> insideTheBox(const ChartCanvas& box, std::vector<ScaleLabel> labels) {
    const double edge = box.toUser(QPointF(0, 0)).x();
    for (ScaleLabel& label : labels)
        if (box.toPixels().map(label.topLeft).x() < 0) label.topLeft.setX(edge);
    return labels;
}

// The text a label prints in the font: whole, or without the blank that only holds the place of a
// sign when the whole text would run into the axis.
QString shownText(const ChartCanvas& box, const ScaleLabel& label, const QFont& font, double axisX) {
    const QFontMetricsF metrics(font, &box);
    const double room = ScaleLabelRoom(box, label.topLeft.x(), axisX);
    if (metrics.horizontalAdvance(label.text) <= room || !label.text.startsWith(QLatin1Char(' ')))
        return label.text;
    return label.text.mid(1);
}

bool fits(const ChartCanvas& box, const ScaleLabel& label, const QFont& font, double axisX, bool blankMayGo) {
    const QString text = blankMayGo ? shownText(box, label, font, axisX) : label.text;
    return QFontMetricsF(font, &box).horizontalAdvance(text) <= ScaleLabelRoom(box, label.topLeft.x(), axisX);
}

bool allFit(const ChartCanvas& box, const std::vector<ScaleLabel>& labels, const QFont& font, double axisX,
            bool blankMayGo) {
    return std::all_of(labels.begin(), labels.end(),
                       [&](const ScaleLabel& label) { return fits(box, label, font, axisX, blankMayGo); });
}

// The largest size from the box's own font down to 7 points at which every label fits; none when
// they don't fit even at 7.
std::optional<QFont> largestFit(const ChartCanvas& box, const std::vector<ScaleLabel>& labels, double axisX) {
    QFont font = box.ownFont();
    const double own = PointSizeOf(font, &box);
    const double smallest = std::min(own, SmallestChartPoints);
    const double points = LargestFittingPoints(own, smallest, [&](double p) {
        font.setPointSizeF(p);
        return allFit(box, labels, font, axisX, false);
    });
    font.setPointSizeF(points);
    // At the smallest size a label may give up the blank before a positive number.
    if (points > smallest || allFit(box, labels, font, axisX, true)) return font;
    return std::nullopt;
}

// The value in the unit as a whole number of its last decimal, half away from zero. Held as a double:
// past some 10^18 a 64-bit count would overflow and read as another number.
double roundedIn(double value, const ScaleUnit& unit, int decimals) {
    return std::round(value / unit.divisor * std::pow(10.0, decimals));
}

// The fewest decimals at which labels of different values read different numbers in the unit.
int fewestDecimals(const std::vector<ScaleLabel>& labels, const ScaleUnit& unit) {
    for (int decimals = 0; decimals < unit.mostDecimals; ++decimals) {
        bool apart = true;
        for (size_t i = 0; i < labels.size() && apart; ++i)
            for (size_t j = i + 1; j < labels.size() && apart; ++j)
                apart = labels[i].value == labels[j].value || roundedIn(labels[i].value, unit, decimals) !=
                                                                  roundedIn(labels[j].value, unit, decimals);
        if (apart) return decimals;
    }
    return unit.mostDecimals;
}

std::vector<ScaleLabel> inUnit(const std::vector<ScaleLabel>& labels, const ScaleUnit& unit) {
    const int decimals = fewestDecimals(labels, unit);
    std::vector<ScaleLabel> written;
    for (const ScaleLabel& label : labels) {
        // "0" reads the same in every unit.
        if (label.value == 0) {
            written.push_back(label);
            continue;
        }
        written.push_back(
            {label.topLeft,
             (label.value < 0 ? QString() : QStringLiteral(" ")) + InScaleUnit(label.value, unit, decimals),
             label.value});
    }
    return written;
}

// Sets the box's scale anew with its left edge so far left that the axis at axisX stands at the pixel
// column axisPixels; the other edges stay.
void widenLeftMargin(ChartCanvas& box, double axisX, double axisPixels) {
    const QPointF topLeft = box.toUser(QPointF(0, 0));
    const QPointF bottomRight = box.toUser(QPointF(box.width(), box.height()));
    const double share = axisPixels / box.width();
    // The axis lies share of the way from the new left edge to the right edge.
    const double left = (axisX - share * bottomRight.x()) / (1 - share);
    box.Scale(left, topLeft.y(), bottomRight.x(), bottomRight.y());
}

double widestOverflow(const ChartCanvas& box, const std::vector<ScaleLabel>& labels, const QFont& font,
                      double axisX) {
    const QFontMetricsF metrics(font, &box);
    double widest = -1e300;
    for (const ScaleLabel& label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(shownText(box, label, font, axisX)) -
                                      ScaleLabelRoom(box, label.topLeft.x(), axisX));
    return widest;
}

// The largest magnitude the labels read, 1 where they all read 0.
double largestMagnitude(const std::vector<ScaleLabel>& labels) {
    double largest = 1;
    for (const ScaleLabel& label : labels)
        if (std::isfinite(label.value)) largest = std::max(largest, std::fabs(label.value));
    return largest;
}

} // namespace

const std::vector<ScaleUnit>& LargerScaleUnits() {
    // Past some hundred trillion even 亿 leaves labels too wide for a chart's margin; 万亿 and 亿亿 read on.
    static const std::vector<ScaleUnit> units{
        ScaleUnit{1e4, QStringLiteral("万"), 4}, ScaleUnit{1e8, QStringLiteral("亿"), 8},
        ScaleUnit{1e12, QStringLiteral("万亿"), 12}, ScaleUnit{1e16, QStringLiteral("亿亿"), 16}};
    return units;
}

ScaleUnit PowerOfTenUnit(double largestMagnitude) {
    const int exponent = int(std::floor(std::log10(std::fabs(largestMagnitude))));
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString power;
    for (const QChar digit : QString::number(std::abs(exponent)))
        power += superscripts.at(digit.digitValue());
    if (exponent < 0) power.prepend(QStringLiteral("⁻"));
    // The 15 significant digits a double keeps as they were written: the leading one and 14 decimals.
    return ScaleUnit{std::pow(10.0, exponent), QStringLiteral("×10") + power, 14};
}

double RoundedInScaleUnit(double value, const ScaleUnit& unit, int decimals) {
    return roundedIn(value, unit, decimals) / std::pow(10.0, decimals);
}

QString InScaleUnit(double value, const ScaleUnit& unit, int decimals) {
    return QString::number(RoundedInScaleUnit(value, unit, decimals), 'f', decimals) + unit.suffix;
}

ScaleLabel NumberScaleLabel(QPointF topLeft, double value) {
    return {topLeft, ChartCanvas::NumberText(value), value};
}

double ScaleLabelRoom(const ChartCanvas& box, double x, double axisX) {
    const QTransform toPixels = box.toPixels();
    return axisEdge(box, axisX) - toPixels.map(QPointF(x, 0)).x();
}

FittedScale FitScaleLabels(ChartCanvas& box, const std::vector<ScaleLabel>& placed, double axisX) {
    const std::vector<ScaleLabel> labels = insideTheBox(box, placed);
    if (const auto font = largestFit(box, labels, axisX)) return {*font, labels};
    QFont smallest = box.ownFont();
    smallest.setPointSizeF(std::min(PointSizeOf(smallest, &box), SmallestChartPoints));
    FittedScale narrowest{smallest, labels};
    std::vector<ScaleUnit> units = LargerScaleUnits();
    units.push_back(PowerOfTenUnit(largestMagnitude(labels)));
    for (const ScaleUnit& unit : units) {
        std::vector<ScaleLabel> written = inUnit(labels, unit);
        if (const auto font = largestFit(box, written, axisX)) return {*font, std::move(written)};
        if (widestOverflow(box, written, smallest, axisX) <
            widestOverflow(box, narrowest.labels, smallest, axisX))
            narrowest.labels = std::move(written);
    }
    // Too wide in every unit: the scale takes more of the box left of the axis, as much as its widest
    // label needs, so that no label loses a digit and none runs into the axis, as long as half the box
    // stays for the chart. Past that (a box too small for even the power of ten) the labels start at
    // the box's edge and run on into the axis.
    const QFontMetricsF metrics(smallest, &box);
    double widest = 0;
    for (const ScaleLabel& label : narrowest.labels)
        widest =
            std::max(widest, metrics.horizontalAdvance(label.value > 0 ? label.text.trimmed() : label.text));
    // A column to spare, so that a label ending there by rounding never touches the axis.
    const double axisAt = std::ceil(widest) + 2 * AxisReach + 1;
    if (axisAt > box.toPixels().map(QPointF(axisX, 0)).x() && axisAt <= box.width() / 2.0)
        widenLeftMargin(box, axisX, axisAt);
    const QTransform toPixels = box.toPixels();
    for (ScaleLabel& label : narrowest.labels) {
        if (fits(box, label, smallest, axisX, true)) continue;
        const QString text = label.value > 0 ? label.text.trimmed() : label.text;
        // On a whole column short of the axis, so that no rounding takes its end into it.
        const double start =
            std::max(0.0, std::ceil(axisEdge(box, axisX) - metrics.horizontalAdvance(text)) - 1);
        if (start < toPixels.map(label.topLeft).x() || toPixels.map(label.topLeft).x() < 0)
            label.topLeft.setX(box.toUser(QPointF(start, 0)).x());
    }
    return narrowest;
}

void PrintScaleLabel(ChartCanvas& box, const ScaleLabel& label, const QFont& font, double axisX) {
    box.Print(label.topLeft, shownText(box, label, font, axisX), font);
}
