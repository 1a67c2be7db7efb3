#include "desktop/ValueFlags.h"

#include "charts/ScaleLabels.h"
#include "charts/TextsApart.h"
#include "data/FormatNumberText.h"
#include "platform/ChartCanvas.h"
#include "platform/FittedText.h"
#include "platform/ProgramFonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QColor FlagStick(0, 255, 0);
const QColor FlagSign(255, 255, 0);
const QColor FlagEdge(0, 0, 0);

// The sign stands on whole pixels, its outline on its edge rows and columns; its text keeps a pixel
// clear of the outline.
constexpr double TextInset = 2;

// A plain face, which stays readable small.
QFont flagFont(double points) {
    return ProgramFont(QStringLiteral("黑体"), points);
}

// The columns of pixels a sign may take with the room of `before` slots on its left and `after` on its
// right, inside the stretch between the chart's walls, clear of their lines, and inside the box.
std::pair<double, double> roomOf(const ChartCanvas& box, const ValueFlagSpot& spot, std::pair<int, int> reach,
                                 const FlagStretch& stretch) {
    const QTransform toPixels = box.toPixels();
    const auto x = [&](double user) { return toPixels.map(QPointF(user, 0)).x(); };
    const double a = x(spot.anchor - reach.first * spot.leftReach);
    const double b = x(spot.anchor + reach.second * spot.rightReach);
    const double wallA = x(stretch.left);
    const double wallB = x(stretch.right);
    const double from = std::max({std::ceil(std::min(a, b)), std::floor(std::min(wallA, wallB)) + 1, 0.0});
    const double to =
        std::min({std::floor(std::max(a, b)), std::ceil(std::max(wallA, wallB)) - 1, box.width() - 1.0});
    return {from, to};
}

// How wide a sign is for its text.
double signWidthFor(const QFontMetricsF& metrics, const QString& text) {
    return std::ceil(metrics.horizontalAdvance(text)) + 2 * TextInset;
}

// A flag rounded further than this reads as another amount: 3225 as "0万", 7513 as "1万".
constexpr double MostRoundingShare = 0.05;

// Whether the value written in the unit with the decimals still reads close to itself.
bool readsClose(double value, const ScaleUnit& unit, int decimals) {
    const double written = RoundedInScaleUnit(value, unit, decimals) * unit.divisor;
    return std::fabs(written - value) <= MostRoundingShare * std::fabs(value);
}

// The units an amount too wide as written is tried in, the smallest first: those of a scale, then the
// power of ten of its own leading digit, which keeps even 10^300 a few characters long.
std::vector<ScaleUnit> unitsFor(double value) {
    std::vector<ScaleUnit> units = LargerScaleUnits();
    if (std::isfinite(value) && value != 0) units.push_back(PowerOfTenUnit(value));
    return units;
}

// The amount as written where it fits the room, or else in the unit, where one is given, with the
// most decimals that fit, as long as it reads close to its value; none where neither fits.
std::optional<QString> fittingText(const QFontMetricsF& metrics, const ValueFlagSpot& spot, double room,
                                   const ScaleUnit* unit) {
    const auto fits = [&](const QString& text) { return signWidthFor(metrics, text) <= room; };
    if (fits(spot.amount)) return spot.amount;
    // Nothing reads 0 better than "￥0".
    if (unit == nullptr || spot.value == 0) return std::nullopt;
    for (int decimals = unit->mostDecimals; decimals >= 0; --decimals) {
        if (!readsClose(spot.value, *unit, decimals)) continue;
        if (const QString text = FlagAmountText(spot.value, unit, decimals); fits(text)) return text;
    }
    return std::nullopt;
}

