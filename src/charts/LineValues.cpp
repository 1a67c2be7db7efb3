#include "charts/LineValues.h"

#include "charts/TextsApart.h"
#include "platform/ChartCanvas.h"
#include "platform/FittedText.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>

namespace {

using Drawn = ChartCanvas::Drawn;

enum class Side { Below, Above };

// How far a value moves along its side of its point at a time, in pixels.
constexpr double ShiftStep = 2;
// A value's own point is nearer to its text than any other point by at least this many pixels, so
// that no rounding of its place leaves it between two points.
constexpr double NearerBy = 1;

// Which pixels of the box something covers, each rectangle marked on every pixel it reaches into, so
// that a text is checked against a line of thousands of days in the time its own size takes.
class Cells {
public:
    Cells(int width, int height)
        : width_(width), height_(height), marked_(size_t(width) * size_t(height), 0) {}

    void clear() {
        std::fill(marked_.begin(), marked_.end(), 0);
        counts_.clear();
    }
    void mark(const QRectF& area) {
        counts_.clear();
        const auto [left, right, top, bottom] = reach(area);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                marked_[size_t(y) * size_t(width_) + size_t(x)] = 1;
    }
    // Counts the marks made so far above and left of every pixel, so that whether an area holds one
    // takes four reads until the next mark: the line, marked once, is asked about every place tried.
    void count() {
        const size_t across = size_t(width_) + 1;
        counts_.assign(across * (size_t(height_) + 1), 0);
        for (size_t y = 0; y < size_t(height_); ++y)
            for (size_t x = 0; x < size_t(width_); ++x)
                counts_[(y + 1) * across + x + 1] = marked_[y * size_t(width_) + x] +
                                                    counts_[y * across + x + 1] +
                                                    counts_[(y + 1) * across + x] - counts_[y * across + x];
    }
    bool any(const QRectF& area) const {
        const auto [left, right, top, bottom] = reach(area);
        if (left >= right || top >= bottom) return false;
        if (counts_.empty()) {
            for (int y = top; y < bottom; ++y)
                if (std::memchr(&marked_[size_t(y) * size_t(width_) + size_t(left)], 1, size_t(right - left)))
                    return true;
            return false;
        }
        const size_t across = size_t(width_) + 1;
        const auto at = [&](int x, int y) { return counts_[size_t(y) * across + size_t(x)]; };
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) > 0;
    }

private:
    // The columns and rows of pixels the area reaches into, inside the box: from left to right and from
    // top to bottom, the second of each not reached.
    std::array<int, 4> reach(const QRectF& area) const {
        return {std::max(0, int(std::floor(area.left()))), std::min(width_, int(std::ceil(area.right()))),
                std::max(0, int(std::floor(area.top()))), std::min(height_, int(std::ceil(area.bottom())))};
    }

    int width_;
    int height_;
    std::vector<uint8_t> marked_;
    std::vector<int> counts_;
};

bool isUncounted(const LineValuesInput& input, size_t i) {
    return i < input.uncounted.size() && input.uncounted[i];
}

// How far a coordinate lies outside the span from low to high: 0 inside it.
double outside(double low, double high, double at) {
    return std::max(std::max(low - at, at - high), 0.0);
}

// How far a text's rectangle lies from a point, in pixels: 0 for a point inside it.
double distanceTo(const QRectF& ink, QPointF point) {
    return std::hypot(outside(ink.left(), ink.right(), point.x()),
                      outside(ink.top(), ink.bottom(), point.y()));
}

// The line in pixels, whatever the values' size: each point, its ring, and the pixels the segments
// and the rings colour; the points in their order across the box, to find those near a text.
struct LineInPixels {
    std::vector<QPointF> points;
    std::vector<QRectF> rings;
    Cells line;
    std::vector<int> acrossOrder;
    std::vector<double> acrossX;

