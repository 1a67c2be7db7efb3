#pragma once

#include "charts/BarChartLayout.h"
#include "data/PairedBarSeries.h"

#include <QColor>

class ChartCanvas;

struct PairedBarChartParameters {
    QColor firstColour;
    QColor secondColour;
    BarChartLayout layout;
};

// Clears the box and draws one slot per name holding a bar of each series side by side, each filled
// in its series' colour and outlined in black, on a frame scaled to the largest value of both series,
// and the names under the slots. Values of 0 or below turn the frame signed when the layout has a
// signed form; otherwise a largest value below 0 turns the picture over. No names, or a largest value
// of 0, show the layout's empty frame, unless the layout leaves a series of zeros blank
// (BarChartWithoutScale). The pen ends solid at width 1.
void PairedBarChart(ChartCanvas& box, const PairedBarSeries& series,
                    const PairedBarChartParameters& parameters);
