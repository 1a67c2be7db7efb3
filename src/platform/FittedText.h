#pragma once

#include <QFont>
#include <QString>
#include <functional>

class QPaintDevice;

// A text as it is drawn into a room too narrow for it: the whole text in a smaller font while that
// stays readable, below that the readable size with its end cut off and marked by "…". A figure thus
// never loses digits unseen, and never its leading ones, which would make it read as another number.
struct FittedText {
    QString text;
    QFont font;
};

// The smallest size a chart prints its labels and names at.
inline constexpr double SmallestChartPoints = 7.0;

// A font's size in points, also for a font sized in pixels (on the device, or on the screen without one).
double PointSizeOf(const QFont& font, const QPaintDevice* device = nullptr);

// The largest size, in quarter points from `from` down to just above `smallest`, at which `fits`
// holds; `smallest` when it holds at none of them, whether it holds there being for the caller to ask.
double LargestFittingPoints(double from, double smallest, const std::function<bool(double points)>& fits);

// The smallest size a text is drawn at: 7 points, about nine pixels on a 96-dpi screen, the size of
// the smallest labels the program draws on purpose, and never below 70 % of the font it shrinks from.
// Digits and Chinese characters alike still read without effort there.
double SmallestReadablePointSize(const QFont& font);

// The text fitted to `room` pixels of the device (of the screen without one): unchanged when it fits.
FittedText FitTextToWidth(const QString& text, const QFont& font, double room,
                          const QPaintDevice* device = nullptr);
