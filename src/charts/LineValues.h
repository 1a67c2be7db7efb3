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
// stays on its point's side of it. A point marked uncounted stands for a figure that can't be counted:
// it stands on the axis without a ring, no segment reaches it, and its text says why.
struct LineValuesInput {
    std::vector<QPointF> points;
    double ringRadius;
    QStringList texts;
    QRectF plot;
    std::vector<bool> uncounted = {};
};

// The pixels the ring round a point colours, as the box paints it.
QRectF RingArea(const ChartCanvas& box, QPointF centre, double radius);

// The values as they are printed: one font for all, and where each stands (the top-left corner of its
// text, in user units); none for a value left out.
struct LineValues {
    QFont font;
    std::vector<std::optional<QPointF>> topLefts;
};

// Places the values. A value is printed only where it reads as its own point's: the point nearest to its text
// (the pixels its glyphs colour, as the box paints them) is its own, nearer by a pixel than any other; a
// value that can't stand so anywhere near its point is left out, never moved to a clear place elsewhere. Each
// stands on whole pixels. Every value printed keeps clear of the others by TextGap across and a row of pixels
// up and down, and a pixel clear of the segments between the points, of every ring, of the axes and of the
// borders, inside the plot. Each stands under its point right of it where that is clear; where they would run
// into one another or the line, they stand alternately above and below their points, each moved along its
// side as little as it must; only where even that fails are values left out, evenly (ChooseEvenly). The
// first, the last, the largest and the smallest are placed first and always kept where they can stand. They
// are printed in the box's font, or, where even the values always printed find no clear places in it, in the
// largest smaller size down to 7 points at which they do. The box's scale is the one the values are printed
// under.
LineValues PlaceLineValues(const ChartCanvas& box, const LineValuesInput& input,
                           const std::vector<double>& values);