    LineInPixels(const ChartCanvas& box, const LineValuesInput& input) : line(box.width(), box.height()) {
        const QTransform toPixels = box.toPixels();
        for (size_t i = 0; i < input.points.size(); ++i) {
            points.push_back(toPixels.map(input.points[i]));
            // An uncounted point has no ring of its own, but its text keeps the same distance from it.
            rings.push_back(RingArea(box, input.points[i], input.ringRadius));
            if (isUncounted(input, i)) continue;
            line.mark(rings.back());
            if (i > 0 && !isUncounted(input, i - 1))
                for (const QRectF& piece : box.paintedAreas(
                         {Drawn::Kind::Line, input.points[i - 1], input.points[i], {}, false, {}, {}, 1}))
                    line.mark(piece);
        }
        acrossOrder.resize(points.size());
        std::iota(acrossOrder.begin(), acrossOrder.end(), 0);
        // A scale turned over runs the days from right to left.
        std::sort(acrossOrder.begin(), acrossOrder.end(),
                  [this](int a, int b) { return points[size_t(a)].x() < points[size_t(b)].x(); });
        for (int i : acrossOrder)
            acrossX.push_back(points[size_t(i)].x());
        line.count();
    }

    // Whether the text whose glyphs colour `seen` reads as point i's: no other point lies as near to
    // it, nor within NearerBy of as near.
    bool readsAsOwn(int i, const QRectF& seen) const {
        const double reach = distanceTo(seen, points[size_t(i)]) + NearerBy;
        const auto from = std::lower_bound(acrossX.begin(), acrossX.end(), seen.left() - reach);
        const auto to = std::upper_bound(acrossX.begin(), acrossX.end(), seen.right() + reach);
        // Compared squared: a chart of a thousand days has hundreds of points across one text.
        for (auto at = from; at != to; ++at) {
            const int j = acrossOrder[size_t(at - acrossX.begin())];
            const QPointF& other = points[size_t(j)];
            const double dy = outside(seen.top(), seen.bottom(), other.y());
            if (j == i || dy >= reach) continue;
            const double dx = outside(seen.left(), seen.right(), other.x());
            if (dx * dx + dy * dy < reach * reach) return false;
        }
        return true;
    }
};

// The chart in pixels, with what a value may not touch.
class Placement {
public:
    Placement(const ChartCanvas& box, const LineValuesInput& input, const LineInPixels& line,
              const QFont& font)
        : box_(box), line_(line), values_(box.width(), box.height()),
          standsAlone_(input.points.size(), Unknown) {
        const QTransform toPixels = box.toPixels();
        const auto edge = ChartCanvas::PixelEdge;
        const double reach = ChartCanvas::ThickPenReach;
        const QRectF plot = toPixels.mapRect(input.plot);
        const double axis = toPixels.map(QPointF(0, 0)).y();
        // The rows and columns the axes and borders colour, as the box paints them, and a pixel more,
        // stay clear: no stroke of a value touches them.
        left_ = edge(plot.left() + reach) + 1;
        right_ = edge(plot.right() - reach) - 1;
        top_ = edge(plot.top() + reach) + 1;
        bottom_ = edge(plot.bottom() - reach) - 1;
        axis_ = axis;
        axisTop_ = edge(axis - reach) - 1;
        axisBottom_ = edge(axis + reach) + 1;
        const QFontMetricsF metrics(font, &box);
        gap_ = TextGap(metrics);
        ascent_ = ChartCanvas::TextAscent(font);
        // The text's strokes about a baseline at row 0.
        for (size_t i = 0; i < input.points.size(); ++i)
            strokes_.push_back(box.inkOf(font, input.texts.value(qsizetype(i)), QPointF(0, -ascent_)));
        glyphs_.resize(strokes_.size());
        font_ = font;
        texts_ = input.texts;
    }