// The text of every flag of the slots chosen, the amounts that don't fit as written all in the unit
// of that place in unitsFor (the larger units alike for all, the power of ten each amount's own), none
// given: as written; none where one doesn't fit.
std::optional<std::vector<QString>> textsFor(const ChartCanvas& box, const std::vector<ValueFlagSpot>& spots,
                                             const QFont& font, const EvenChoice& chosen,
                                             const FlagStretch& stretch, std::optional<size_t> unitAt) {
    const QFontMetricsF metrics(font, &box);
    std::vector<QString> texts;
    for (const ValueFlagSpot& spot : spots) {
        if (!chosen.shown[size_t(spot.slot)]) {
            texts.emplace_back();
            continue;
        }
        const auto [left, right] = roomOf(box, spot, chosen.reach(spot.slot), stretch);
        // Written as it is, the amount needs no unit: the fitting of the font asks that many times over.
        const std::vector<ScaleUnit> units = unitAt ? unitsFor(spot.value) : std::vector<ScaleUnit>{};
        const ScaleUnit* unit = unitAt && *unitAt < units.size() ? &units[*unitAt] : nullptr;
        const auto text = fittingText(metrics, spot, right - left, unit);
        if (!text) return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

// As written, or else in one larger unit, the smallest in which the amounts too wide for their signs
// fit.
std::optional<std::vector<QString>> textsInSomeUnit(const ChartCanvas& box,
                                                    const std::vector<ValueFlagSpot>& spots,
                                                    const QFont& font, const EvenChoice& chosen,
                                                    const FlagStretch& stretch) {
    auto texts = textsFor(box, spots, font, chosen, stretch, std::nullopt);
    for (size_t unit = 0; unit <= LargerScaleUnits().size(); ++unit)
        if (!texts) texts = textsFor(box, spots, font, chosen, stretch, unit);
    return texts;
}

// The text of an amount that fits no room as written nor in any unit: its leading characters before
// "…", at least its first digit, so that it never reads as another amount.
QString cutToRoom(const QFontMetricsF& metrics, const ValueFlagSpot& spot, double room) {
    // The narrowest that reads close to the amount, in whatever unit.
    QString text = spot.amount;
    if (spot.value != 0)
        for (const ScaleUnit& unit : unitsFor(spot.value))
            for (int decimals = 0; decimals <= unit.mostDecimals; ++decimals)
                if (readsClose(spot.value, unit, decimals)) {
                    const QString written = FlagAmountText(spot.value, &unit, decimals);
                    if (metrics.horizontalAdvance(written) < metrics.horizontalAdvance(text)) text = written;
                    break;
                }
    const double textRoom = room - 2 * TextInset;
    if (metrics.horizontalAdvance(text) <= textRoom) return text;
    const QString ellipsis = QStringLiteral("…");
    qsizetype kept = 1;
    while (kept < text.size() && !text.at(kept - 1).isDigit())
        ++kept;
    // Cut no shorter than it is.
    if (kept + 1 >= text.size()) return text;
    while (kept + 1 < text.size() && metrics.horizontalAdvance(text.left(kept + 1) + ellipsis) <= textRoom)
        ++kept;
    return text.left(kept) + ellipsis;
}

// How wide the sign of a flag is drawn with the text in a room that wide, in pixels: as wide as its
// bar's, as long as that stays inside the room, or as wide as its text.
double signWidthIn(const ChartCanvas& box, const ValueFlagSpot& spot, const QFontMetricsF& metrics,
                   const QString& text, double room) {
    const QTransform toPixels = box.toPixels();
    const auto x = [&](double user) { return toPixels.map(QPointF(user, 0)).x(); };
    const double naturalWidth =
        std::round(std::fabs(x(spot.stickX + spot.signWidth / 2) - x(spot.stickX - spot.signWidth / 2)));
    return std::max(std::min(naturalWidth, std::floor(room)), signWidthFor(metrics, text));
}

ValueFlag placed(const ChartCanvas& box, const ValueFlagSpot& spot, const QString& text, const QFont& font,
                 std::pair<double, double> room, double w, double signHeight) {
    const QTransform toPixels = box.toPixels();
    const auto x = [&](double user) { return toPixels.map(QPointF(user, 0)).x(); };
    const auto y = [&](double user) { return toPixels.map(QPointF(0, user)).y(); };
    const QFontMetricsF metrics(font, &box);
    const auto [roomLeft, roomRight] = room;
    // A sign drawn as wide as its bar's never reaches past its room into its neighbour's.
    const double signWidth = signWidthIn(box, spot, metrics, text, roomRight - roomLeft);
    const double left =
        std::max(roomLeft, std::min(std::round(x(spot.stickX) - signWidth / 2), roomRight - signWidth));

    const double ascent = ChartCanvas::TextAscent(font);
    // The text's strokes about a baseline at row 0.
    const QRectF strokes = box.inkOf(font, text, QPointF(0, -ascent));
    const double bottom = std::round(y(spot.barTop + w / 2));
    const double naturalHeight = std::round(bottom - y(spot.barTop + w / 2 + signHeight));
    const double height = std::max(naturalHeight, strokes.height() + 2 * TextInset);
    const double top = bottom - height;
    const double baseline =
        top + TextInset - strokes.top() + std::floor((height - 2 * TextInset - strokes.height()) / 2);

    const QPointF textAt(left + (signWidth - metrics.horizontalAdvance(text)) / 2, baseline - ascent);
    return {true, box.toUser(QPointF(left, bottom)), box.toUser(QPointF(left + signWidth, top)),
            box.toUser(textAt), text};
}

// Of the bars that stand for 0, the one in the slot farthest from any slot that holds an amount, so
// that its "￥0" takes no room an amount needs; the first of them where they are equally far.
size_t zeroFarthestFromAmounts(const std::vector<ValueFlagSpot>& spots, const std::vector<bool>& emptySlots) {
    size_t farthest = spots.size();
    int farthestDistance = -1;
    for (size_t i = 0; i < spots.size(); ++i) {
        if (spots[i].value != 0) continue;
        int distance = int(emptySlots.size());
        for (int slot = 0; slot < int(emptySlots.size()); ++slot)
            if (!emptySlots[size_t(slot)]) distance = std::min(distance, std::abs(slot - spots[i].slot));
        if (distance > farthestDistance) {
            farthest = i;
            farthestDistance = distance;
        }
    }
    return farthest;
}

// The flags that are never left out: those of the largest and the smallest bar, and of every bar
// whose value can't be counted, which say so. Where several bars stand for 0, the one that is kept
// stands farthest from the amounts.
std::vector<size_t> keptFlags(const std::vector<ValueFlagSpot>& spots, const std::vector<bool>& emptySlots) {
    std::vector<double> values;
    for (const ValueFlagSpot& spot : spots)
        values.push_back(spot.value);
    std::vector<size_t> kept;
    for (int k : LargestAndSmallest(values)) {
        const size_t i = values[size_t(k)] == 0 ? zeroFarthestFromAmounts(spots, emptySlots) : size_t(k);
        if (std::find(kept.begin(), kept.end(), i) == kept.end()) kept.push_back(i);
    }
    for (size_t i = 0; i < values.size(); ++i)
        if (!std::isfinite(values[i])) kept.push_back(i);
    return kept;
}

// Not even the flags of the slots always flagged fit apart at the smallest size: only the flags always
// kept are drawn, side by side in the order of their sticks, each as near its stick as the others
// leave it, a gap apart, within the stretch between the walls. Each amount is written as it is, or in
// the smallest unit that fits its share of the stretch, or, too long for that share in every unit, as
// its leading characters before "…".
ValueFlags keptAlone(const ChartCanvas& box, const std::vector<ValueFlagSpot>& spots,
                     const std::vector<size_t>& always, const QFont& font, double w, double signHeight,
                     const FlagStretch& stretch) {
    const QTransform toPixels = box.toPixels();
    const auto stickOf = [&](size_t i) { return toPixels.map(QPointF(spots[i].stickX, 0)).x(); };
    const QFontMetricsF metrics(font, &box);
    const double gap = std::ceil(TextGap(metrics));
    // The whole stretch between the walls, as roomOf keeps it.
    const double wallA = toPixels.map(QPointF(stretch.left, 0)).x();
    const double wallB = toPixels.map(QPointF(stretch.right, 0)).x();
    const double first = std::max(std::floor(std::min(wallA, wallB)) + 1, 0.0);
    const double last = std::min(std::ceil(std::max(wallA, wallB)) - 1, box.width() - 1.0);
    // The largest and the smallest first, then as many of the flags of bars that can't be counted as
    // the stretch holds side by side, each amount as it is written where that fits the stretch.
    std::vector<std::pair<size_t, QString>> chosen;
    double taken = -gap;
    for (size_t i : always) {
        const QString text = fittingText(metrics, spots[i], last - first, nullptr).value_or(spots[i].amount);
        if (chosen.size() >= 2 && taken + gap + signWidthFor(metrics, text) > last - first) continue;
        chosen.emplace_back(i, text);
        taken += gap + signWidthFor(metrics, text);
    }
    std::sort(chosen.begin(), chosen.end(),
              [&](const auto& a, const auto& b) { return stickOf(a.first) < stickOf(b.first); });
    std::vector<size_t> kept;
    std::vector<QString> texts;
    for (const auto& [i, text] : chosen) {
        kept.push_back(i);
        texts.push_back(text);
    }
    std::vector<double> widths;
    if (taken <= last - first) {
        for (const QString& text : texts)
            widths.push_back(signWidthFor(metrics, text));
    } else {
        // Not even the two side by side: each in an even share, in a larger unit or cut.
        const double share = std::floor((last - first - gap * double(kept.size() - 1)) / double(kept.size()));
        for (size_t k = 0; k < kept.size(); ++k) {
            std::optional<QString> text = fittingText(metrics, spots[kept[k]], share, nullptr);
            for (const ScaleUnit& unit : unitsFor(spots[kept[k]].value))
                if (!text) text = fittingText(metrics, spots[kept[k]], share, &unit);
            texts[k] = text.value_or(cutToRoom(metrics, spots[kept[k]], share));
            widths.push_back(std::min(share, signWidthFor(metrics, texts[k])));
        }
    }
    // Each centred on its stick, pushed right past the one before it, then back left of the one after
    // it and of the far wall.
    std::vector<double> lefts;
    for (size_t k = 0; k < kept.size(); ++k) {
        double left = std::max(std::round(stickOf(kept[k]) - widths[k] / 2), first);
        if (k > 0) left = std::max(left, lefts[k - 1] + widths[k - 1] + gap);
        lefts.push_back(left);
    }
    for (size_t k = kept.size(); k-- > 0;) {
        const double end = k + 1 == kept.size() ? last : lefts[k + 1] - gap;
        lefts[k] = std::min(lefts[k], end - widths[k]);
    }
    ValueFlags fitted{font, std::vector<ValueFlag>(spots.size())};
    for (size_t k = 0; k < kept.size(); ++k)
        fitted.flags[kept[k]] =
            placed(box, spots[kept[k]], texts[k], font, {lefts[k], lefts[k] + widths[k]}, w, signHeight);
    return fitted;
}

} // namespace

QString FlagAmountText(double value, const ScaleUnit* unit, int decimals) {
    const QString yuan = QStringLiteral("￥");
    // Nothing reads 0 better than "￥0", where the pattern would leave the sign alone.
    if (unit == nullptr) return value == 0 ? yuan + QLatin1Char('0') : FormatNumberText(value, yuan + u"##");
    QString number = InScaleUnit(value, *unit, decimals).chopped(unit->suffix.size());
    if (decimals > 0) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(QLatin1Char('.'))) number.chop(1);
    }
    number.insert(number.startsWith(QLatin1Char('-')) ? 1 : 0, yuan);
    return number + unit->suffix;
}

