#pragma once

#include "charts/LineValues.h"
#include "charts/TextsApart.h"
#include "data/ValueText.h"
#include "platform/ChartCanvas.h"
#include "support/ChartTexts.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

// How far a text's rectangle lies from a point, in pixels: 0 for a point inside it.
inline double LineTextDistance(const QRectF& ink, QPointF point) {
    const double dx = std::max({ink.left() - point.x(), 0.0, point.x() - ink.right()});
    const double dy = std::max({ink.top() - point.y(), 0.0, point.y() - ink.bottom()});
    return std::hypot(dx, dy);
}

// The pixels a text's glyphs colour when it is printed with its top-left corner at topLeft (pixels):
// the text painted alone on white, its baseline the box's ascent under that corner, as a painter
// paints it on an image of the box's size (the same whole pixels, the same fraction off them), every
// pixel it changes. Measured so, a text reads from where its glyphs are seen, not from where the
// chart thought they would be.
inline std::vector<QPoint> GlyphPixels(const ChartCanvas& box, const QFont& font, const QString& text,
                                       QPointF topLeft) {
    const QFontMetricsF metrics(font, &box);
    const int margin = int(std::ceil(metrics.height()));
    const QPoint offset(int(std::floor(topLeft.x())) - margin, int(std::floor(topLeft.y())) - margin);
    QImage image(int(std::ceil(metrics.horizontalAdvance(text))) + 3 * margin, 4 * margin,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(topLeft - offset + QPointF(0, ChartCanvas::TextAscent(font)), text);
    painter.end();
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) pixels.emplace_back(QPoint(x, y) + offset);
    return pixels;
}

inline std::vector<QPoint> GlyphPixels(const ChartCanvas& box, const ChartCanvas::Drawn& text) {
    return GlyphPixels(box, text.font, text.text, box.toPixels().map(text.from));
}

// The rectangle of whole pixels that holds them.
inline QRectF PixelsBox(const std::vector<QPoint>& pixels) {
    QRect all;
    for (const QPoint& pixel : pixels)
        all |= QRect(pixel, QSize(1, 1));
    return QRectF(all);
}

// The text a line chart prints for a day's total: every digit to the cent, or what the pages write
// for a total that can't be counted.
inline QString DayValueText(double total) {
    return std::isfinite(total) ? ChartCanvas::NumberText(total) : ValueText(total);
}

// Where the line chart puts day i of n (from 0), in user units, as its header says: evenly across
// the largest that can be counted, the days all below 0 turned over to the lowest, a day that can't be
// counted on the axis.
inline double DayScale(const std::vector<double>& totals) {
    std::vector<double> counted;
    for (double t : totals)
        if (std::isfinite(t)) counted.push_back(t);
    const double largest = counted.empty() ? 0 : *std::max_element(counted.begin(), counted.end());
    const double smallest = counted.empty() ? 0 : *std::min_element(counted.begin(), counted.end());
    return largest == 0                  ? 10
           : largest > 0 && smallest < 0 ? std::max(largest, -smallest)
           : largest < 0                 ? smallest
                                         : largest;
}

inline std::vector<QPointF> DayPoints(const std::vector<double>& totals) {
    const double m = DayScale(totals);
    const double h = m / double(totals.size()) / 2;
    std::vector<QPointF> points;
    for (size_t i = 0; i < totals.size(); ++i)
        points.emplace_back(1.5 * h + 2 * h * double(i), std::isfinite(totals[i]) ? totals[i] : 0);
    return points;
}

