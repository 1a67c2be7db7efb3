#pragma once

#include "charts/TextsApart.h"
#include "charts/UncountedBars.h"
#include "data/ValueText.h"
#include "platform/ChartCanvas.h"
#include "support/ChartTexts.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// What a chart drew, read back from the box's record.
inline QStringList PrintedTexts(const ChartCanvas& box) {
    QStringList texts;
    for (const auto& item : box.drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::Text) texts << item.text;
    return texts;
}

inline std::vector<ChartCanvas::Drawn> FilledBoxes(const ChartCanvas& box, const QColor& colour) {
    std::vector<ChartCanvas::Drawn> boxes;
    for (const auto& item : box.drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::FilledBox && item.colour == colour) boxes.push_back(item);
    return boxes;
}

inline const QColor BarFront(255, 0, 0);
inline const QColor ExpenseFront(0, 200, 0);

// A flag's sign and the amount printed on it, across the box in pixels.
struct FlagInPixels {
    QString amount;
    QFont font;
    double signLeft, signRight;
    double textLeft, textRight;
    QRectF sign;
    // The pixels the amount's strokes colour.
    QRectF ink;
};

// The flags in the order they were drawn: each sign's black outline is followed by its amount.
inline std::vector<FlagInPixels> FlagsInPixels(const ChartCanvas& box) {
    std::vector<FlagInPixels> flags;
    const QTransform toPixels = box.toPixels();
    const auto& drawn = box.drawn();
    for (size_t i = 0; i + 1 < drawn.size(); ++i) {
        const auto& sign = drawn[i];
        const auto& text = drawn[i + 1];
        if (sign.kind != ChartCanvas::Drawn::Kind::Box || sign.colour != QColor(0, 0, 0) ||
            text.kind != ChartCanvas::Drawn::Kind::Text)
            continue;
        const QRectF signPixels = QRectF(toPixels.map(sign.from), toPixels.map(sign.to)).normalized();
        const double textLeft = toPixels.map(text.from).x();
        flags.push_back({text.text, text.font, signPixels.left(), signPixels.right(), textLeft,
                         textLeft + QFontMetricsF(text.font).horizontalAdvance(text.text), signPixels,
                         box.inkOf(text.font, text.text, toPixels.map(text.from))});
    }
    return flags;
}

// What a flag's amount reads in yuan, "￥1235", "-￥50", "15.5万" or "-3亿" alike, and how far from the
// value it may stand: half its last digit.
struct FlagReading {
    double value;
    double within;
};
inline std::optional<FlagReading> FlagReads(QString text) {
    text.remove(QStringLiteral("￥"));
    if (text.isEmpty() || text == QStringLiteral("-")) return FlagReading{0, 0.5};
    const auto value = ScaleLabelValue(text);
    if (!value) return std::nullopt;
    const QString unit = ScaleLabelUnit(text);
    const QString number = text.chopped(unit.size());
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(number.size() - point - 1);
    const double inYuan = unit.isEmpty() ? 1 : *ScaleLabelValue(QStringLiteral("1") + unit);
    return FlagReading{*value, 0.5 * std::pow(10.0, -decimals) * inYuan * (1 + 1e-9)};
}

// The largest value the desktop chart is scaled to, as its header says.
inline double Scaled3D(const std::vector<double>& values) {
    std::optional<double> largest;
    bool uncounted = false;
    for (double v : values) {
        if (!std::isfinite(v))
            uncounted = true;
        else if (!largest || v > *largest)
            largest = v;
    }
    return uncounted && largest.value_or(0) == 0 ? 10 : largest.value_or(0);
}

