#pragma once

#include "platform/ChartCanvas.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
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

// The units a scale too wide for its labels is written in, the largest first.
inline const std::vector<std::pair<QString, double>>& ScaleUnits() {
    static const std::vector<std::pair<QString, double>> units = {{QStringLiteral("亿亿"), 1e16},
                                                                  {QStringLiteral("万亿"), 1e12},
                                                                  {QStringLiteral("亿"), 1e8},
                                                                  {QStringLiteral("万"), 1e4}};
    return units;
}

// A power of ten after the number, "×10³⁰⁰": its length in characters and its value; none without one.
inline std::optional<std::pair<qsizetype, double>> PowerOfTenSuffix(const QString& text) {
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const qsizetype at = text.lastIndexOf(QStringLiteral("×10"));
    if (at < 0 || at + 3 == text.size()) return std::nullopt;
    int exponent = 0;
    for (const QChar digit : text.mid(at + 3)) {
        const qsizetype value = superscripts.indexOf(digit);
        if (value < 0) return std::nullopt;
        exponent = exponent * 10 + int(value);
    }
    return std::pair{text.size() - at, std::pow(10.0, exponent)};
}

inline QString ScaleLabelUnit(const QString& text) {
    const QString trimmed = text.trimmed();
    if (const auto power = PowerOfTenSuffix(trimmed)) return trimmed.right(power->first);
    for (const auto& [suffix, divisor] : ScaleUnits())
        if (trimmed.endsWith(suffix)) return suffix;
    return QString();
}

// The value a scale label reads, in whole numbers, in 万, 亿, 万亿 or 亿亿, or times a power of ten
// written in superscript digits; none for a text that reads no number.
inline std::optional<double> ScaleLabelValue(const QString& text) {
    QString number = text.trimmed();
    double unit = 1;
    if (const auto power = PowerOfTenSuffix(number)) {
        unit = power->second;
        number.chop(power->first);
    } else
        for (const auto& [suffix, divisor] : ScaleUnits())
            if (number.endsWith(suffix)) {
                unit = divisor;
                number.chop(suffix.size());
                break;
            }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || number.contains(QLatin1Char('e'), Qt::CaseInsensitive)) return std::nullopt;
    return value * unit;
}

// Where a printed text stands on the box, in pixels: across its advance from its left edge, and from
// the highest to the lowest pixel its strokes colour.
inline QRectF PrintedLine(const ChartCanvas& box, const ChartCanvas::Drawn& text) {
    return box.inkOf(text.font, text.text, box.toPixels().map(text.from));
}

// The labels of one scale, left of the y axis at axisPixels: one size of at least 7 points, one unit,
// every label a whole number in it and ending left of the axis's thick line, and the values falling
// from the top down, so that the scale reads in order (or, on a scale turned over by values all below
// 0, rising). Returns the labels' size.
inline double ExpectScaleReadsInOrder(const ChartCanvas& box, std::vector<ChartCanvas::Drawn> labels,
                                      double axisPixels, bool turnedOver = false) {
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
        EXPECT_LE(PrintedLine(box, label).right(), ChartCanvas::PixelEdge(axisPixels - 1));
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
    const double direction = turnedOver ? -1 : 1;
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_GT(direction * *ScaleLabelValue(labels[i - 1].text),
                  direction * *ScaleLabelValue(labels[i].text))
            << labels[i - 1].text.toStdString() << " above " << labels[i].text.toStdString();
    return size;
}

// The font size a text was printed at, in points, also for a font sized in pixels.
inline double PrintedPoints(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96;
}