// The line chart's values: each printed value reads as its own day's (the point nearest the pixels
// its glyphs colour is a day of that value, nearer by a pixel than any other, and no two values read
// as one day's), keeps the gap
// names keep from the values beside it, and the first, the last, the largest and the smallest are
// printed wherever they could stand under or over their points. Points and segments lie inside the
// box.
inline void ExpectLineValuesReadAsTheirDays(const ChartCanvas& box, const std::vector<double>& totals) {
    const QTransform toPixels = box.toPixels();
    const QRectF whole(0, 0, box.width(), box.height());
    for (const ChartCanvas::Drawn& item : box.drawn()) {
        if (item.kind != ChartCanvas::Drawn::Kind::Circle &&
            (item.kind != ChartCanvas::Drawn::Kind::Line || item.colour != QColor(255, 0, 0)))
            continue;
        for (const QRectF& painted : box.paintedAreas(item))
            ASSERT_TRUE(whole.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(painted))
                << "a point or the line leaves the box";
    }
    std::vector<QPointF> points;
    for (const QPointF& point : DayPoints(totals))
        points.push_back(toPixels.map(point));
    const double axis = toPixels.map(QPointF(0, 0)).x();
    std::vector<ChartCanvas::Drawn> values;
    for (const ChartCanvas::Drawn& text : box.drawn())
        if (text.kind == ChartCanvas::Drawn::Kind::Text && !text.text.trimmed().isEmpty() &&
            !text.text.endsWith(QStringLiteral("日")) && toPixels.map(text.from).x() > axis)
            values.push_back(text);
    std::vector<int> readAs;
    for (const ChartCanvas::Drawn& value : values) {
        SCOPED_TRACE(value.text.toStdString());
        const QRectF ink = PrintedLine(box, value);
        const QRectF seen = PixelsBox(GlyphPixels(box, value));
        std::vector<std::pair<double, int>> nearest;
        for (size_t i = 0; i < points.size(); ++i)
            nearest.emplace_back(LineTextDistance(seen, points[i]), int(i));
        std::partial_sort(nearest.begin(),
                          nearest.begin() + std::min<ptrdiff_t>(2, ptrdiff_t(nearest.size())), nearest.end());
        const int day = nearest[0].second;
        EXPECT_EQ(value.text, DayValueText(totals[size_t(day)]))
            << "stands nearest to day " << day << " of " << DayValueText(totals[size_t(day)]).toStdString();
        if (nearest.size() > 1) {
            EXPECT_GE(nearest[1].first, nearest[0].first + 1)
                << "not a pixel nearer to day " << day << " (" << nearest[0].first << ") than to day "
                << nearest[1].second << " (" << nearest[1].first << ")";
        }
        EXPECT_EQ(std::count(readAs.begin(), readAs.end(), day), 0) << "a second value of day " << day;
        readAs.push_back(day);
        // The gap names keep, across, from every value on the same rows.
        const double gap = NameGap(value.font);
        for (const ChartCanvas::Drawn& other : values) {
            if (&other == &value) continue;
            const QRectF otherInk = PrintedLine(box, other);
            if (otherInk.bottom() <= ink.top() || otherInk.top() >= ink.bottom()) continue;
            EXPECT_GE(std::max(ink.left() - otherInk.right(), otherInk.left() - ink.right()), gap - 1e-6)
                << "reads as one with " << other.text.toStdString();
        }
    }
    // The values always printed: where one is missing, not even the first place it would take, under
    // or over its point or beside it, reads as its own point's clear of the line, the frame and the
    // values printed.
    const int n = int(totals.size());
    std::vector<int> kept{0, n - 1};
    for (int i : LargestAndSmallest(totals))
        kept.push_back(i);
    QFont font = values.empty() ? box.font() : values.front().font;
    if (values.empty()) font.setPointSizeF(7);
    const double ascent = ChartCanvas::TextAscent(font);
    std::vector<ChartCanvas::Drawn> solid;
    for (const ChartCanvas::Drawn& item : box.drawn())
        if (item.kind != ChartCanvas::Drawn::Kind::Text && !item.dotted) solid.push_back(item);
    // The ring round each day's point, as the box painted it.
    std::map<int, QRectF> rings;
    for (const ChartCanvas::Drawn& item : box.drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::Circle)
            for (size_t i = 0; i < points.size(); ++i)
                if (QLineF(toPixels.map(item.from), points[i]).length() < 1e-6)
                    rings[int(i)] = box.paintedAreas(item).front();
    const double m = DayScale(totals);
    const double plotLeft = toPixels.map(QPointF(0, 0)).x();
    const double plotRight = toPixels.map(QPointF(1.2 * m, 0)).x();
    const double xAxis = toPixels.map(QPointF(0, 0)).y();
    const double plotTop = toPixels.map(QPointF(0, 1.2 * m)).y();
    const double plotBottom = toPixels.map(QPointF(0, -1.2 * m)).y();
    for (int k : kept) {
        if (std::count(readAs.begin(), readAs.end(), k) > 0 || !rings.count(k)) continue;
        const QString text = DayValueText(totals[size_t(k)]);
        const QRectF strokes = box.inkOf(font, text, QPointF(0, -ascent));
        const QPointF at = points[size_t(k)];
        const QRectF ring = rings[k];
        const double below = std::ceil(ring.bottom() + 1 - strokes.top());
        const double above = std::floor(ring.top() - 1 - strokes.bottom());
        const double middle = std::round(at.y() + strokes.height() / 2 - strokes.bottom());
        // On whole pixels, where the chart prints its values.
        for (const QPointF& place : {QPointF(std::round(at.x()), below), QPointF(std::round(at.x()), above),
                                     QPointF(std::round(ring.right() + 1), middle),
                                     QPointF(std::round(ring.left() - 1 - strokes.width()), middle)}) {
            const QRectF ink = strokes.translated(place);
            // Inside the plot on its point's side of the x axis.
            bool clear = whole.adjusted(1, 1, -1, -1).contains(ink) && ink.left() > plotLeft &&
                         ink.right() < plotRight &&
                         (at.y() <= xAxis ? ink.bottom() < xAxis && ink.top() > plotTop
                                          : ink.top() > xAxis && ink.bottom() < plotBottom);
            // On whole pixels: a stroke and a text that share a pixel touch.
            const auto pixels = [](const QRectF& area) {
                return QRectF(QPointF(std::floor(area.left()), std::floor(area.top())),
                              QPointF(std::ceil(area.right()), std::ceil(area.bottom())));
            };
            const QRectF around = pixels(ink.adjusted(-1, -1, 1, 1));
            for (const ChartCanvas::Drawn& item : solid)
                for (const QRectF& painted : box.paintedAreas(item))
                    clear = clear && !pixels(painted).intersects(around);
            for (const ChartCanvas::Drawn& value : values)
                clear =
                    clear && !pixels(PrintedLine(box, value).adjusted(-NameGap(font), -1, NameGap(font), 1))
                                  .intersects(pixels(ink));
            if (clear) {
                const QRectF seen = PixelsBox(GlyphPixels(box, font, text, place - QPointF(0, ascent)));
                const double own = LineTextDistance(seen, at);
                for (size_t j = 0; j < points.size() && clear; ++j)
                    clear = int(j) == k || LineTextDistance(seen, points[j]) >= own + 1;
            }
            EXPECT_FALSE(clear) << "day " << k << "'s value " << text.toStdString() << " left out, but "
                                << ink.left() << ", " << ink.top() << " was free";
        }
    }
}
