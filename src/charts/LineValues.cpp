#include "charts/LineValues.h"

#include "charts/TextsApart.h"
#include "platform/ChartCanvas.h"
#include "platform/FittedText.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Drawn = ChartCanvas::Drawn;

enum class Side { Below, Above };

// How far a value moves along its side of its point at a time, in pixels.
constexpr double ShiftStep = 2;

// Which pixels of the box something covers, each rectangle marked on every pixel it reaches into, so
// that a text is checked against a line of thousands of days in the time its own size takes.
class Cells {
public:
    Cells(int width, int height)
        : width_(width), height_(height), marked_(size_t(width) * size_t(height), 0) {}

    void clear() { std::fill(marked_.begin(), marked_.end(), 0); }
    void mark(const QRectF& area) {
        visit(area, [](uint8_t& cell) {
            cell = 1;
            return false;
        });
    }
    bool any(const QRectF& area) const {
        return const_cast<Cells*>(this)->visit(area, [](uint8_t& cell) { return cell != 0; });
    }
    int count(const QRectF& area) const {
        int marked = 0;
        const_cast<Cells*>(this)->visit(area, [&](uint8_t& cell) {
            marked += cell;
            return false;
        });
        return marked;
    }

private:
    // Calls `stop` on the pixels the area reaches into until it says so; whether it did.
    template <typename Stop> bool visit(const QRectF& area, Stop stop) {
        const int left = std::max(0, int(std::floor(area.left())));
        const int right = std::min(width_, int(std::ceil(area.right())));
        const int top = std::max(0, int(std::floor(area.top())));
        const int bottom = std::min(height_, int(std::ceil(area.bottom())));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (stop(marked_[size_t(y) * size_t(width_) + size_t(x)])) return true;
        return false;
    }

    int width_;
    int height_;
    std::vector<uint8_t> marked_;
};

// The line in pixels, whatever the values' size: each point, its ring, and the pixels the segments
// and the rings colour.
struct LineInPixels {
    std::vector<QPointF> points;
    std::vector<QRectF> rings;
    Cells line;

    LineInPixels(const ChartCanvas& box, const LineValuesInput& input) : line(box.width(), box.height()) {
        const QTransform toPixels = box.toPixels();
        for (size_t i = 0; i < input.points.size(); ++i) {
            points.push_back(toPixels.map(input.points[i]));
            rings.push_back(RingArea(box, input.points[i], input.ringRadius));
            line.mark(rings.back());
            if (i > 0)
                for (const QRectF& piece : box.paintedAreas(
                         {Drawn::Kind::Line, input.points[i - 1], input.points[i], {}, false, {}, {}, 1}))
                    line.mark(piece);
        }
    }
};

// The chart in pixels, with what a value may not touch.
class Placement {
public:
    Placement(const ChartCanvas& box, const LineValuesInput& input, const LineInPixels& line,
              const QFont& font)
        : box_(box), pixels_(line.points), rings_(line.rings), line_(line.line),
          values_(box.width(), box.height()) {
        const QTransform toPixels = box.toPixels();
        const auto edge = ChartCanvas::PixelEdge;
        const double reach = ChartCanvas::ThickPenReach;
        const QRectF plot = toPixels.mapRect(input.plot);
        const double axis = toPixels.map(QPointF(0, 0)).y();
        // The rows and columns the axes and borders colour, as the box paints them, stay clear.
        left_ = edge(plot.left() + reach);
        right_ = edge(plot.right() - reach);
        top_ = edge(plot.top() + reach);
        bottom_ = edge(plot.bottom() - reach);
        axis_ = axis;
        axisTop_ = edge(axis - reach);
        axisBottom_ = edge(axis + reach);
        const QFontMetricsF metrics(font, &box);
        gap_ = TextGap(metrics);
        ascent_ = ChartCanvas::TextAscent(font);
        // The text's strokes about a baseline at row 0.
        for (size_t i = 0; i < input.points.size(); ++i)
            strokes_.push_back(box.inkOf(font, input.texts.value(qsizetype(i)), QPointF(0, -ascent_)));
    }

    // Places the values chosen, each preferring the side `prefer` gives it by its count among them;
    // false where one finds no clear place.
    // With `leftmost`, each takes of the clear places on a side the one that ends furthest left, which
    // leaves the most room to the values after it.
    template <typename Prefer> bool place(const std::vector<bool>& shown, Prefer prefer, bool leftmost) {
        start(shown);
        int count = 0;
        for (int i = 0; i < int(shown.size()); ++i) {
            if (!shown[size_t(i)]) continue;
            const Side side = prefer(count++);
            const auto ink = firstClear(i, side, leftmost);
            if (!ink) return false;
            keep(i, *ink);
        }
        return true;
    }

    // The values always printed where not even they find clear places near their points: each at the
    // nearest clear place on its point's side of the axis, however far, else where it runs into the
    // fewest pieces of the line, rings and values.
    void placeRegardless(const std::vector<bool>& shown) {
        start(shown);
        for (int i = 0; i < int(shown.size()); ++i) {
            if (!shown[size_t(i)]) continue;
            const QPointF at = pixels_[size_t(i)];
            std::pair<int, double> best{std::numeric_limits<int>::max(), 0};
            for (const auto& places : candidates(i, Side::Below, bottom_ - top_))
                for (const QRectF& ink : places) {
                    const double dx = std::max({ink.left() - at.x(), 0.0, at.x() - ink.right()});
                    const double dy = std::max({ink.top() - at.y(), 0.0, at.y() - ink.bottom()});
                    if (const std::pair<int, double> found{meets(ink), std::hypot(dx, dy)}; found < best) {
                        best = found;
                        placed_[size_t(i)] = ink;
                    }
                }
            if (placed_[size_t(i)]) keep(i, *placed_[size_t(i)]);
        }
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
            result.push_back(box_.toUser(QPointF(ink.left(), baseline - ascent_)));
        }
        return result;
    }

