#pragma once

#include "platform/ChartCanvas.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

// The texts a chart printed that are no numbers: the names under its bars, or its empty caption.
inline QStringList PrintedNames(const ChartCanvas& chart) {
    QStringList texts;
    for (const ChartCanvas::Drawn& item : chart.drawn()) {
        bool number = false;
        item.text.trimmed().toDouble(&number);
        if (item.kind == ChartCanvas::Drawn::Kind::Text && !number) texts << item.text;
    }
    return texts;
}

// The value a scale label reads, in whole numbers or in 万 or 亿; none for a text that reads no number.
inline std::optional<double> ScaleLabelValue(const QString& text) {
    QString number = text.trimmed();
    double unit = 1;
    if (number.endsWith(QStringLiteral("万"))) unit = 1e4;
    if (number.endsWith(QStringLiteral("亿"))) unit = 1e8;
    if (unit != 1) number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || number.contains(QLatin1Char('e'), Qt::CaseInsensitive)) return std::nullopt;
    return value * unit;
}

inline QString ScaleLabelUnit(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.endsWith(QStringLiteral("万")) || trimmed.endsWith(QStringLiteral("亿")) ? trimmed.right(1)
                                                                                            : QString();
}

// Where a printed text stands on the box, in pixels: from its top-left corner across its advance and
// down to its baseline and the font's descent under it, the line the box prints it in.
inline QRectF PrintedLine(const ChartCanvas& box, const ChartCanvas::Drawn& text) {
    const QFontMetricsF metrics(text.font, &box);
    return QRectF(
        box.toPixels().map(text.from),
        QSizeF(metrics.horizontalAdvance(text.text), ChartCanvas::TextAscent(text.font) + metrics.descent()));
}

// The labels of one scale, left of the y axis at axisPixels: one size of at least 7 points, one unit,
// every label a whole number in it and ending left of the axis's thick line, and the values falling
// from the top down, so that the scale reads in order. Returns the labels' size.
inline double ExpectScaleReadsInOrder(const ChartCanvas& box, std::vector<ChartCanvas::Drawn> labels,
                                      double axisPixels) {
    if (labels.empty()) {
        ADD_FAILURE() << "no scale labels";
        return 0;
    }
    const double size = labels.front().font.pointSizeF();
    EXPECT_GE(size, 7);
    QString unit;
    for (const auto& label : labels)
        if (!ScaleLabelUnit(label.text).isEmpty()) unit = ScaleLabelUnit(label.text);
    for (const auto& label : labels) {
        SCOPED_TRACE(label.text.toStdString());
        EXPECT_EQ(label.font.pointSizeF(), size);
        EXPECT_LE(PrintedLine(box, label).right(), axisPixels - 1);
        const auto value = ScaleLabelValue(label.text);
        EXPECT_TRUE(value.has_value());
        if (!value) return size;
        // Only "0" reads the same in every unit.
        if (*value != 0) {
            EXPECT_EQ(ScaleLabelUnit(label.text), unit);
        }
    }
    std::stable_sort(labels.begin(), labels.end(), [&](const auto& a, const auto& b) {
        return PrintedLine(box, a).top() < PrintedLine(box, b).top();
    });
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_GT(*ScaleLabelValue(labels[i - 1].text), *ScaleLabelValue(labels[i].text))
            << labels[i - 1].text.toStdString() << " above " << labels[i].text.toStdString();
    return size;
}

// The names under n bars whose middles stand at firstMiddle + i * pitch pixels (i from 0), the y axis
// at axisPixels: one size of at least 7 points; on one line, each within its bar and half the gap
// either side, or on two lines only at 7 points, each within the room of two bars; never left of the
// axis nor under the box; none running into another; and each whole or, at 7 points, its leading
// characters before "…", at least its first, never a bare "…". A name is shortened on one line only
// where the box has no room for a second. Below the size the names start from, a quarter point more
// would not fit some name into its bar's room.
inline void ExpectNamesFitTheirBars(const ChartCanvas& box, const std::vector<ChartCanvas::Drawn>& names,
                                    const QStringList& wholes, double firstMiddle, double pitch,
                                    double axisPixels, double startPoints) {
    const QString ellipsis = QStringLiteral("…");
    ASSERT_EQ(names.size(), size_t(wholes.size()));
    ASSERT_FALSE(names.empty());
    const double size = names.front().font.pointSizeF();
    EXPECT_GE(size, 7);
    std::set<double> tops;
    for (const auto& name : names)
        tops.insert(std::round(PrintedLine(box, name).top() * 1e6));
    ASSERT_LE(tops.size(), 2u);
    const int barsOfRoom = int(tops.size());
    bool anyShortened = false;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto& name = names[i];
        const QString& whole = wholes[qsizetype(i)];
        SCOPED_TRACE(whole.toStdString());
        EXPECT_EQ(name.font.pointSizeF(), size);
        if (whole.isEmpty()) continue;
        ASSERT_FALSE(name.text.isEmpty());
        EXPECT_NE(name.text, ellipsis);
        EXPECT_EQ(name.text.front(), whole.front());
        if (name.text != whole) {
            anyShortened = true;
            const QString kept = name.text.endsWith(ellipsis) ? name.text.chopped(1) : name.text;
            EXPECT_TRUE(whole.startsWith(kept));
        }
        const double middle = firstMiddle + double(i) * pitch;
        const QRectF line = PrintedLine(box, name);
        EXPECT_GE(line.left(), std::max(middle - barsOfRoom * pitch / 2, axisPixels) - 1e-6);
        EXPECT_LE(line.right(), middle + barsOfRoom * pitch / 2 + 1e-6);
        EXPECT_LE(line.top() + ChartCanvas::TextAscent(name.font), box.height()) << "baseline under the box";
        // Rounding may leave two names that merely touch a hair's breadth over each other.
        const QRectF inner = line.adjusted(0.01, 0.01, -0.01, -0.01);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(inner.intersects(PrintedLine(box, names[j])))
                << "runs into " << names[j].text.toStdString();
    }
    if (barsOfRoom == 2 || anyShortened) {
        EXPECT_EQ(size, 7);
    }
    if (size < startPoints) {
        QFont larger = names.front().font;
        larger.setPointSizeF(size + 0.25);
        const QFontMetricsF metrics(larger, &box);
        bool anyTooWide = false;
        for (size_t i = 0; i < names.size(); ++i) {
            const double middle = firstMiddle + double(i) * pitch;
            const double room =
                middle + std::fabs(pitch) / 2 - std::max(middle - std::fabs(pitch) / 2, axisPixels);
            anyTooWide = anyTooWide || metrics.horizontalAdvance(wholes[qsizetype(i)]) > room;
        }
        EXPECT_TRUE(anyTooWide) << "the names could be larger";
    }
    if (anyShortened && barsOfRoom == 1) {
        const QRectF line = PrintedLine(box, names.front());
        const double secondBaseline = line.bottom() + ChartCanvas::TextAscent(names.front().font);
        EXPECT_GT(secondBaseline + QFontMetricsF(names.front().font, &box).descent() / 2, box.height());
    }
}
