#pragma once

#include "platform/ChartCanvas.h"

#include <QColor>
#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// What a chart drew, read back from the box's record.
using Drawn = ChartCanvas::Drawn;

// The box's own font at the size its window gives it, as a page sets it on the box.
inline void GiveBoxFont(ChartCanvas& box, double points) {
    QFont font = box.font();
    font.setPointSizeF(points);
    box.setFont(font);
}

inline std::vector<Drawn> DrawnWhere(const ChartCanvas& box, const std::function<bool(const Drawn&)>& keep) {
    std::vector<Drawn> found;
    for (const auto& item : box.drawn())
        if (keep(item)) found.push_back(item);
    return found;
}

inline std::vector<Drawn> DrawnOfKind(const ChartCanvas& box, Drawn::Kind kind) {
    return DrawnWhere(box, [kind](const Drawn& item) { return item.kind == kind; });
}

// The solid lines in a colour other than the foreground: the bars' gradients.
inline std::vector<Drawn> GradientLines(const ChartCanvas& box) {
    return DrawnWhere(box, [&box](const Drawn& item) {
        return item.kind == Drawn::Kind::Line && !item.dotted && item.colour != box.foregroundColour();
    });
}

inline std::vector<Drawn> GradientLinesFrom(const ChartCanvas& box, double left) {
    std::vector<Drawn> lines;
    for (const auto& line : GradientLines(box))
        if (qFuzzyCompare(line.from.x(), left)) lines.push_back(line);
    return lines;
}

// One item a chart should draw, in user coordinates; a colour left invalid stands for the box's
// foreground.
struct WantDrawn {
    Drawn::Kind kind;
    QPointF from;
    QPointF to;
    QColor colour;
    int width = 1;
    bool dotted = false;
    QString text = {};

    static WantDrawn line(QPointF from, QPointF to, int width = 1) {
        return {Drawn::Kind::Line, from, to, QColor(), width};
    }
    static WantDrawn colouredLine(QPointF from, QPointF to, const QColor& colour) {
        return {Drawn::Kind::Line, from, to, colour};
    }
    static WantDrawn dottedLine(QPointF from, QPointF to) {
        return {Drawn::Kind::Line, from, to, QColor(), 1, true};
    }
    static WantDrawn filled(QPointF from, QPointF to, const QColor& colour) {
        return {Drawn::Kind::FilledBox, from, to, colour};
    }
    static WantDrawn outline(QPointF from, QPointF to) {
        return {Drawn::Kind::Box, from, to, QColor(0, 0, 0)};
    }
    // An outline whose radius is measured along the x axis.
    static WantDrawn circle(QPointF centre, double radius, const QColor& colour) {
        return {Drawn::Kind::Circle, centre, centre + QPointF(radius, 0), colour};
    }
    static WantDrawn print(QPointF at, const QString& text) {
        return {Drawn::Kind::Text, at, at, QColor(), 1, false, text};
    }
    // A text printed beside a point rather than at it, such as a line chart's value.
    static WantDrawn printBeside(QPointF point, const QString& text) {
        WantDrawn want = print(point, text);
        want.beside = true;
        return want;
    }
    bool beside = false;
};

// The text's strokes stand off the point, within two lines' height of it: near enough to read as
// the point's.
inline void ExpectBeside(const ChartCanvas& box, const Drawn& text, QPointF point) {
    const QRectF ink = box.inkOf(text.font, text.text, box.toPixels().map(text.from));
    const QPointF at = box.toPixels().map(point);
    EXPECT_FALSE(ink.contains(at)) << text.text.toStdString() << " over its point";
    const double dx = std::max({ink.left() - at.x(), 0.0, at.x() - ink.right()});
    const double dy = std::max({ink.top() - at.y(), 0.0, at.y() - ink.bottom()});
    EXPECT_LE(std::hypot(dx, dy), 2 * QFontMetricsF(text.font, &box).height())
        << text.text.toStdString() << " far from its point";
}