private:
    // The ink of value i with its baseline on row `baseline` and its left edge at x, moved along the
    // row into the plot; none where the plot on its point's side has no room for it.
    std::optional<QRectF> inkAt(int i, double x, double baseline) const {
        const QRectF& strokes = strokes_[size_t(i)];
        // A point on the axis, or one of a scale turned over, has the plot above the axis.
        const bool overAxis = pixels_[size_t(i)].y() <= axis_;
        const double top = overAxis ? top_ : axisBottom_;
        const double bottom = overAxis ? axisTop_ : bottom_;
        // Half a pixel in from the axis and the border, where a rounding of the place back from the
        // box's scale would otherwise take the text's edge into their pixels.
        const double left = left_ + 0.5;
        const double right = right_ - 0.5;
        x = std::max(left, std::min(x, right - strokes.width()));
        if (x < left) return std::nullopt;
        baseline = std::max(baseline, std::ceil(top - strokes.top()));
        baseline = std::min(baseline, std::floor(bottom - strokes.bottom()));
        if (baseline + strokes.top() < top || baseline + strokes.bottom() > bottom) return std::nullopt;
        return strokes.translated(x, baseline);
    }

    // The places of value i in the order they are tried, near enough to read as its point's: under its
    // ring starting at its point, then moved a step at a time, right until it starts past its ring or
    // left until it ends before it, and then away from its ring a step at a time; the same over its
    // ring; then beside its ring. The two sides in the order preferred, each a group of its own.
    std::vector<std::vector<QRectF>> candidates(int i, Side prefer,
                                                std::optional<double> furthest = {}) const {
        const QPointF at = pixels_[size_t(i)];
        const QRectF& strokes = strokes_[size_t(i)];
        const double width = strokes.width();
        const QRectF ring = rings_[size_t(i)];
        std::vector<std::vector<QRectF>> places(3);
        size_t group = 0;
        const auto add = [&](double x, double baseline) {
            if (const auto ink = inkAt(i, x, baseline)) places[group].push_back(*ink);
        };
        const auto side = [&](Side which) {
            const double nearest = which == Side::Below ? std::ceil(ring.bottom() + 1 - strokes.top())
                                                        : std::floor(ring.top() - 1 - strokes.bottom());
            // From its point right as far as its ring reaches, and left until it ends at its ring; then
            // the same a little further from the ring, up to two lines' height, where the two
            // segments at a peak or a valley leave more room between them.
            const double furthestRight = ring.right() + 1 - at.x();
            const double furthestLeft = width + at.x() - ring.left() + 1;
            for (double away = 0; away <= furthest.value_or(2 * strokes.height()); away += ShiftStep) {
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
        add(ring.right() + 1, middle);
        add(ring.left() - 1 - width, middle);
        return places;
    }

    std::optional<QRectF> firstClear(int i, Side prefer, bool leftmost) const {
        for (const auto& places : candidates(i, prefer)) {
            std::optional<QRectF> found;
            for (const QRectF& ink : places)
                if ((!found || (leftmost && ink.right() < found->right())) && clear(ink)) {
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

    // Whether the ink keeps clear of the line, the rings and the values placed.
    // A pixel round the ink stays clear of the line, so that no stroke of the text touches it.
    bool clear(const QRectF& ink) const {
        return !line_.any(ink.adjusted(-1, -1, 1, 1)) && !values_.any(ink);
    }

    // How many pixels of the line, the rings and the values placed the ink runs into.
    int meets(const QRectF& ink) const {
        return line_.count(ink.adjusted(-1, -1, 1, 1)) + values_.count(ink);
    }

    const ChartCanvas& box_;
    const std::vector<QPointF>& pixels_;
    const std::vector<QRectF>& rings_;
    const Cells& line_;
    Cells values_;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, axis_ = 0, axisTop_ = 0, axisBottom_ = 0;
    double gap_ = 0;
    double ascent_ = 0;
    std::vector<QRectF> strokes_;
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
    std::vector<int> kept{0, n - 1};
    for (int i : LargestAndSmallest(values))
        kept.push_back(i);
    const auto below = [](int) { return Side::Below; };
    const auto alternately = [](int count) { return count % 2 == 0 ? Side::Below : Side::Above; };
    const auto placeAll = [&](Placement& placement, const std::vector<bool>& shown) {
        for (const bool leftmost : {false, true})
            if (placement.place(shown, below, leftmost) || placement.place(shown, alternately, leftmost))
                return true;
        return false;
    };
    const LineInPixels line(box, input);
    // The box's size, or where even the values always printed find no clear places at it, the largest
    // smaller one down to 7 points at which they do.
    QFont font = box.font();
    const double own = PointSizeOf(font, &box);
    const double smallest = std::min(own, SmallestChartPoints);
    std::vector<bool> keptOnly(size_t(n), false);
    for (int k : kept)
        keptOnly[size_t(k)] = true;
    font.setPointSizeF(LargestFittingPoints(own, smallest, [&](double points) {
        QFont sized = font;
        sized.setPointSizeF(points);
        Placement placement(box, input, line, sized);
        return placeAll(placement, keptOnly);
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
    if (!choice.fits) placement.placeRegardless(choice.shown);
    return {font, placement.topLefts()};
}