    // Places the values chosen, those of `first` before the others; each prefers the side `prefer`
    // gives it by its count among them. A value that has no place where it reads as its own point's
    // even with no other value printed is left out; false where another finds no clear place.
    // With `leftmost`, each takes of the clear places on a side the one that ends furthest left, which
    // leaves the most room to the values after it.
    template <typename Prefer>
    bool place(const std::vector<bool>& shown, const std::vector<int>& first, Prefer prefer, bool leftmost) {
        start(shown);
        std::vector<int> count(shown.size(), 0);
        for (int i = 0, counted = 0; i < int(shown.size()); ++i)
            if (shown[size_t(i)]) count[size_t(i)] = counted++;
        for (const int i : inOrder(shown, first)) {
            if (const auto ink = firstClear(i, prefer(count[size_t(i)]), leftmost, true))
                keep(i, *ink);
            else if (standsAlone(i))
                return false;
        }
        return true;
    }

    // The values chosen, those of `first` before the others, each where it finds a clear place that
    // reads as its own point's; the others left out.
    void placeWhereTheyCan(const std::vector<bool>& shown, const std::vector<int>& first) {
        start(shown);
        for (const int i : inOrder(shown, first))
            if (const auto ink = firstClear(i, Side::Below, false, true)) keep(i, *ink);
    }

    bool isPlaced(int i) const { return placed_[size_t(i)].has_value(); }

    // Whether value i has a place that reads as its point's, clear of the line and the rings, were no
    // other value printed.
    bool standsAlone(int i) {
        uint8_t& known = standsAlone_[size_t(i)];
        if (known == Unknown) known = firstClear(i, Side::Below, false, false) ? Stands : CannotStand;
        return known == Stands;
    }

    std::vector<std::optional<QPointF>> topLefts() const {
        std::vector<std::optional<QPointF>> result;
        for (size_t i = 0; i < placed_.size(); ++i) {
            if (!placed_[i]) {
                result.emplace_back();
                continue;
            }
            const QRectF& ink = *placed_[i];
            // The baseline stands on a whole row: the text's top is the ascent above it.
            const double baseline = ink.bottom() - strokes_[i].bottom();
            result.push_back(box_.toUser(QPointF(ink.left(), baseline - ascent_) + onWholePixels));
        }
        return result;
    }

private:
    enum Standing : uint8_t { Unknown, Stands, CannotStand };
    // A value is printed with its left edge and its baseline on whole pixels.
    static constexpr QPointF onWholePixels{ChartCanvas::PastPixelEdge, ChartCanvas::PastPixelEdge};

    // The values chosen, those of `first` first (each once), then the others across the chart.
    static std::vector<int> inOrder(const std::vector<bool>& shown, const std::vector<int>& first) {
        std::vector<int> order;
        std::vector<bool> taken(shown.size(), false);
        const auto take = [&](int i) {
            if (i < 0 || i >= int(shown.size()) || !shown[size_t(i)] || taken[size_t(i)]) return;
            taken[size_t(i)] = true;
            order.push_back(i);
        };
        for (int i : first)
            take(i);
        for (int i = 0; i < int(shown.size()); ++i)
            take(i);
        return order;
    }

    // The ink of value i with its baseline on row `baseline` and its left edge at x, moved along the
    // row into the plot; none where the plot on its point's side has no room for it. It starts on a
    // whole pixel, where the box paints it, so that its glyphs stand where they were measured.
    std::optional<QRectF> inkAt(int i, double x, double baseline) const {
        const QRectF& strokes = strokes_[size_t(i)];
        // A point on the axis, or one of a scale turned over, has the plot above the axis.
        const bool overAxis = line_.points[size_t(i)].y() <= axis_;
        const double top = overAxis ? top_ : axisBottom_;
        const double bottom = overAxis ? axisTop_ : bottom_;
        x = std::max(left_, std::min(std::round(x), std::floor(right_ - strokes.width())));
        if (x + strokes.width() > right_) return std::nullopt;
        baseline = std::max(baseline, std::ceil(top - strokes.top()));
        baseline = std::min(baseline, std::floor(bottom - strokes.bottom()));
        if (baseline + strokes.top() < top || baseline + strokes.bottom() > bottom) return std::nullopt;
        return strokes.translated(x, baseline);
    }

