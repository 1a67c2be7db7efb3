#include "charts/BarNames.h"

#include "platform/ChartCanvas.h"
#include "platform/FittedText.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace {

const QString Ellipsis = QStringLiteral("…");

// The row in pixels: a scale turned over by negative values runs right to left, but the names still
// read from left to right.
struct PixelRow {
    QTransform toPixels;
    double firstMiddle;
    double pitch;
    double left;
    double right;

    PixelRow(const ChartCanvas& box, const BarNameRow& row) : toPixels(box.toPixels()) {
        firstMiddle = x(row.firstMiddle);
        pitch = x(row.firstMiddle + row.pitch) - firstMiddle;
        left = std::min(x(row.left), x(row.right));
        right = std::max(x(row.left), x(row.right));
    }
    double x(double user) const { return toPixels.map(QPointF(user, 0)).x(); }
    double middle(int i) const { return firstMiddle + i * pitch; }
    // The room of name i when each name has that of `bars` bars.
    std::pair<double, double> room(int i, int bars) const {
        const double half = bars * std::fabs(pitch) / 2;
        return {std::max(middle(i) - half, left), std::min(middle(i) + half, right)};
    }
};

bool allFit(const PixelRow& row, const QStringList& names, int n, const QFont& font, const ChartCanvas& box,
            int bars) {
    const QFontMetricsF metrics(font, &box);
    for (int i = 0; i < n; ++i) {
        const auto [left, right] = row.room(i, bars);
        if (metrics.horizontalAdvance(names.value(i)) > right - left) return false;
    }
    return true;
}

// The leading characters of the name that fit the room before "…"; the first character alone
// where not even it fits with the "…". The longest cut that fits is searched by halves, since a name
// may be a pasted text of many thousand characters.
QString shortened(const QString& name, const QFontMetricsF& metrics, double room) {
    if (name.isEmpty() || metrics.horizontalAdvance(name) <= room) return name;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    std::vector<qsizetype> ends;
    while (characters.toNextBoundary() > 0 && characters.position() < name.size())
        ends.push_back(characters.position());
    if (ends.empty()) return name;
    const auto fits = [&](size_t k) {
        return metrics.horizontalAdvance(name.left(ends[k]) + Ellipsis) <= room;
    };
    if (!fits(0)) return name.left(ends.front());
    // fits(low) holds and fits(high) does not, or high is past the last cut.
    size_t low = 0;
    size_t high = ends.size();
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    return name.left(ends[low]) + Ellipsis;
}

// How far under the top of a line of names the next line's top stands.
double linePitch(const ChartCanvas& box, const QFont& font) {
    return ChartCanvas::TextAscent(font) + QFontMetricsF(font, &box).descent();
}

} // namespace

BarNameRow UnderBarSlots(double w, double top, double right) {
    return {1.5 * w, 2 * w, top, 0, right};
}

BarNames FitBarNames(const ChartCanvas& box, const BarNameRow& row, const QStringList& names, int n) {
    QFont font = box.font();
    const PixelRow pixels(box, row);
    const double topPixels = pixels.toPixels.map(QPointF(0, row.top)).y();
    const double own = PointSizeOf(font, &box);
    const double smallest = std::min(own, SmallestChartPoints);
    const double points = LargestFittingPoints(own, smallest, [&](double p) {
        font.setPointSizeF(p);
        return allFit(pixels, names, n, font, box, 1);
    });
    font.setPointSizeF(points);
    int bars = 1;
    if (points <= smallest) {
        // A second line goes only where the box holds it, its baseline with room for the strokes under
        // it: a line the box cuts off would name no bar.
        const double secondBaseline = topPixels + linePitch(box, font) + ChartCanvas::TextAscent(font);
        const bool roomForTwoLines = secondBaseline + QFontMetricsF(font, &box).descent() / 2 <= box.height();
        if (!allFit(pixels, names, n, font, box, 1) && roomForTwoLines) bars = 2;
    }

    const QFontMetricsF metrics(font, &box);
    const QTransform toUser = pixels.toPixels.inverted();
    BarNames fitted{font, {}, bars == 2};
    for (int i = 0; i < n; ++i) {
        const auto [left, right] = pixels.room(i, bars);
        const QString text = shortened(names.value(i), metrics, right - left);
        const double width = metrics.horizontalAdvance(text);
        const double x = std::max(left, std::min(pixels.middle(i) - width / 2, right - width));
        const bool below = bars == 2 && i % 2 == 1;
        const QPointF at = toUser.map(QPointF(x, topPixels + linePitch(box, font)));
        fitted.names.push_back({{at.x(), below ? at.y() : row.top}, text});
    }
    return fitted;
}

void PrintBarName(ChartCanvas& box, const BarNames& names, int i) {
    const BarName& name = names.names[size_t(i)];
    box.Print(name.topLeft, name.text, names.font);
}

void PrintBarNames(ChartCanvas& box, const BarNames& names) {
    for (int i = 0; i < int(names.names.size()); ++i)
        PrintBarName(box, names, i);
}
