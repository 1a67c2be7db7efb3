#include "platform/Twips.h"

#include <QWidget>
#include <cmath>

int PixelsFromTwips(int twips) {
    return static_cast<int>(std::lround(twips / double(TwipsPerPixel)));
}

int TwipsFromPixels(int pixels) {
    return pixels * TwipsPerPixel;
}

QPoint TwipsFromPosition(const QPointF& pixels) {
    return QPoint(static_cast<int>(std::lround(pixels.x() * TwipsPerPixel)),
                  static_cast<int>(std::lround(pixels.y() * TwipsPerPixel)));
}

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
    // Sizes come from the rounded edges rather than being rounded alone, so that controls laid edge to
    // edge in twips still meet on screen without a gap or an overlap.
    const int x = PixelsFromTwips(left);
    const int y = PixelsFromTwips(top);
    widget->setGeometry(x, y, PixelsFromTwips(left + width) - x, PixelsFromTwips(top + height) - y);
}

QRect TwipsGeometry(const QWidget* widget) {
    const QRect pixels = widget->geometry();
    return QRect(TwipsFromPixels(pixels.x()), TwipsFromPixels(pixels.y()), TwipsFromPixels(pixels.width()),
                 TwipsFromPixels(pixels.height()));
}
