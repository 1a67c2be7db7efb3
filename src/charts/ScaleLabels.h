#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class ChartCanvas;

// One label of a chart's value scale: where its top-left corner stands and what it reads.
struct ScaleLabel {
    QPointF topLeft;
    QString text;
};

// The label of a value as a number prints: a blank in the place of a plus sign.
ScaleLabel NumberScaleLabel(QPointF topLeft, double value);

// The one font of a chart's scale labels, so that they read alike: the box's own font, or the largest
// size below it, in quarter points down to 7, at which every label ends left of the y axis at
// x = axisX. The box's scale must be set.
QFont ScaleLabelFont(const ChartCanvas& box, const std::vector<ScaleLabel>& labels, double axisX = 0);

// Prints a label in that font. A label too wide even at the smallest size gives up the blank before a
// positive number (where it starts inside the box) and, still too wide, keeps its leading digits and
// ends with "…", so that it never runs into the axis and never reads as another number.
void PrintScaleLabel(ChartCanvas& box, const ScaleLabel& label, const QFont& font, double axisX = 0);

// How many pixels a label starting at x has before the axis at axisX, clear of the thick axis line.
double ScaleLabelRoom(const ChartCanvas& box, double x, double axisX = 0);