    // The places of value i in the order they are tried, each near enough to its point to read as its
    // own where no other point is nearer: under its ring starting at its point, then moved a step at
    // a time, right until it starts past its ring or left until it ends before it, and then away from
    // its ring a step at a time up to a line's height; the same over its ring; then beside its ring,
    // moved away from it a step at a time up to its own width.
    // The two sides in the order preferred, each a group of its own.
    std::vector<std::vector<QRectF>> candidates(int i, Side prefer) const {
        const QPointF at = line_.points[size_t(i)];
        const QRectF& strokes = strokes_[size_t(i)];
        const double width = strokes.width();
        const QRectF ring = line_.rings[size_t(i)];
        std::vector<std::vector<QRectF>> places(3);
        size_t group = 0;
        const auto add = [&](double x, double baseline) {
            if (const auto ink = inkAt(i, x, baseline)) places[group].push_back(*ink);
        };
        const auto side = [&](Side which) {
            // A pixel clear of the ring.
            const double nearest = which == Side::Below ? std::ceil(ring.bottom() + 1 - strokes.top())
                                                        : std::floor(ring.top() - 1 - strokes.bottom());
            const double furthestRight = ring.right() + 1 - at.x();
            const double furthestLeft = width + at.x() - ring.left() + 1;
            for (double away = 0; away <= strokes.height(); away += ShiftStep) {
                const double baseline = which == Side::Below ? nearest + away : nearest - away;
                for (double shift = 0; shift <= std::max(furthestRight, furthestLeft); shift += ShiftStep) {
                    if (shift <= furthestRight) add(at.x() + shift, baseline);
                    if (shift > 0 && shift <= furthestLeft) add(at.x() - shift, baseline);
                }
            }
        };
        side(prefer);
        group = 1;
        side(prefer == Side::Below ? Side::Above : Side::Below);
        group = 2;
        const double middle = std::round(at.y() + strokes.height() / 2 - strokes.bottom());
        for (double away = 0; away <= width; away += ShiftStep) {
            add(ring.right() + 1 + away, middle);
            add(ring.left() - 1 - width - away, middle);
        }
        return places;
    }

    // The first place of value i, by the side preferred, that reads as its point's and is clear of
    // the line and the rings, and with `ofValues` of the values placed too.
    std::optional<QRectF> firstClear(int i, Side prefer, bool leftmost, bool ofValues) const {
        for (const auto& places : candidates(i, prefer)) {
            std::optional<QRectF> found;
            for (const QRectF& ink : places)
                if ((!found || (leftmost && ink.right() < found->right())) && clearOfLine(ink) &&
                    (!ofValues || !values_.any(ink)) && line_.readsAsOwn(i, seenAt(i, ink))) {
                    found = ink;
                    if (!leftmost) break;
                }
            if (found) return found;
        }
        return std::nullopt;
    }

    void start(const std::vector<bool>& shown) {
        placed_.assign(shown.size(), std::nullopt);
        values_.clear();
    }

    // The value stands there: the others keep TextGap from it across, and a row of pixels up and down.
    void keep(int i, const QRectF& ink) {
        placed_[size_t(i)] = ink;
        values_.mark(ink.adjusted(-gap_, -1, gap_, 1));
    }

    // A pixel round the ink stays clear of the line and the rings, so that no stroke of the text
    // touches them.
    bool clearOfLine(const QRectF& ink) const { return !line_.line.any(ink.adjusted(-1, -1, 1, 1)); }

