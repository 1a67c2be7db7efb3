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

// The chart in pixels, with what a value may not touch.
class Placement {
public:
    Placement(const ChartCanvas& box, const LineValuesInput& input, const QFont& font)
        : box_(box), input_(input) {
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
        const int n = int(input.points.size());
        for (int i = 0; i < n; ++i) {
            pixels_.push_back(toPixels.map(input.points[size_t(i)]));
            rings_.push_back(RingArea(box, input.points[size_t(i)], input.ringRadius));
            if (i > 0) {
                segments_.push_back(box.paintedAreas({Drawn::Kind::Line,
                                                      input.points[size_t(i - 1)],
                                                      input.points[size_t(i)],
                                                      {},
                                                      false,
                                                      {},
                                                      {},
                                                      1}));
                QRectF around;
                for (const QRectF& piece : segments_.back())
                    around = around.united(piece);
                aroundSegments_.push_back(around);
            }
            // The text's strokes about a baseline at row 0.
            strokes_.push_back(box.inkOf(font, input.texts.value(i), QPointF(0, -ascent_)));
            widest_ = std::max(widest_, strokes_.back().width() + rings_.back().width());
        }
        // The points in pixels from left to right, to find what stands near a place.
        order_.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            order_[size_t(i)] = i;
        std::sort(order_.begin(), order_.end(),
                  [&](int a, int b) { return pixels_[size_t(a)].x() < pixels_[size_t(b)].x(); });
    }

    // Places the values chosen, each preferring the side `prefer` gives it by its count among them;
    // false where one finds no clear place.
    // With `leftmost`, each takes of the clear places on a side the one that ends furthest left, which
    // leaves the most room to the values after it.
    template <typename Prefer> bool place(const std::vector<bool>& shown, Prefer prefer, bool leftmost) {
        placed_.assign(shown.size(), std::nullopt);
        int count = 0;
        for (int i = 0; i < int(shown.size()); ++i) {
            if (!shown[size_t(i)]) continue;
            const Side side = prefer(count++);
            const auto ink = firstClear(i, side, leftmost);
            if (!ink) return false;
            placed_[size_t(i)] = *ink;
        }
        return true;
    }

    // The values always printed where not even they find clear places near their points: each at the
    // nearest clear place on its point's side of the axis, however far, else where it runs into the
    // fewest pieces of the line, rings and values.
    void placeRegardless(const std::vector<bool>& shown) {
        placed_.assign(shown.size(), std::nullopt);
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
        x = std::max(left_, std::min(x, right_ - strokes.width()));
        if (x < left_) return std::nullopt;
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

    // Whether the ink keeps clear of the line, the rings and the values placed, looking only at what
    // stands near it.
    bool clear(const QRectF& ink) const {
        const QRectF withMargin = ink.adjusted(-1, -1, 1, 1);
        const double reach = widest_ + gap_ + 2;
        const auto from = std::lower_bound(order_.begin(), order_.end(), ink.left() - reach,
                                           [&](int k, double x) { return pixels_[size_t(k)].x() < x; });
        const auto to = std::upper_bound(order_.begin(), order_.end(), ink.right() + reach,
                                         [&](double x, int k) { return x < pixels_[size_t(k)].x(); });
        for (auto it = from; it != to; ++it) {
            const int k = *it;
            if (rings_[size_t(k)].intersects(withMargin)) return false;
            for (int s : {k - 1, k})
                if (s >= 0 && s < int(segments_.size()) && crosses(size_t(s), withMargin)) return false;
            if (placed_[size_t(k)] && placed_[size_t(k)]->adjusted(-gap_, -1, gap_, 1).intersects(ink))
                return false;
        }
        // A segment long enough to pass over the place without a point near it.
        if (from != order_.begin() && to != order_.end()) {
            const int before = *(from - 1);
            const int after = *to;
            const int s = std::min(before, after);
            if (std::abs(before - after) == 1 && crosses(size_t(s), withMargin)) return false;
        } else if (from == to) {
            for (size_t s = 0; s < segments_.size(); ++s)
                if (crosses(s, withMargin)) return false;
        }
        return true;
    }

    // How many pieces of the line, rings and values placed the ink runs into.
    int meets(const QRectF& ink) const {
        const QRectF withMargin = ink.adjusted(-1, -1, 1, 1);
        int met = 0;
        for (size_t k = 0; k < rings_.size(); ++k) {
            met += rings_[k].intersects(withMargin) ? 1 : 0;
            met += placed_[k] && placed_[k]->adjusted(-gap_, -1, gap_, 1).intersects(ink) ? 1 : 0;
        }
        for (const auto& segment : segments_)
            met += int(std::count_if(segment.begin(), segment.end(),
                                     [&](const QRectF& piece) { return piece.intersects(withMargin); }));
        return met;
    }

    bool crosses(size_t segment, const QRectF& area) const {
        if (!aroundSegments_[segment].intersects(area)) return false;
        return std::any_of(segments_[segment].begin(), segments_[segment].end(),
                           [&](const QRectF& piece) { return piece.intersects(area); });
    }

    const ChartCanvas& box_;
    const LineValuesInput& input_;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, axis_ = 0, axisTop_ = 0, axisBottom_ = 0;
    double gap_ = 0;
    double ascent_ = 0;
    double widest_ = 0;
    std::vector<QPointF> pixels_;
    std::vector<QRectF> rings_;
    // Each segment as the box paints it, piece by piece, and the rectangle round it.
    std::vector<std::vector<QRectF>> segments_;
    std::vector<QRectF> aroundSegments_;
    std::vector<QRectF> strokes_;
    std::vector<int> order_;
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
        Placement placement(box, input, sized);
        return placeAll(placement, keptOnly);
    }));
    Placement placement(box, input, font);
    const EvenChoice choice =
        ChooseEvenly(n, kept, [&](const EvenChoice& chosen) { return placeAll(placement, chosen.shown); });
    if (!choice.fits) placement.placeRegardless(choice.shown);
    return {font, placement.topLefts()};
}
