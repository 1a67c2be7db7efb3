#pragma once

#include "platform/ChartCanvas.h"
#include "support/ChartTexts.h"

#include <QFontMetricsF>
#include <QStringList>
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
