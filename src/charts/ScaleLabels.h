#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class ChartCanvas;

// One label of a chart's value scale: where its top-left corner stands, what it reads, and the value
// it stands for (0 for a label that only reads "0").
struct ScaleLabel {
    QPointF topLeft;
    QString text;
    double value = 0;
};

// A unit larger than the yuan that a figure too wide for its room is written in.
struct ScaleUnit {
    double divisor;
    QString suffix;
    // With this many decimals every whole value is written exactly.
    int mostDecimals;
};

// 万, 亿, 万亿 and 亿亿, the smallest first.
const std::vector<ScaleUnit>& LargerScaleUnits();

// The power of ten of the largest magnitude's leading digit, written after the number as "×10³⁰⁰": the
// unit of figures so large that even 亿亿 leaves them hundreds of digits long.
ScaleUnit PowerOfTenUnit(double largestMagnitude);

// The value counted in the unit, rounded half away from zero to the decimals: -35256123 in 万 to one
// decimal is -3525.6.
double RoundedInScaleUnit(double value, const ScaleUnit& unit, int decimals);

// The value in the unit, rounded as RoundedInScaleUnit rounds it, such as "-3525.6万".
QString InScaleUnit(double value, const ScaleUnit& unit, int decimals);

// The label of a value as a number prints: a blank in the place of a plus sign.
ScaleLabel NumberScaleLabel(QPointF topLeft, double value);

// The labels of one scale as they are printed: all in one font and in one unit.
struct FittedScale {
    QFont font;
    std::vector<ScaleLabel> labels;
};

// Fits the labels of one scale left of the y axis at x = axisX: whole numbers in the largest size, in
// quarter points from the box's own font down to 7, at which every label ends left of the axis (at 7
// a label may give up the blank before a positive number). A label placed left of the box's edge
// starts at the edge, so that no sign or digit is lost there. Labels too wide even then are all
// written in 万 (ten thousands) or, still too wide, in 亿 (hundred millions), 万亿 (trillions), 亿亿 (ten
// quadrillions) or the power of ten of the largest (PowerOfTenUnit), with the fewest decimals that keep
// labels of different values apart, and sized the same way. A label
// never loses a digit, so that a scale always reads in order: a scale too wide in every unit is
// printed at 7 points in the narrowest, and the box's scale is set anew with its left edge moved out
// as far as the widest label needs, where that leaves half the box to the chart; each label that
// would run into the axis moves left, as far as the box's edge. The box's scale must be set and nothing drawn
// under it yet; the labels come back where they are to be printed.
FittedScale FitScaleLabels(ChartCanvas& box, const std::vector<ScaleLabel>& labels, double axisX = 0);

// Prints a fitted label in the scale's font, without the blank before a positive number where that
// blank alone would run it into the axis.
void PrintScaleLabel(ChartCanvas& box, const ScaleLabel& label, const QFont& font, double axisX = 0);

// How many pixels a label starting at x has before the axis at axisX, clear of the pixels the thick
// axis line colours.
double ScaleLabelRoom(const ChartCanvas& box, double x, double axisX = 0);
