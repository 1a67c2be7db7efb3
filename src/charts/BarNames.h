#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

class ChartCanvas;

// Where the names under a chart's bars go, in the box's user units: the middle of the first bar, the
// distance from one bar's middle to the next one's (a bar and a gap), how high the tops of the names
// stand, and the stretch of the x axis no name may leave.
struct BarNameRow {
    double firstMiddle;
    double pitch;
    double top;
    double left;
    double right;
};

// The row under bars laid out as BarSlotOf lays them, each w wide after a gap of w, between x = 0 and
// x = right, the names' tops at `top`.
BarNameRow UnderBarSlots(double w, double top, double right);

struct BarName {
    QPointF topLeft;
    QString text;
};

// The names of one chart as they are printed: one font for all, each centred on its bar.
struct BarNames {
    QFont font;
    std::vector<BarName> names;
    bool twoLines = false;
};

// Fits n names (a missing one blank) under their bars. Each name has the room of its bar and half the
// gap on either side. They share the largest size, in quarter points from the box's font down to 7, at
// which every name fits its room; where they don't at 7 points, every second name goes on a line
// below, so that each has the room of two bars, and only a name that still doesn't fit is shortened,
// keeping as many leading characters as fit before "…", and at least its first.
BarNames FitBarNames(const ChartCanvas& box, const BarNameRow& row, const QStringList& names, int n);

// Prints name i (counting from 0) as fitted.
void PrintBarName(ChartCanvas& box, const BarNames& names, int i);
void PrintBarNames(ChartCanvas& box, const BarNames& names);