// Every text the box printed reads as it was printed: the pixels its strokes colour lie inside the
// box, at 7 points or more; it stands on one ground, the box's own or a filled box drawn under it that
// holds it whole (such as a value flag's sign), crossed by no line, outline, ring or dotted grid line
// drawn over that ground and covered by nothing drawn after it; and it runs into no other text. A
// text printed twice at one place counts once.
inline void ExpectChartTextsReadable(const ChartCanvas& box) {
    using Kind = ChartCanvas::Drawn::Kind;
    const auto& drawn = box.drawn();
    const QRectF whole(0, 0, box.width(), box.height());
    const auto touches = [&box](const ChartCanvas::Drawn& item, const QRectF& ink) {
        // The pieces of a slanting line reach half a pixel past the pixels they may touch; a dotted
        // guide that only starts at the axis a label ends at does not cross it.
        const bool slanting =
            item.kind == Kind::Line && item.from.x() != item.to.x() && item.from.y() != item.to.y();
        const double allowance = item.dotted && slanting ? 0.5 : 0;
        for (const QRectF& painted : box.paintedAreas(item))
            if (painted.adjusted(allowance, allowance, -allowance, -allowance).intersects(ink)) return true;
        return false;
    };
    for (size_t t = 0; t < drawn.size(); ++t) {
        const auto& text = drawn[t];
        if (text.kind != Kind::Text || text.text.trimmed().isEmpty()) continue;
        SCOPED_TRACE("\"" + text.text.toStdString() + "\"");
        const QRectF ink = PrintedLine(box, text);
        EXPECT_GE(PrintedPoints(text.font), 7);
        EXPECT_TRUE(whole.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(ink))
            << "not inside the box: " << ink.left() << ", " << ink.top() << " to " << ink.right() << ", "
            << ink.bottom() << " on " << box.width() << " x " << box.height();
        // The ground: the last fill under the text that reaches it, which must hold it whole.
        size_t from = 0;
        for (size_t i = t; i-- > 0;)
            if (drawn[i].kind == Kind::FilledBox && touches(drawn[i], ink)) {
                EXPECT_TRUE(
                    box.paintedAreas(drawn[i]).front().adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(ink))
                    << "a fill in " << drawn[i].colour.name().toStdString() << " runs through it";
                from = i + 1;
                break;
            }
        for (size_t i = from; i < drawn.size(); ++i) {
            const auto& item = drawn[i];
            // A dotted grid line through a value reads as a stroke of it ("2060.13" as "2060:13").
            if (i == t || item.kind == Kind::Text) continue;
            if (item.kind == Kind::FilledBox && i < t) continue;
            EXPECT_FALSE(touches(item, ink))
                << (item.kind == Kind::FilledBox ? "covered by a fill in "
                    : item.dotted                ? "crossed by a dotted line in "
                                                 : "crossed by a line in ")
                << item.colour.name().toStdString() << " from " << box.toPixels().map(item.from).x() << ", "
                << box.toPixels().map(item.from).y() << " to " << box.toPixels().map(item.to).x() << ", "
                << box.toPixels().map(item.to).y();
        }
        for (size_t i = 0; i < t; ++i) {
            const auto& other = drawn[i];
            if (other.kind != Kind::Text || other.text.trimmed().isEmpty()) continue;
            if (other.text == text.text && other.from == text.from) continue;
            EXPECT_FALSE(PrintedLine(box, other).intersects(ink))
                << "runs into \"" << other.text.toStdString() << "\"";
        }
    }
}

// Half a character of the font: the least room between two names beside each other.
inline double NameGap(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(QStringLiteral("字")) / 2;
}

