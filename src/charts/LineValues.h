#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <optional>
#include <vector>

class ChartCanvas;

// The values a line chart prints at its points, in the box's user units: each point, the radius of
// its ring (along the x axis), the text of its value, and the plot it stands in (the rectangle inside
// the axes and borders, its corners in user units), whose x axis at y = 0 no value crosses: a value
// stays on its point's side of it.
struct LineValuesInput {
    std::vector<QPointF> points;
    double ringRadius;
    QStringList texts;
    QRectF plot;
};

// The pixels the ring round a point colours, as the box paints it.
QRectF RingArea(const ChartCanvas& box, QPointF centre, double radius);

// The values as they are printed: one font for all, and where each stands (the top-left corner of its
// text, in user units); none for a value left out.
struct LineValues {
    QFont font;
    std::vector<std::optional<QPointF>> topLefts;
};

// Places the values. Every value printed keeps clear of the others by TextGap, of the segments between
// the points and of every ring, and ends inside the plot, clear of the axes and borders. Each stands
// under its point right of it where that is clear; where they would run into one another or the line,
// they stand alternately above and below their points, each moved along its side as little as it must;
// only where even that fails are values left out, evenly (ChooseEvenly), always keeping the first, the
// last, the largest and the smallest. They are printed in the box's font, or, where even the values
// always printed find no clear places in it, in the largest smaller size down to 7 points at which
// they do. The box's scale is the one the values are printed under.
LineValues PlaceLineValues(const ChartCanvas& box, const LineValuesInput& input,
                           const std::vector<double>& values);