// The bar of each flag, in the order the flags were drawn, found by its stick: the stick of bar i stands
// at (2i - 1)w + w - w/3, or in a pair at (2i - 1)w + pass·w/2 + 3w/8; -1 for a stick of no bar. Bars of
// the second pass follow those of the first.
inline std::vector<int> FlaggedBars(const ChartCanvas& box, const std::vector<double>& first,
                                    const std::vector<double>& second) {
    const bool paired = !second.empty();
    std::vector<double> all(first);
    all.insert(all.end(), second.begin(), second.end());
    const double largest = Scaled3D(all);
    const int n = int(first.size());
    const double w = largest / 2 / n;
    std::vector<int> bars;
    for (const ChartCanvas::Drawn& item : box.drawn()) {
        if (item.kind != ChartCanvas::Drawn::Kind::Line || item.colour != QColor(0, 255, 0)) continue;
        int spot = -1;
        for (int i = 1; i <= n && spot < 0; ++i)
            for (int pass = 0; pass < (paired ? 2 : 1); ++pass) {
                const double x =
                    paired ? (2 * i - 1) * w + pass * w / 2 + 3 * w / 8 : (2 * i - 1) * w + w - w / 3;
                if (std::fabs(x - item.from.x()) <= 1e-9 * largest) spot = pass * n + i - 1;
            }
        bars.push_back(spot);
    }
    return bars;
}

// The desktop's flags: one font of at least 7 points; no two signs meet; each reads its own bar's amount
// (found by its stick), with its ￥, in yuan or in a larger unit within 5%, or what the pages write for a
// value that can't be counted; never "…" for an amount, which a power of ten writes in a few characters
// at any size; the largest and the smallest bar keep theirs, and some bar that can't be counted says so.
inline void ExpectFlagsReadTheirBars(const ChartCanvas& box, const std::vector<double>& first,
                                     const std::vector<double>& second) {
    std::vector<double> all(first);
    all.insert(all.end(), second.begin(), second.end());
    const double largest = Scaled3D(all);
    if (!(largest > 0)) return;
    const auto flags = FlagsInPixels(box);
    const std::vector<int> bars = FlaggedBars(box, first, second);
    ASSERT_EQ(bars.size(), flags.size());
    std::vector<int> flagged;
    for (size_t f = 0; f < flags.size(); ++f) {
        const FlagInPixels& flag = flags[f];
        SCOPED_TRACE(flag.amount.toStdString());
        EXPECT_EQ(flag.font, flags.front().font) << "one font for all flags";
        EXPECT_GE(PrintedPoints(flag.font), 7);
        const int spot = bars[f];
        ASSERT_GE(spot, 0) << "a flag of no bar";
        flagged.push_back(spot);
        const double value = all[size_t(spot)];
        if (!std::isfinite(value)) {
            EXPECT_EQ(flag.amount, ValueText(value));
        } else {
            EXPECT_FALSE(flag.amount.endsWith(QStringLiteral("…")))
                << "cut where a larger unit would read it whole";
            EXPECT_TRUE(flag.amount.startsWith(QStringLiteral("￥")) ||
                        flag.amount.startsWith(QStringLiteral("-￥")))
                << "an amount without its ￥";
            const auto reads = FlagReads(flag.amount);
            ASSERT_TRUE(reads.has_value()) << "reads no amount";
            EXPECT_NEAR(reads->value, std::round(value), std::max(reads->within, 0.05 * std::fabs(value)));
        }
        EXPECT_TRUE(QRectF(0, 0, box.width(), box.height()).contains(flag.sign));
        for (size_t g = 0; g < f; ++g)
            EXPECT_FALSE(flag.sign.intersects(flags[g].sign)) << "meets " << flags[g].amount.toStdString();
    }
    // Of bars equally large (or small), any one keeps the flag.
    for (int k : LargestAndSmallest(all))
        EXPECT_TRUE(std::any_of(flagged.begin(), flagged.end(),
                                [&](int f) { return all[size_t(f)] == all[size_t(k)]; }))
            << "bar " << k << " without its flag";
    if (AnyUncounted(all)) {
        EXPECT_TRUE(std::any_of(flagged.begin(), flagged.end(), [&](int k) {
            return !std::isfinite(all[size_t(k)]);
        })) << "no flag says a bar can't be counted";
    }
}
