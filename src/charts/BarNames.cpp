#include "charts/BarNames.h"

#include "charts/TextGround.h"
#include "charts/TextsApart.h"
#include "platform/ChartCanvas.h"
#include "platform/FittedText.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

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
    double designedTop;
    double lineBottom;

    PixelRow(const ChartCanvas& box, const BarNameRow& row) : toPixels(box.toPixels()) {
        firstMiddle = x(row.firstMiddle);
        pitch = x(row.firstMiddle + row.pitch) - firstMiddle;
        left = std::min(x(row.left), x(row.right));
        right = std::max(x(row.left), x(row.right));
        designedTop = y(row.top);
        // The first row of pixels that neither a thick line nor a bar's fill reaching past it colours.
        lineBottom = ChartCanvas::PixelEdge(y(row.lineAbove) + ChartCanvas::ThickPenReach);
    }
    double x(double user) const { return toPixels.map(QPointF(user, 0)).x(); }
    double y(double user) const { return toPixels.map(QPointF(0, user)).y(); }
    double middle(int i) const { return firstMiddle + i * pitch; }
    // The room of name i when it has that of `before` bars on its left and `after` on its right, less
    // the gap it keeps from the names beside it.
    std::pair<double, double> room(int i, int before, int after, double gap) const {
        const double bar = std::fabs(pitch) / 2;
        return {std::max(middle(i) - before * bar, left) + gap / 2,
                std::min(middle(i) + after * bar, right) - gap / 2};
    }
    double width(int i, int before, int after, double gap) const {
        const auto [from, to] = room(i, before, after, gap);
        return to - from;
    }
};

// The lines of names in one font, on whole rows of pixels as the box prints them: how far their
// strokes reach above and below a line's baseline, the strokes of every name counted, so that the
// first line keeps clear of the line above and each next line of the one before it; and where the
// first line stands: at the row's own top, or raised toward the line above as far as that clearance
// allows where the box is too low for the lines.
struct NameLines {
    double ascent;
    double strokesAbove;
    double strokesBelow;
    double clearBaseline;
    double designedTop;
    double designedBaseline;
    double height;

    NameLines(const ChartCanvas& box, const PixelRow& row, const QFont& font, const QString& characters) {
        ascent = ChartCanvas::TextAscent(font);
        const QRectF strokes = box.inkOf(font, characters, QPointF(0, -ascent));
        strokesAbove = strokes.top();
        strokesBelow = strokes.bottom();
        clearBaseline = std::ceil(row.lineBottom - strokesAbove);
        designedTop = row.designedTop;
        designedBaseline = ChartCanvas::PixelEdge(designedTop + ascent);
        height = box.height();
    }
    double pitch() const { return std::ceil(strokesBelow - strokesAbove); }
    double baseline(int lines) const {
        return std::max(clearBaseline, std::min(designedBaseline,
                                                std::floor(height - strokesBelow) - (lines - 1) * pitch()));
    }
    // The top of line `line` of `lines`, as printed.
    double topOf(int line, int lines) const {
        const double first = baseline(lines);
        if (line == 0 && first == designedBaseline) return designedTop;
        return first + line * pitch() - ascent;
    }
    bool fitUnder(int lines) const {
        return baseline(lines) + (lines - 1) * pitch() + strokesBelow <= height;
    }
};

// The characters the names are written in, each once: a line of them reaches as high and as low as
// the names, which may be pasted texts of many thousand characters.
QString distinctCharacters(const QStringList& names) {
    std::set<char32_t> seen;
    QString characters;
    for (const QString& name : names)
        for (const char32_t character : name.toUcs4())
            if (seen.insert(character).second) characters += QString::fromUcs4(&character, 1);
    return characters;
}

QFont sized(QFont font, double points) {
    font.setPointSizeF(points);
    return font;
}

// Where a name of that width starts, centred on its bar as far as its room allows.
double startIn(const PixelRow& row, int i, double width, std::pair<double, double> room) {
    return std::max(room.first, std::min(row.middle(i) - width / 2, room.second - width));
}

// Whether every name fits whole the room of its bar, each centred on it, apart from the names beside
// it by TextGap.
bool allFit(const PixelRow& row, const QStringList& names, int n, const QFontMetricsF& metrics) {
    const double gap = TextGap(metrics);
    std::optional<std::pair<double, double>> previous;
    for (int i = 0; i < n; ++i) {
        if (names.value(i).isEmpty()) continue;
        const double width = metrics.horizontalAdvance(names.value(i));
        const auto room = row.room(i, 1, 1, 0);
        if (width > room.second - room.first) return false;
        const double start = startIn(row, i, width, room);
        // A scale turned over runs the names from right to left.
        if (previous && std::max(start - previous->second, previous->first - start - width) < gap)
            return false;
        previous = {start, start + width};
    }
    return true;
}

