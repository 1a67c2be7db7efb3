#pragma once

#include <QString>
#include <vector>

class ChartCanvas;

// A bar whose value can't be counted (a sum of amounts past every number, or +∞ and -∞ together) has
// no height to draw: it stands as what the pages write for it ("无法计算", "inf", "-inf"), never as a
// bar of 0.

// Whether any of the values is no finite number.
bool AnyUncounted(const std::vector<double>& values);

// The largest value of the scale of a chart none of whose values but 0 can be counted, so that the
// bars that can't be counted still say so.
inline constexpr double UncountedOnlyMaximum = 10;

// Where a bar that can't be counted would stand across the box, in user units: the middle of the
// bar, and how far either side of it the room of its bar reaches (its half and the half of the gap
// beside it); and its value.
struct UncountedBar {
    double middle;
    double reach;
    double value;
};

// Prints what each bar reads, one character above another, centred on the middle of its bar, the
// last a pixel clear of the x axis at y = 0, each on a ground of the box's background: one font for
// all, the largest from the box's font down to 7 points at which every character fits the room of
// its bar. Where even 7 points don't fit, each column takes the room up to half way to the next bar
// that can't be counted, within the plot from x = left to x = right, and where that is still too
// narrow, only every second (third, …) such bar says so (ChooseEvenly), so that no two columns meet.
void PrintUncountedBars(ChartCanvas& box, const std::vector<UncountedBar>& bars, double left, double right);
