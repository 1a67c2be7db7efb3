#pragma once

#include "platform/ChartCanvas.h"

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