// Where each character of the name ends, but the last.
std::vector<qsizetype> characterEnds(const QString& name) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    std::vector<qsizetype> ends;
    while (characters.toNextBoundary() > 0 && characters.position() < name.size())
        ends.push_back(characters.position());
    return ends;
}

// The narrowest a name prints: whole, or its first character before "…".
double narrowest(const QString& name, const QFontMetricsF& metrics) {
    const double whole = metrics.horizontalAdvance(name);
    const std::vector<qsizetype> ends = characterEnds(name);
    if (ends.empty()) return whole;
    return std::min(whole, metrics.horizontalAdvance(name.left(ends.front()) + Ellipsis));
}

// The names printed: every stride-th, the fewest bars each needs the room of for every one printed to
// keep at least its first character before "…"; not fitting where not even one name fits the row.
EvenChoice namesPrinted(const PixelRow& row, const QStringList& names, int n, const QFontMetricsF& metrics,
                        int lines) {
    const double gap = TextGap(metrics);
    return ChooseEvenly(n, {}, [&](const EvenChoice& choice) {
        for (int i = 0; i < n; ++i) {
            if (!choice.shown[size_t(i)]) continue;
            const auto [before, after] = choice.reach(i);
            if (narrowest(names.value(i), metrics) > row.width(i, lines * before, lines * after, gap))
                return false;
        }
        return true;
    });
}

// The leading characters of the name that fit the room before "…". The longest cut that fits is
// searched by halves, since a name may be a pasted text of many thousand characters.
QString shortened(const QString& name, const QFontMetricsF& metrics, double room) {
    if (name.isEmpty() || metrics.horizontalAdvance(name) <= room) return name;
    const std::vector<qsizetype> ends = characterEnds(name);
    const auto fits = [&](size_t k) {
        return metrics.horizontalAdvance(name.left(ends[k]) + Ellipsis) <= room;
    };
    if (ends.empty() || !fits(0)) return QString();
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

} // namespace

BarNameRow UnderBarSlots(double w, double top, double right, double lineAbove) {
    return {1.5 * w, 2 * w, top, 0, right, lineAbove};
}

BarNames FitBarNames(const ChartCanvas& box, const BarNameRow& row, const QStringList& names, int n) {
    const PixelRow pixels(box, row);
    const QFont own = box.font();
    const double ownPoints = PointSizeOf(own, &box);
    const double smallest = std::min(ownPoints, SmallestChartPoints);
    const QString characters = distinctCharacters(names);
    const auto fitsWhole = [&](const QFont& font) {
        return NameLines(box, pixels, font, characters).fitUnder(1) &&
               allFit(pixels, names, n, QFontMetricsF(font, &box));
    };
    const QFont font = sized(
        own, LargestFittingPoints(ownPoints, smallest, [&](double p) { return fitsWhole(sized(own, p)); }));
    const QFontMetricsF metrics(font, &box);
    const NameLines lines(box, pixels, font, characters);

    int lineCount = 1;
    EvenChoice printed{std::vector<bool>(size_t(std::max(n, 0)), true)};
    if (!fitsWhole(font)) {
        lineCount = lines.fitUnder(2) ? 2 : 1;
        // A line the box cuts off would name no bar.
        if (lines.fitUnder(1))
            printed = namesPrinted(pixels, names, n, metrics, lineCount);
        else
            printed.fits = false;
    }

    BarNames fitted{font, {}, lineCount == 2};
    // Whole names keep apart by how they stand in their rooms; names that take more than the room
    // of their bar leave the gap inside their rooms.
    const double gap = fitsWhole(font) ? 0 : TextGap(metrics);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (!printed.fits || !printed.shown[size_t(i)]) {
            fitted.names.push_back({{}, {}, false});
            continue;
        }
        const int line = count++ % lineCount;
        const auto [before, after] = printed.reach(i);
        const auto [left, right] = pixels.room(i, lineCount * before, lineCount * after, gap);
        const QString text = shortened(names.value(i), metrics, right - left);
        const double x = startIn(pixels, i, metrics.horizontalAdvance(text), {left, right});
        const double top = lines.topOf(line, lineCount);
        // Where the names keep the row's own top, they stand exactly there.
        const double y = top == pixels.designedTop ? row.top : box.toUser(QPointF(0, top)).y();
        fitted.names.push_back({{box.toUser(QPointF(x, 0)).x(), y}, text});
    }
    return fitted;
}

void PrintBarName(ChartCanvas& box, const BarNames& names, int i) {
    const BarName& name = names.names[size_t(i)];
    if (!name.shown) return;
    PrintOnOwnGround(box, name.topLeft, name.text, names.font);
}

void PrintBarNames(ChartCanvas& box, const BarNames& names) {
    for (int i = 0; i < int(names.names.size()); ++i)
        PrintBarName(box, names, i);
}
