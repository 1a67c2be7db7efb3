#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

class QWidget;

// Windows are laid out in twips, as the stored layouts give them; the screen is taken at 96 dots per inch.
constexpr int TwipsPerPixel = 15;

int PixelsFromTwips(int twips);
int TwipsFromPixels(int pixels);
// A mouse position, which may fall between pixels, in whole twips.
QPoint TwipsFromPosition(const QPointF& pixels);

// Left and top are relative to the widget's parent.
void PlaceInTwips(QWidget* widget, int left, int top, int width, int height);
QRect TwipsGeometry(const QWidget* widget);
