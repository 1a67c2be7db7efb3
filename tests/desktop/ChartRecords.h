#pragma once

#include "platform/ChartCanvas.h"

#include <QFontMetricsF>
#include <QStringList>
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