// Compares a drawing item by item with what it should be; coordinates may differ by rounding
// relative to the size of the scale.
inline void ExpectDrawing(const ChartCanvas& box, const std::vector<Drawn>& drawn,
                          const std::vector<WantDrawn>& want, double scale) {
    ASSERT_EQ(drawn.size(), want.size());
    const double near = std::fabs(scale) * 1e-12;
    for (size_t i = 0; i < want.size(); ++i) {
        const Drawn& got = drawn[i];
        const WantDrawn& w = want[i];
        SCOPED_TRACE(::testing::Message() << "item " << i);
        ASSERT_EQ(int(got.kind), int(w.kind));
        if (w.kind == Drawn::Kind::Text && w.beside) {
            ExpectBeside(box, got, w.from);
        } else {
            EXPECT_NEAR(got.from.x(), w.from.x(), near);
            EXPECT_NEAR(got.from.y(), w.from.y(), near);
        }
        if (w.kind == Drawn::Kind::Text) {
            EXPECT_EQ(got.text.toStdString(), w.text.toStdString());
            EXPECT_EQ(got.colour, box.foregroundColour());
            continue;
        }
        EXPECT_NEAR(got.to.x(), w.to.x(), near);
        EXPECT_NEAR(got.to.y(), w.to.y(), near);
        EXPECT_EQ(got.colour, w.colour.isValid() ? w.colour : box.foregroundColour());
        if (w.kind == Drawn::Kind::FilledBox) continue;
        EXPECT_EQ(got.width, w.width);
        EXPECT_EQ(got.dotted, w.dotted);
    }
}

inline void ExpectDrawing(const ChartCanvas& box, const std::vector<WantDrawn>& want, double scale) {
    ExpectDrawing(box, box.drawn(), want, scale);
}

// The box shows only the empty frame: no bar, the scale of a chart whose largest value is 10, and the
// caption at (x, -0.2) in 10 points.
inline void ExpectEmptyFrame(const ChartCanvas& box, const QString& caption, double x) {
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.toStdString(), caption.toStdString());
    EXPECT_NEAR(texts[0].from.x(), x, 1e-12);
    EXPECT_NEAR(texts[0].from.y(), -0.2, 1e-12);
    EXPECT_DOUBLE_EQ(texts[0].font.pointSizeF(), 10);
    EXPECT_TRUE(DrawnOfKind(box, Drawn::Kind::FilledBox).empty());
    EXPECT_EQ(box.toPixels().map(QPointF(-2, 14)), QPointF(0, 0));
}

// The texts the box printed, in order.
inline std::vector<std::string> PrintedTexts(const ChartCanvas& box) {
    std::vector<std::string> texts;
    for (const auto& item : DrawnOfKind(box, Drawn::Kind::Text))
        texts.push_back(item.text.toStdString());
    return texts;
}

inline std::vector<Drawn> FilledIn(const ChartCanvas& box, const QColor& colour) {
    return DrawnWhere(box, [&colour](const Drawn& item) {
        return item.kind == Drawn::Kind::FilledBox && item.colour == colour;
    });
}

// Where a printed text stands on the box, in pixels: from its top-left corner across its advance and
// its font's height.
inline QRectF PrintedRect(const ChartCanvas& box, const Drawn& text) {
    const QFontMetricsF metrics(text.font, &box);
    return QRectF(box.toPixels().map(text.from),
                  QSizeF(metrics.horizontalAdvance(text.text), metrics.height()));
}

// Where a name that fits its room whole stands: centred on x = middle, its top at y.
inline QPointF CentredName(const ChartCanvas& box, const QString& text, const QFont& font, double middle,
                           double y) {
    const double width = QFontMetricsF(font, &box).horizontalAdvance(text);
    const double left = box.toPixels().map(QPointF(middle, 0)).x() - width / 2;
    return {box.toUser(QPointF(left, 0)).x(), y};
}

// The top of a row of names placed at y under a line at lineAbove (the x axis, or a bottom border):
// y itself, or, where the strokes of one of the names printed from there would reach the row of
// pixels a 2-pixel line and the bars' fills colour under the line's middle, moved down by whole rows
// until they start on the first row under it.
inline double NamesTop(const ChartCanvas& box, const QFont& font, const QStringList& names, double y,
                       double lineAbove) {
    const QTransform toPixels = box.toPixels();
    const double clearRow = ChartCanvas::PixelEdge(toPixels.map(QPointF(0, lineAbove)).y() + 1);
    const double top = toPixels.map(QPointF(0, y)).y();
    const double strokesTop = box.inkOf(font, names.join(QString()), QPointF(0, top)).top();
    if (strokesTop >= clearRow) return y;
    const double baseline =
        ChartCanvas::PixelEdge(top + ChartCanvas::TextAscent(font)) + clearRow - strokesTop;
    return box.toUser(QPointF(0, baseline - ChartCanvas::TextAscent(font))).y();
}