// The names under n bars whose middles stand at firstMiddle + i * pitch pixels (i from 0), the y axis
// at axisPixels, the row ending at rightPixels and hanging under a line at lineAbovePixels (the x
// axis or a bottom border): one size of at least 7 points; on one line, each
// within its bar and half the gap either side and half a character apart from the names beside it,
// or on two lines only at 7 points, each within the room of two bars less half a character either
// side; where even then a name can't keep its first character before "…" apart from the others,
// only every second (third, …) name, evenly from the first, each with the room of as many bars; never
// left of the axis nor under the box; none running into another; and each whole or, at 7 points, the
// leading characters that fit before "…", at least its first, never a bare "…" nor one character
// without it. A name is shortened on one line only where the box has no room for a second. Below the
// size the names start from, a quarter point more would not fit some name into its bar's room or
// under the box.
inline void ExpectNamesFitTheirBars(const ChartCanvas& box, const std::vector<ChartCanvas::Drawn>& names,
                                    const QStringList& wholes, double firstMiddle, double pitch,
                                    double axisPixels, double rightPixels, double lineAbovePixels,
                                    double startPoints) {
    const QString ellipsis = QStringLiteral("…");
    ASSERT_FALSE(names.empty());
    const int n = int(wholes.size());
    // Every stride-th name from the first.
    int stride = 1;
    while (stride < n && (n + stride - 1) / stride != int(names.size()))
        ++stride;
    ASSERT_EQ((n + stride - 1) / stride, int(names.size())) << "not every name, nor evenly every few";
    const double size = names.front().font.pointSizeF();
    EXPECT_GE(size, 7);
    std::set<double> tops;
    for (const auto& name : names)
        tops.insert(std::round(box.toPixels().map(name.from).y() * 1e6));
    ASSERT_LE(tops.size(), 2u);
    const int lines = int(tops.size());
    const QFontMetricsF metrics(names.front().font, &box);
    bool anyShortened = false;
    for (size_t j = 0; j < names.size(); ++j)
        anyShortened = anyShortened || names[j].text != wholes.value(qsizetype(j) * stride);
    // Names crowded onto two lines, shortened or left out keep the gap inside their rooms.
    const bool crowded = lines == 2 || stride > 1 || anyShortened;
    // The room of name i when each name has that of `bars` bars, less the gap where it is crowded.
    const auto room = [&](int i, int bars, double gap) {
        const double middle = firstMiddle + double(i) * pitch;
        return std::pair{std::max(middle - bars * std::fabs(pitch) / 2, axisPixels) + gap / 2,
                         std::min(middle + bars * std::fabs(pitch) / 2, rightPixels) - gap / 2};
    };
    const double gap = NameGap(names.front().font);
    const double crowdedGap = crowded ? gap : 0;
    // The narrowest a name can be printed: whole, or its first character before "…".
    const auto narrowest = [&](const QString& whole) {
        return std::min(metrics.horizontalAdvance(whole),
                        metrics.horizontalAdvance(whole.left(1) + ellipsis));
    };
    for (size_t j = 0; j < names.size(); ++j) {
        const auto& name = names[j];
        const int i = int(j) * stride;
        const QString& whole = wholes[qsizetype(i)];
        SCOPED_TRACE(whole.toStdString());
        EXPECT_EQ(name.font.pointSizeF(), size);
        if (whole.isEmpty()) continue;
        ASSERT_FALSE(name.text.isEmpty());
        EXPECT_NE(name.text, ellipsis);
        EXPECT_EQ(name.text.front(), whole.front());
        const auto [left, right] = room(i, lines * stride, crowdedGap);
        if (name.text != whole) {
            ASSERT_TRUE(name.text.endsWith(ellipsis)) << "shortened without \"…\"";
            const QString kept = name.text.chopped(1);
            EXPECT_GE(kept.size(), 1);
            EXPECT_TRUE(whole.startsWith(kept));
            // Every character that fits is kept.
            EXPECT_GT(metrics.horizontalAdvance(whole.left(kept.size() + 1) + ellipsis), right - left)
                << "keeps fewer characters than fit";
        }
        const QRectF line = PrintedLine(box, name);
        EXPECT_GE(line.left(), left - 1e-6);
        EXPECT_LE(line.right(), right + 1e-6);
        EXPECT_LE(line.bottom(), box.height() + 1e-6) << "cut by the box";
        // Rounding may leave two names that merely touch a hair's breadth over each other.
        const QRectF inner = line.adjusted(0.01, 0.01, -0.01, -0.01);
        for (size_t k = 0; k < j; ++k) {
            EXPECT_FALSE(inner.intersects(PrintedLine(box, names[k])))
                << "runs into " << names[k].text.toStdString();
            // Two names on one line never read as one.
            const QRectF other = PrintedLine(box, names[k]);
            if (other.top() == line.top()) {
                EXPECT_GE(std::max(line.left() - other.right(), other.left() - line.right()), gap - 1e-6)
                    << "reads as one with " << names[k].text.toStdString();
            }
        }
    }
    if (lines == 2 || anyShortened || stride > 1) {
        EXPECT_EQ(size, 7);
    }
    if (stride > 1) {
        // A smaller stride would leave some name no room for its first character.
        bool anyWithoutRoom = false;
        for (int i = 0; i < n; i += stride - 1) {
            const auto [left, right] = room(i, lines * (stride - 1), gap);
            anyWithoutRoom = anyWithoutRoom || (!wholes[qsizetype(i)].isEmpty() &&
                                                narrowest(wholes[qsizetype(i)]) > right - left);
        }
        EXPECT_TRUE(anyWithoutRoom) << "leaves out names that fit";
    }
    // The height of a line of names, from the highest stroke of any to the lowest.
    double inkTop = 1e300;
    double inkBottom = -1e300;
    for (const auto& name : names) {
        const QRectF ink = box.inkOf(name.font, wholes.join(QString()), box.toPixels().map(name.from));
        inkTop = std::min(inkTop, ink.top() - box.toPixels().map(name.from).y());
        inkBottom = std::max(inkBottom, ink.bottom() - box.toPixels().map(name.from).y());
    }
    const double lineHeight = inkBottom - inkTop;
    const double firstTop = box.toPixels().map(names.front().from).y();
    if (size < startPoints) {
        QFont larger = names.front().font;
        larger.setPointSizeF(size + 0.25);
        const QFontMetricsF largerMetrics(larger, &box);
        bool anyTooWide = false;
        std::optional<QRectF> previous;
        for (int i = 0; i < n; ++i) {
            if (wholes[qsizetype(i)].isEmpty()) continue;
            const auto [left, right] = room(i, 1, 0);
            const double width = largerMetrics.horizontalAdvance(wholes[qsizetype(i)]);
            const double start =
                std::max(left, std::min(firstMiddle + double(i) * pitch - width / 2, right - width));
            const QRectF at(start, 0, width, 1);
            anyTooWide = anyTooWide || width > right - left ||
                         (previous && std::max(at.left() - previous->right(), previous->left() - at.right()) <
                                          NameGap(larger));
            previous = at;
        }
        const QRectF largerInk = box.inkOf(larger, wholes.join(QString()), QPointF(0, firstTop));
        EXPECT_TRUE(anyTooWide || largerInk.bottom() > box.height()) << "the names could be larger";
    }
    for (const auto& name : names)
        EXPECT_GE(PrintedLine(box, name).top(), ChartCanvas::PixelEdge(lineAbovePixels + 1))
            << "touches the line above";
    if ((anyShortened || stride > 1) && lines == 1) {
        // The first line may rise as far as its strokes keep clear of the line above.
        const double highestTop = ChartCanvas::PixelEdge(lineAbovePixels + 1) - inkTop;
        EXPECT_GT(highestTop + inkBottom + lineHeight, box.height()) << "a second line had room";
    }
}
