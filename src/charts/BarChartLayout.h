#pragma once

#include "charts/EmptyChartFrame.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class ChartCanvas;

// What a use of the plain or the paired bar chart chooses; lengths are multiples of the chart's unit.
struct BarChartLayout {
    // The empty frame a chart with nothing to scale shows, its caption at 6 - offset.
    QString emptyCaption;
    double emptyCaptionOffset;
    double leftEdge;
    // The value labels: their x, how far above its grid line each stands, and where "0" stands.
    double labelX;
    double labelLift;
    QPointF zeroLabelPoint;
    // The same in the signed layout.
    double signedLabelX;
    QPointF signedZeroLabelPoint;
    // The font size set before the names in each layout, which they start from; none leaves them to
    // start from the box's font.
    std::optional<int> nameSize;
    std::optional<int> signedNameSize;
    // The x axis's pen width in the positive layout; the signed layout's is always 1.
    int xAxisWidth;
    // A dotted stem up the middle of every slot, behind the bars.
    bool centreStems;
    // Whether values of 0 or below turn the chart into the signed layout, a second square under the
    // axis; otherwise the chart is scaled to the largest value whatever the others are.
    bool signedLayout;
    // How far the labels of the signed layout stand above their grid lines; none: as the positive
    // layout's.
    std::optional<double> signedLabelLift = std::nullopt;
    // How far under the lower square the names of the signed layout stand.
    double signedNameDrop = 0;
    // The stems run the whole height of both squares, from the top border down to the bottom of the
    // square under the axis, in either layout.
    bool stemsThrough = false;
    // The empty frame's margin (EmptyChartFrame).
    double emptyFrameMargin = EmptyFrameMargin;
    // Only a series whose every value is 0 goes undrawn, and it leaves the picture blank: a largest
    // value of 0 above others below it is drawn signed to their size. Otherwise a largest value of 0
    // shows the empty frame, whatever lies below it. A series without names shows the empty frame
    // either way.
    bool blankOnlyWhenAllZero = false;
};

// The scale of one drawing: the unit m of the frame and whether the square under the axis is drawn.
struct BarChartScale {
    double unit;
    bool isSigned;
};

// The positive layout takes the largest value as its unit when every value is above 0 (or when the
// layout has no signed form); the signed layout the larger size of the largest and the smallest.
// Values that can't be counted (no finite numbers) count for no scale. Nothing is returned when there
// is no value or the unit is 0, or, unless the layout leaves only a series of zeros undrawn, when the
// largest value is 0: the caller then shows BarChartWithoutScale; but where a value can't be counted,
// the positive layout of a unit of UncountedOnlyMaximum, so that its bar says so.
std::optional<BarChartScale> BarChartScaleOf(const std::vector<double>& values, const BarChartLayout& layout);

// What a chart without a scale shows: the layout's empty frame, or, for the zeros of a series with
// names whose layout leaves them blank, nothing on the cleared box.
void BarChartWithoutScale(ChartCanvas& box, const BarChartLayout& layout, bool named);

// The scale, the dotted grid at the fifths of the unit with the whole parts as labels, the "0" and,
// in the signed layout, the grid under the axis. The pen is left 1 pixel wide.
void OpenBarChartFrame(ChartCanvas& box, const BarChartScale& scale, const BarChartLayout& layout);
// A dotted stem at x from the axis up to the top border, or from the bottom border when signed; from
// the top border down to the bottom of the lower square in either layout when its stems run through.
void BarChartStem(ChartCanvas& box, const BarChartScale& scale, const BarChartLayout& layout, double x);
// The y axis, the x axis and the borders (the lower square's too when signed), at pen width 1 but
// the y axis, the positive layout's x axis as the layout says and, when signed, the lower y axis and
// the bottom border. The pen is left 1 pixel wide.
void CloseBarChartFrame(ChartCanvas& box, const BarChartScale& scale, const BarChartLayout& layout);
// The names under the n bars, in the signed layout under the lower square, centred on their bars and
// fitted in one font (FitBarNames) from the box's font, set first to the layout's size when it sets
// one; that size stays with the box.
void PrintBarChartNames(ChartCanvas& box, const BarChartScale& scale, const BarChartLayout& layout,
                        const QStringList& names, int n);
