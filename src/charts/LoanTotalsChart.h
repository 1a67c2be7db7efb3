#pragma once

#include "data/BarSeries.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class ChartCanvas;

// What the four loan charts of the borrowing and lending tabs differ in.
struct LoanTotalsChartCall {
    QColor barColour;
    // The empty frame's caption and its x on that frame's scale.
    QString emptyCaption;
    double emptyCaptionX;
    // Font sizes the names start from in the positive and the signed layout, smaller only where the
    // box has no room for them; none: they start from the box's current size.
    std::optional<std::pair<int, int>> nameSizes;
};

// Clears the box, reads the series (names and totals, in row order; a missing total counts 0, a
// missing name is blank) and draws one bar per person. Totals of 0 or below hang in a square under
// the axis; no rows, or a largest total of 0, show the empty frame with the call's caption. The box
// keeps the font size the drawing set last, and a solid pen 1 pixel wide.
void LoanTotalsChart(ChartCanvas& box, const std::function<BarSeries()>& readSeries,
                     const LoanTotalsChartCall& call);
