#pragma once

#include "platform/ChartCanvas.h"

#include <QColor>
#include <functional>
#include <vector>

// What a chart drew, read back from the box's record.
using Drawn = ChartCanvas::Drawn;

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
