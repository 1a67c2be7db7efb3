#pragma once

#include "data/ValueText.h"
#include "platform/ChartCanvas.h"
#include "support/ChartTexts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// What the bars that can't be counted say on a flat chart: the characters stacked above the x axis,
// a column to each, read top to bottom, each what the pages write for one of them; at least one says
// so wherever one can't be counted, and none stands for a bar that can.
inline void ExpectUncountedBarsSaySo(const ChartCanvas& box, const std::vector<double>& values) {
    const QTransform toPixels = box.toPixels();
    const double yAxis = toPixels.map(QPointF(0, 0)).x();
    const double xAxis = toPixels.map(QPointF(0, 0)).y();
    std::vector<std::pair<QRectF, QString>> characters;
    for (const ChartCanvas::Drawn& text : box.drawn()) {
        if (text.kind != ChartCanvas::Drawn::Kind::Text || text.text.trimmed().isEmpty()) continue;
        const QRectF ink = PrintedLine(box, text);
        if (ink.left() > yAxis && ink.bottom() < xAxis) characters.emplace_back(ink, text.text);
    }
    std::sort(characters.begin(), characters.end(),
              [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
    // The columns: characters side by side across the box, each over the next.
    std::vector<std::vector<std::pair<QRectF, QString>>> columns;
    double columnRight = -1e300;
    for (const auto& character : characters) {
        if (columns.empty() || character.first.left() >= columnRight) columns.emplace_back();
        columns.back().push_back(character);
        columnRight =
            std::max(character.first.left() >= columnRight ? -1e300 : columnRight, character.first.right());
    }
    QStringList wanted;
    for (double value : values)
        if (!std::isfinite(value)) wanted << ValueText(value);
    for (auto& column : columns) {
        std::sort(column.begin(), column.end(),
                  [](const auto& a, const auto& b) { return a.first.top() < b.first.top(); });
        QString said;
        for (const auto& character : column)
            said += character.second;
        SCOPED_TRACE(said.toStdString());
        EXPECT_TRUE(wanted.removeOne(said)) << "says what no bar that can't be counted reads";
    }
    if (std::any_of(values.begin(), values.end(), [](double v) { return !std::isfinite(v); })) {
        EXPECT_FALSE(columns.empty()) << "no bar says it can't be counted";
    }
}
