#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class ChartCanvas;
class Database;

// One bar per slot, each with its label.
struct Bar3DSeries {
    QStringList labels;
    std::vector<double> values;
};

// Start-up looks for the largest value from 0 and shows whole yuan rounded down; the desktop page and
// the chart buttons start from the first value and round to whole yuan. Every style centres the labels
// on their bars (FitBarNames).
enum class Bar3DStyle { StartUp, DesktopPage, ChartButton };

// The first seven accounts in stored order with their balances; no series without accounts.
std::optional<Bar3DSeries> ReadAccountBalanceSeries(const Database& database);

// Clears the box and draws the bars standing in an open box in oblique projection, each with its
// amount on a flag fitted as FitValueFlags says, over every bar. A value that can't be counted (no
// finite number) stands as no bar, its flag reading as the pages write it ("无法计算", "inf"); the
// chart is scaled to the values that can be counted. A largest value of 0 leaves the box clear, unless
// a value beside it can't be counted: its flag then stands on the scale of a largest value of 10. A
// largest value below 0 would turn the picture upside down, so only the placeholder is drawn then.
void Bar3DChart(ChartCanvas& box, const Bar3DSeries& series, Bar3DStyle style);
// A red income bar and a green expense bar per slot.
void Paired3DBarChart(ChartCanvas& box, const QStringList& labels, const std::vector<double>& incomes,
                      const std::vector<double>& expenses);
// The mark the start-up leaves in the box when there is no account chart, in the box's own units.
void DesktopChartPlaceholder(ChartCanvas& box);
// The spacing of the lines that fill walls, floor and bars, for a wall height p: p/s stays between
// 500 and 5,000 for every p > 0, so every fill ends.
double Bar3DStepTable(double p);
