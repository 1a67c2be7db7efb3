/*
 * Shrinks a text's font in quarter-point steps until the text fits a width in pixels, never below
 * a floor that is 70 % of the size but not under the chart minimum, and never above the size
 * itself. A text that still overflows at that floor is cut at its end with an ellipsis.
 * PointSizeOf turns pixel-sized fonts into points, so that every step works in a single unit.
 */
#include "platform/FittedText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace {

// A 12-point font may shrink to 8.4 points; a 9-point one only to 7, since 6.3 is below the chart
// minimum; a 6-point one not at all.
constexpr double SmallestShare = 0.7;
// Sizes are tried in quarter points, finer than a pixel at any usual size.
constexpr double Step = 0.25;

double smallestFor(double points) {
    return std::min(points, std::max(SmallestChartPoints, SmallestShare * points));
}

QFont sized(QFont font, double points) {
    font.setPointSizeF(points);
    return font;
}

} // namespace

double PointSizeOf(const QFont& font, const QPaintDevice* device) {
    if (font.pointSizeF() > 0) return font.pointSizeF();
    // A font sized in pixels.
    return font.pixelSize() * 72.0 / (device != nullptr ? device->logicalDpiY() : 96.0);
}

double LargestFittingPoints(double from, double smallest, const std::function<bool(double points)>& fits) {
    for (double points = from; points > smallest; points -= Step)
        if (fits(points)) return points;
    return smallest;
}

double SmallestReadablePointSize(const QFont& font) {
    return smallestFor(PointSizeOf(font, nullptr));
}

FittedText FitTextToWidth(const QString& text, const QFont& font, double room, const QPaintDevice* device) {
    const auto advance = [&](const QFont& f) { return QFontMetricsF(f, device).horizontalAdvance(text); };
    const double natural = advance(font);
    if (text.isEmpty() || natural <= room) return {text, font};

    const double size = PointSizeOf(font, device);
    const double smallest = smallestFor(size);
    // Glyphs do not scale quite in proportion: start from the proportional size and step down.
    const double points = LargestFittingPoints(std::floor(size * room / natural / Step) * Step, smallest,
                                               [&](double p) { return advance(sized(font, p)) <= room; });
    const QFont smaller = sized(font, points);
    // A size above the floor was returned because it fit. At the floor itself the text may still
    // overflow, and only then is it elided, for example 150 pixels of text at 12 points in a room
    // of 100.
    if (points > smallest || advance(smaller) <= room) return {text, smaller};
    return {QFontMetricsF(smaller, device).elidedText(text, Qt::ElideRight, room), smaller};
}
