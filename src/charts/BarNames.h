#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

class ChartCanvas;

// Where the names under a chart's bars go, in the box's user units: the middle of the first bar, the
// distance from one bar's middle to the next one's (a bar and a gap), how high the tops of the names
// stand, the stretch of the x axis no name may leave, and the line the names hang under (the x axis
// or a bottom border), which no name may touch.
struct BarNameRow {
    double firstMiddle;
    double pitch;
    double top;
    double left;
    double right;
    double lineAbove = 0;
};

// The row under bars laid out as BarSlotOf lays them, each w wide after a gap of w, between x = 0 and
// x = right, the names' tops at `top`, under the line at lineAbove.
BarNameRow UnderBarSlots(double w, double top, double right, double lineAbove = 0);

struct BarName {
    QPointF topLeft;
    QString text;
    // False for a bar whose name is left out, where the names are too many to stand apart.
    bool shown = true;
};

// The names of one chart as they are printed: one font for all, each centred on its bar.
struct BarNames {
    QFont font;
    std::vector<BarName> names;
    bool twoLines = false;
};

// Fits n names (a missing one blank) under their bars. Each name has the room of its bar and half the
// gap on either side, and the box's height under the line above, whose pixel under it the names'
// strokes keep clear of: a thick line reaches into it, and so do the bars' fills. They share the largest
// size, in quarter points from the box's font down to 7, at which every name fits its room, centred on
// its bar, and keeps TextGap from the names beside it, so that two names never read as one; where they
// don't at 7 points, every second name goes on a line below where the box has the room, so that each
// has the room of two bars less the gap, and only a name that still doesn't fit is shortened, keeping
// as many leading characters as fit before "…". Where even the first character and "…" don't fit,
// only every second (third, …) name is printed, evenly from the first (ChooseEvenly), each with the
// room of as many bars.
BarNames FitBarNames(const ChartCanvas& box, const BarNameRow& row, const QStringList& names, int n);

// Prints name i (counting from 0) as fitted, on a ground of the box's background where it would stand
// on something already drawn, such as a bar that runs down through it.
void PrintBarName(ChartCanvas& box, const BarNames& names, int i);
void PrintBarNames(ChartCanvas& box, const BarNames& names);