    // The pixels the glyphs of value i colour, standing at its ink (on whole pixels): a reader measures
    // from them, not from the blank before the number nor from its advance, which run further.
    QRectF seenAt(int i, const QRectF& ink) const {
        std::optional<QRectF>& glyphs = glyphs_[size_t(i)];
        if (!glyphs)
            glyphs = box_.glyphsOf(font_, texts_.value(qsizetype(i)), QPointF(0, -ascent_) + onWholePixels);
        const QRectF& strokes = strokes_[size_t(i)];
        return glyphs->translated(ink.left() - strokes.left(), ink.bottom() - strokes.bottom());
    }

    const ChartCanvas& box_;
    const LineInPixels& line_;
    Cells values_;
    std::vector<uint8_t> standsAlone_;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, axis_ = 0, axisTop_ = 0, axisBottom_ = 0;
    double gap_ = 0;
    double ascent_ = 0;
    std::vector<QRectF> strokes_;
    // Each value's glyphs about its left edge and a baseline at row 0, measured once they are asked for.
    mutable std::vector<std::optional<QRectF>> glyphs_;
    QFont font_;
    QStringList texts_;
    std::vector<std::optional<QRectF>> placed_;
};

} // namespace

QRectF RingArea(const ChartCanvas& box, QPointF centre, double radius) {
    QRectF all;
    for (const QRectF& area :
         box.paintedAreas({Drawn::Kind::Circle, centre, centre + QPointF(radius, 0), {}, false, {}, {}, 1}))
        all = all.united(area);
    return all;
}

LineValues PlaceLineValues(const ChartCanvas& box, const LineValuesInput& input,
                           const std::vector<double>& values) {
    const int n = int(input.points.size());
    // The first and the last, then the largest and the smallest, in the order they are placed.
    std::vector<int> kept{0, n - 1};
    for (int i : LargestAndSmallest(values))
        kept.push_back(i);
    const auto below = [](int) { return Side::Below; };
    const auto alternately = [](int count) { return count % 2 == 0 ? Side::Below : Side::Above; };
    const auto placeAll = [&](Placement& placement, const std::vector<bool>& shown) {
        for (const bool leftmost : {false, true})
            if (placement.place(shown, kept, below, leftmost) ||
                placement.place(shown, kept, alternately, leftmost))
                return true;
        return false;
    };
    const LineInPixels line(box, input);
    // The box's size, or where even the values always printed find no clear places at it, the largest
    // smaller one down to 7 points at which they do: each of them, that is, that has a place as its
    // point's at 7 points.
    QFont font = box.font();
    const double own = PointSizeOf(font, &box);
    const double smallest = std::min(own, SmallestChartPoints);
    std::vector<bool> keptOnly(size_t(n), false);
    for (int k : kept)
        if (k >= 0 && k < n) keptOnly[size_t(k)] = true;
    const auto sized = [&font](double points) {
        QFont at = font;
        at.setPointSizeF(points);
        return at;
    };
    Placement smallestPlacement(box, input, line, sized(smallest));
    std::vector<int> mayStand;
    for (int k : kept)
        if (k >= 0 && k < n && smallestPlacement.standsAlone(k)) mayStand.push_back(k);
    font = sized(LargestFittingPoints(own, smallest, [&](double points) {
        Placement placement(box, input, line, sized(points));
        return placeAll(placement, keptOnly) &&
               std::all_of(mayStand.begin(), mayStand.end(), [&](int k) { return placement.isPlaced(k); });
    }));
    Placement placement(box, input, line, font);
    // Strides past half the days choose the same values, which the placement takes no differently: a
    // choice that failed just now fails again without a try, rather than be placed over and over on a
    // chart of many days.
    std::vector<bool> failed;
    const EvenChoice choice = ChooseEvenly(n, kept, [&](const EvenChoice& chosen) {
        if (chosen.shown == failed) return false;
        if (placeAll(placement, chosen.shown)) return true;
        failed = chosen.shown;
        return false;
    });
    // Not even the values always printed find clear places together: each that can stand as its
    // point's, the first placed first.
    if (!choice.fits) placement.placeWhereTheyCan(choice.shown, kept);
    return {font, placement.topLefts()};
}
