#include "charts/ScaleLabels.h"

#include "platform/ChartCanvas.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

constexpr double SmallestPoints = 7.0;
// Sizes are tried in quarter points, finer than a pixel at any usual size.
constexpr double Step = 0.25;
// The axis is drawn 2 pixels wide and takes a pixel left of its line.
constexpr double AxisReach = 1.0;

double pointSize(const QFont& font, const ChartCanvas& box) {
    if (font.pointSizeF() > 0) return font.pointSizeF();
    // A font sized in pixels.
    return font.pixelSize() * 72.0 / box.logicalDpiY();
}

bool allFit(const ChartCanvas& box, const std::vector<ScaleLabel>& labels, const QFont& font, double axisX) {
    const QFontMetricsF metrics(font, &box);
    return std::all_of(labels.begin(), labels.end(), [&](const ScaleLabel& label) {
        return metrics.horizontalAdvance(label.text) <= ScaleLabelRoom(box, label.topLeft.x(), axisX);
    });
}

} // namespace

ScaleLabel NumberScaleLabel(QPointF topLeft, double value) {
    return {topLeft, ChartCanvas::NumberText(value)};
}

double ScaleLabelRoom(const ChartCanvas& box, double x, double axisX) {
    const QTransform toPixels = box.toPixels();
    return toPixels.map(QPointF(axisX, 0)).x() - AxisReach - toPixels.map(QPointF(x, 0)).x();
}

QFont ScaleLabelFont(const ChartCanvas& box, const std::vector<ScaleLabel>& labels, double axisX) {
    QFont font = box.ownFont();
    const double own = pointSize(font, box);
    const double smallest = std::min(own, SmallestPoints);
    for (double points = own; points > smallest; points -= Step) {
        font.setPointSizeF(points);
        if (allFit(box, labels, font, axisX)) return font;
    }
    font.setPointSizeF(smallest);
    return font;
}

void PrintScaleLabel(ChartCanvas& box, const ScaleLabel& label, const QFont& font, double axisX) {
    const double room = ScaleLabelRoom(box, label.topLeft.x(), axisX);
    const QFontMetricsF metrics(font, &box);
    QString text = label.text;
    // The blank before a positive number only holds the place of a sign: it goes before any digit,
    // unless the label starts left of the box, where the blank is what the box's edge cuts off.
    const bool startsInBox = box.toPixels().map(label.topLeft).x() >= 0;
    if (metrics.horizontalAdvance(text) > room && startsInBox && text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    if (metrics.horizontalAdvance(text) > room)
        text = metrics.elidedText(text, Qt::ElideRight, std::max(room, 0.0));
    box.Print(label.topLeft, text, font);
}
