#include "charts/UncountedBars.h"

#include "charts/TextGround.h"
#include "charts/TextsApart.h"
#include "data/ValueText.h"
#include "platform/ChartCanvas.h"
#include "platform/FittedText.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// The characters of what the bar reads, each a text of its own.
QStringList charactersOf(double value) {
    QStringList characters;
    for (const QChar character : ValueText(value))
        characters << QString(character);
    return characters;
}

double widestCharacter(const QFontMetricsF& metrics, double value) {
    double widest = 0;
    for (const QString& character : charactersOf(value))
        widest = std::max(widest, metrics.horizontalAdvance(character));
    return widest;
}

// The bars across the box in pixels, from left to right whatever way the scale runs.
struct ColumnsInPixels {
    std::vector<double> middles;
    std::vector<double> reaches;
    std::vector<double> values;
    double left;
    double right;

    ColumnsInPixels(const ChartCanvas& box, std::vector<UncountedBar> bars, double plotLeft,
                    double plotRight) {
        const QTransform toPixels = box.toPixels();
        const auto x = [&](double user) { return toPixels.map(QPointF(user, 0)).x(); };
        std::sort(bars.begin(), bars.end(),
                  [&](const UncountedBar& a, const UncountedBar& b) { return x(a.middle) < x(b.middle); });
        for (const UncountedBar& bar : bars) {
            middles.push_back(x(bar.middle));
            reaches.push_back(std::fabs(x(bar.middle + bar.reach) - x(bar.middle)));
            values.push_back(bar.value);
        }
        // A column keeps a pixel clear of the axis and the border.
        left = std::min(x(plotLeft), x(plotRight)) + 2 * ChartCanvas::ThickPenReach;
        right = std::max(x(plotLeft), x(plotRight)) - 2 * ChartCanvas::ThickPenReach;
    }

    // The room of column k among those shown: up to half way to the next shown column either side,
    // less half the gap, within the plot.
    std::pair<double, double> room(size_t k, const std::vector<bool>& shown, double gap) const {
        double from = left;
        double to = right;
        for (size_t j = k; j-- > 0;)
            if (shown[j]) {
                from = std::max(from, (middles[j] + middles[k]) / 2 + gap / 2);
                break;
            }
        for (size_t j = k + 1; j < middles.size(); ++j)
            if (shown[j]) {
                to = std::min(to, (middles[k] + middles[j]) / 2 - gap / 2);
                break;
            }
        return {from, to};
    }
};

} // namespace

bool AnyUncounted(const std::vector<double>& values) {
    return std::any_of(values.begin(), values.end(), [](double value) { return !std::isfinite(value); });
}

void PrintUncountedBars(ChartCanvas& box, const std::vector<UncountedBar>& bars, double left, double right) {
    if (bars.empty()) return;
    const ColumnsInPixels columns(box, bars, left, right);
    const int n = int(columns.middles.size());
    QFont font = box.font();
    const double own = PointSizeOf(font, &box);
    font.setPointSizeF(LargestFittingPoints(own, std::min(own, SmallestChartPoints), [&](double points) {
        QFont sized = font;
        sized.setPointSizeF(points);
        const QFontMetricsF metrics(sized, &box);
        for (int k = 0; k < n; ++k)
            if (widestCharacter(metrics, columns.values[size_t(k)]) > 2 * columns.reaches[size_t(k)])
                return false;
        return true;
    }));
    const QFontMetricsF metrics(font, &box);
    const double gap = TextGap(metrics);
    const EvenChoice shown = ChooseEvenly(n, {}, [&](const EvenChoice& choice) {
        for (int k = 0; k < n; ++k) {
            if (!choice.shown[size_t(k)]) continue;
            const auto [from, to] = columns.room(size_t(k), choice.shown, gap);
            if (widestCharacter(metrics, columns.values[size_t(k)]) > to - from) return false;
        }
        return true;
    });
    const double ascent = ChartCanvas::TextAscent(font);
    // The row of the first clear pixel over the thick axis.
    const double axisTop =
        ChartCanvas::PixelEdge(box.toPixels().map(QPointF(0, 0)).y() - ChartCanvas::ThickPenReach) - 1;
    for (int k = 0; k < n; ++k) {
        if (!shown.fits || !shown.shown[size_t(k)]) continue;
        const auto [from, to] = columns.room(size_t(k), shown.shown, gap);
        const QStringList characters = charactersOf(columns.values[size_t(k)]);
        // The strokes of every character about a baseline at row 0, so that the characters stand on
        // even rows a pixel apart.
        const QRectF strokes = box.inkOf(font, characters.join(QString()), QPointF(0, -ascent));
        const double pitch = std::ceil(strokes.height()) + 1;
        double baseline = std::floor(axisTop - strokes.bottom());
        for (qsizetype c = characters.size(); c-- > 0;) {
            const double width = metrics.horizontalAdvance(characters[c]);
            const double x = std::max(from, std::min(columns.middles[size_t(k)] - width / 2, to - width));
            const QPointF topLeft(x, baseline - ascent);
            FillTextGround(box, box.inkOf(font, characters[c], topLeft));
            box.Print(box.toUser(topLeft), characters[c], font);
            baseline -= pitch;
        }
    }
}