ValueFlags FitValueFlags(const ChartCanvas& box, const std::vector<ValueFlagSpot>& spots, double w,
                         double signHeight, const FlagStretch& stretch) {
    int slotCount = 0;
    for (const ValueFlagSpot& spot : spots)
        slotCount = std::max(slotCount, spot.slot + 1);
    const EvenChoice every{std::vector<bool>(size_t(slotCount), true)};
    const double own = PointSizeOf(box.font(), &box);
    const double smallest = std::min(own, SmallestChartPoints);
    const double points = LargestFittingPoints(own, smallest, [&](double p) {
        return textsFor(box, spots, flagFont(p), every, stretch, std::nullopt).has_value();
    });
    ValueFlags fitted{flagFont(points), {}};
    // A slot whose bars all stand for 0 gives way to one that holds an amount.
    std::vector<bool> empty(size_t(slotCount), true);
    for (const ValueFlagSpot& spot : spots)
        if (spot.value != 0) empty[size_t(spot.slot)] = false;
    const std::vector<size_t> kept = keptFlags(spots, empty);
    std::vector<int> keptSlots;
    for (size_t i : kept)
        keptSlots.push_back(spots[i].slot);
    std::optional<std::vector<QString>> texts;
    const EvenChoice chosen = ChooseEvenly(
        slotCount, keptSlots,
        [&](const EvenChoice& choice) {
            texts = textsInSomeUnit(box, spots, fitted.font, choice, stretch);
            return texts.has_value();
        },
        empty);
    if (!chosen.fits) return keptAlone(box, spots, kept, fitted.font, w, signHeight, stretch);
    for (size_t i = 0; i < spots.size(); ++i) {
        const ValueFlagSpot& spot = spots[i];
        if (chosen.shown[size_t(spot.slot)])
            fitted.flags.push_back(placed(box, spot, (*texts)[i], fitted.font,
                                          roomOf(box, spot, chosen.reach(spot.slot), stretch), w,
                                          signHeight));
        else
            fitted.flags.emplace_back();
    }
    return fitted;
}

void DrawValueFlags(ChartCanvas& box, const std::vector<ValueFlagSpot>& spots, const ValueFlags& flags,
                    double w) {
    for (size_t k = spots.size(); k-- > 0;)
        if (flags.flags[k].shown)
            box.Line({spots[k].stickX, spots[k].barTop + w / 8}, {spots[k].stickX, spots[k].barTop + w / 2},
                     FlagStick);
    const bool filled = true;
    for (size_t k = spots.size(); k-- > 0;) {
        const ValueFlag& flag = flags.flags[k];
        if (!flag.shown) continue;
        box.Box(flag.signCorner, flag.signOpposite, FlagSign, filled);
        box.Box(flag.signCorner, flag.signOpposite, FlagEdge, !filled);
        box.Print(flag.textTopLeft, flag.text, flags.font);
    }
}
